/*
 * Test fixture for the history tests. SetUp makes and opens a book and loads the sample accounts,
 * revenues and expenses between setting HistoryState.Recording to 0 and back to 1, so the sample
 * is never an entry that could be undone. Rows turns every row of Account, Revenue and Expense
 * into text that the tests compare before and after a change. Entries counts HistoryEntry rows.
 * Run executes one statement through DoSQL. All of them use the shared gConn, so they only work
 * once SetUp has opened the book.
 */
#include "HistoryBook.h"

#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"

namespace {

// The tests pick rows by these explicit IDs: account 3 has no transactions of its own, account 4
// owns expenses 3 and 4, and expense 1's 120.5 is not a whole number.
const char *sampleRows = R"(
INSERT INTO Account (ID, Name, CatalogID, Budget) VALUES (1, '薪水', 'Revenue', 0), (2, '餐飲', 'Expense', 3000),
    (3, '玉山卡', 'Creditcard', 0), (4, '交通', 'Expense', 0);
INSERT INTO Revenue (ID, AccountID, Date, Amount, Description) VALUES (1, 1, '2005-01-05', 42000, '一月');
INSERT INTO Expense (ID, AccountID, Date, Amount, Description, Type, Paid) VALUES
    (1, 2, '2005-01-06', 120.5, '午餐', 0, 1), (2, 2, '2005-01-07', 880, '聚餐', 3, 0),
    (3, 4, '2005-01-08', 300, '加油', 3, 0), (4, 4, '2005-01-09', 25, '公車', 0, 1);
)";

} // namespace

void HistoryBook::SetUp()
{
    LumbrixTest::SetUp();
    MakeAndOpenBook();
    // The sample is where each case starts, not a change it could undo.
    StoreError error;
    // The three parts run as one script, so recording is off for exactly the sample rows. If the
    // script fails, the assertion ends SetUp with the store's description.
    ASSERT_TRUE(gConn->ExecuteScript(QStringLiteral("UPDATE HistoryState SET Recording = 0;")
                                         + QString::fromUtf8(sampleRows)
                                         + QStringLiteral("UPDATE HistoryState SET Recording = 1;"),
                                     &error))
        << error.description.toStdString();
}

QString HistoryBook::Rows()
{
    QString text;
    for (const char *table : {"Account", "Revenue", "Expense"}) {
        RecordSet rows;
        StoreError error;
        // This is EXPECT rather than ASSERT because the function must return a value. A failed
        // query is reported, and the loop still runs over whatever the record set holds.
        EXPECT_TRUE(gConn->Query(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(table)), rows,
                                 &error));
        for (; !rows.AtEOF(); rows.MoveNext()) {
            text += QLatin1String(table);
            for (const QString &column : rows.ColumnNames()) {
                const QVariant value = rows.Fields(column).Value;
                // Each value is written as text:type, e.g. "Expense 3:qlonglong 4:qlonglong
                // 2005-01-08". A value that comes back with the same digits but another type
                // therefore still changes the text.
                text += QLatin1Char(' ') + value.toString() + QLatin1Char(':') + QLatin1String(value.typeName());
            }
            text += QLatin1Char('\n');
        }
    }
    return text;
}

int HistoryBook::Entries()
{
    RecordSet count;
    StoreError error;
    EXPECT_TRUE(gConn->Query(QStringLiteral("SELECT count(*) AS N FROM HistoryEntry"), count, &error));
    // count(*) always yields exactly one row, so N is read without moving through the record set.
    return count.Fields(QStringLiteral("N")).Value.toInt();
}

void HistoryBook::Run(const QString &statement)
{
    // An ASSERT inside a void helper returns only from this helper. The failure, with the
    // statement as its message, still counts against the calling test.
    ASSERT_TRUE(DoSQL(statement)) << statement.toStdString();
}
