/*
 * Runs the program's Jet statements through DoSQL, RunSQL, RunSQLRows and OpenSQLCursor on a real
 * encrypted book, and checks what each returns and what it reports. RunnerTest opens a book seeded
 * with two accounts and four expenses; BookOpeningTest starts with no book open. Reports land in
 * the fixture's messages list, which the tests clear and count, so most checks also prove that
 * nothing else was shown. Some tests write through gConn directly to store values the translator
 * would refuse. A separate Connection stands in for a console tool writing beside the program.
 */
#include "LumbrixTest.h"

#include "core/PasswordHash.h"

#include "core/Settings.h"
#include "core/ShowError.h"
#include "data/BookMigration.h"
#include "data/BookUnlock.h"
#include "data/ChangeGroup.h"
#include "data/Connection.h"
#include "data/JetTranslator.h"
#include "data/modSQLTableExpense.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/ReadScope.h"
#include "data/RowCursor.h"
#include "data/SessionKey.h"
#include "data/modSQL.h"

#include <QDate>
#include <QFile>

namespace {

// The Jet statements the program sends, run on a real encrypted book.
class RunnerTest : public LumbrixTest
{
protected:
    // Seeds accounts 1 '食' and 2 'Visa', and expenses 1 to 4: 'a' (2005/10/1, 0.1, type 0, paid),
    // 'b' (2005/9/30, 0.2, type 2, unpaid), 'c' (2004/2/29, 1000) and 'orphan' (2005/01/01, 7) on
    // account 9, which does not exist. Later tests rely on these IDs, dates and amounts.
    void SetUp() override
    {
        LumbrixTest::SetUp();
        MakeAndOpenBook();
        for (const char *statement : {
                 "INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '食', 'Expense', '', 3000 )",
                 "INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( 'Visa', 'Creditcard', '', 0 )",
                 "INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (1, '2005/10/1', 0.1, 'a', 0, True)",
                 "INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (1, '2005/9/30', 0.2, 'b', 2, False)",
                 "INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (1, '2004/2/29', 1000, 'c', 0, True)",
                 "INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (9, '2005/01/01', 7, 'orphan', 0, True)",
             })
            ASSERT_TRUE(DoSQL(QString::fromUtf8(statement))) << statement;
        // Drops whatever the seeding reported, so each test sees only its own messages.
        messages.Clear();
    }

    // Reads one field from every row through RunSQL, walking the record set with AtEOF and
    // MoveNext. Field names are looked up regardless of case, so "budget" finds Budget. A failed
    // run still returns whatever was collected, usually nothing.
    QList<QVariant> column(const char *statement, const char *name)
    {
        RecordSet records;
        EXPECT_TRUE(RunSQL(QString::fromUtf8(statement), records)) << statement;
        QList<QVariant> values;
        for (; !records.AtEOF(); records.MoveNext())
            values << records.Fields(QString::fromUtf8(name)).Value;
        return values;
    }
};

} // namespace

TEST_F(RunnerTest, DaysCompareAndSortByTheCalendar)
{
    // Calendar order puts c (2004-02-29) before orphan (2005-01-01), b (2005-09-30) and a
    // (2005-10-01). Typed text order would have put "2005/10/1" before "2005/9/30".
    EXPECT_EQ(column("SELECT Expense.* FROM Expense ORDER BY Expense.Date, Expense.ID", "Description"),
              (QList<QVariant>{"c", "orphan", "b", "a"}));
    // One- and two-digit months and days name the same day.
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Date = #2005/1/1#", "ID").size(), 1);
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Date = #2005/01/01# ", "ID").size(), 1);
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Date >= #2005/9/1# AND Expense.Date <= #2005/9/30# ", "Description"),
              (QList<QVariant>{"b"}));
    // Max over a date column comes back as a QDate. Min over the empty Revenue table comes back as
    // an invalid QVariant.
    EXPECT_EQ(column("SELECT Max(Expense.Date) as MaxDate, Min(Expense.Date) as MinDate FROM Expense", "MaxDate"),
              (QList<QVariant>{QDate(2005, 10, 1)}));
    EXPECT_EQ(column("SELECT Max(Revenue.Date) as MaxDate, Min(Revenue.Date) as MinDate FROM Revenue", "MinDate"),
              (QList<QVariant>{QVariant()}));
}

TEST_F(RunnerTest, SumsKeepCentsAndAreNullOverNothing)
{
    // Only a (0.1) and b (0.2) match. Adding the doubles gives 0.30000000000000004, so an exact
    // 0.3 shows the sum is taken in whole cents: 10 + 20 = 30.
    EXPECT_EQ(column("SELECT sum(Expense.Amount) as Total FROM Expense WHERE Expense.Type <> 0 OR Expense.Amount < 1", "Total"),
              (QList<QVariant>{0.3}));
    // SUM over no rows is null, not zero.
    EXPECT_EQ(column("SELECT SUM(Revenue.Amount) AS Total FROM Revenue WHERE (Revenue.AccountID = 1) ", "Total"),
              (QList<QVariant>{QVariant()}));
    EXPECT_EQ(column("SELECT Expense.Paid FROM Expense ORDER BY Expense.ID", "Paid"),
              (QList<QVariant>{true, false, true, true}));
}

TEST_F(RunnerTest, OuterJoinsAndSubSelectsKeepOrphans)
{
    // The RIGHT OUTER JOIN keeps the orphan expense, whose group has a null name, beside account
    // 1's group '食'.
    EXPECT_EQ(column("SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Account RIGHT OUTER JOIN Expense "
                     "ON Expense.AccountID = Account.ID GROUP BY Account.Name ", "Name"),
              (QList<QVariant>{QVariant(), QString::fromUtf8("食")}));
    // The join matches Type against Account.ID. In day order c (type 0) finds no account, b (type
    // 2) finds Visa, and a (type 0) again finds none.
    EXPECT_EQ(column("SELECT Expense.*, Account.Name AS TypeName FROM Expense LEFT OUTER JOIN Account "
                     "ON Expense.Type = Account.ID WHERE Expense.AccountID = 1 ORDER By Expense.Date, Expense.ID", "TypeName"),
              (QList<QVariant>{QVariant(), QStringLiteral("Visa"), QVariant()}));
    // Only b has a type above 0, and the sub-select names its account, '食'.
    EXPECT_EQ(column("SELECT Expense.*, (select Account.Name from Account where Expense.AccountID = Account.ID) as AccountName "
                     "FROM Expense WHERE Expense.Type > 0 ORDER BY Expense.Date, Expense.ID", "AccountName"),
              (QList<QVariant>{QString::fromUtf8("食")}));
}

TEST_F(RunnerTest, QuotesInsideValuesRoundTrip)
{
    // The doubled quote stays inside the value, and the text after the semicolon is stored rather
    // than run. The four expenses remain.
    ASSERT_TRUE(DoSQL(QStringLiteral("UPDATE Account SET Account.Name = 'Joe''s; DROP TABLE Expense' WHERE Account.ID = 1")));
    EXPECT_EQ(column("SELECT Account.* FROM Account WHERE Account.ID = 1", "Name"),
              (QList<QVariant>{QStringLiteral("Joe's; DROP TABLE Expense")}));
    EXPECT_EQ(column("SELECT Expense.* FROM Expense", "ID").size(), 4);
}

TEST_F(RunnerTest, RefusalsWriteNothingAndReportFromTheRunner)
{
    const struct {
        const char *statement;
        const char *named;
    } refusals[] = {
        {"INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (1, '2005/2/29', 5, 'x', 0, True)", "2005/2/29"},
        {"UPDATE Expense SET [Date] = '2005/2/30' WHERE ID = 1", "2005/2/30"},
        {"DELETE FROM Expense WHERE Expense.Date = #2005/2/29#", "#2005/2/29#"},
        {"DELETE FROM Expense; DELETE FROM Account", "DELETE FROM Account"},
        {"UPDATE Nowhere SET x = 1", "Nowhere"},
    };
    // Each refusal must raise exactly one message headed by DoSQL and modSQL that quotes the
    // offending part. Afterwards every stored date and both accounts are unchanged.
    for (const auto &refusal : refusals) {
        messages.Clear();
        EXPECT_FALSE(DoSQL(QString::fromUtf8(refusal.statement))) << refusal.statement;
        ASSERT_EQ(messages.shown.size(), 1u) << refusal.statement;
        EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("錯誤函數：DoSQL()\r\n\r\n錯誤來源：modSQL")));
        EXPECT_TRUE(messages.shown[0].text.contains(QString::fromUtf8(refusal.named))) << messages.shown[0].text.toStdString();
    }
    EXPECT_EQ(column("SELECT Expense.* FROM Expense ORDER BY Expense.ID", "Date"),
              (QList<QVariant>{QDate(2005, 10, 1), QDate(2005, 9, 30), QDate(2004, 2, 29), QDate(2005, 1, 1)}));
    EXPECT_EQ(column("SELECT Account.* FROM Account", "ID").size(), 2);
}

TEST_F(RunnerTest, FirstWordGuardsRefuseSilently)
{
    RecordSet records;
    // RunSQL accepts only statements whose first word is SELECT, with leading spaces allowed.
    // DoSQL refuses SELECT. An empty text or a bare "del" fails as well, and none of these
    // failures shows a message.
    EXPECT_TRUE(RunSQL(QStringLiteral("   SELECT Account.* FROM Account"), records));
    EXPECT_EQ(records.RecordCount(), 2);
    EXPECT_FALSE(DoSQL(QStringLiteral("SELECT Account.* FROM Account")));
    EXPECT_FALSE(RunSQL(QStringLiteral("DELETE FROM Account"), records));
    EXPECT_FALSE(RunSQL(QString(), records));
    EXPECT_FALSE(DoSQL(QStringLiteral("del")));
    EXPECT_TRUE(messages.shown.empty());
    // The first word is matched regardless of case.
    EXPECT_TRUE(DoSQL(QStringLiteral("UpDaTe Account SET Budget = 5 WHERE ID = 1")));
    EXPECT_EQ(column("SELECT Account.* FROM Account WHERE Account.ID = 1", "budget"), (QList<QVariant>{5}));
}

TEST_F(RunnerTest, EmptyResultIsAtEndAtOnce)
{
    RecordSet records;
    ASSERT_TRUE(RunSQL(QStringLiteral("SELECT Revenue.* FROM Revenue"), records));
    // An empty result is at its end before any MoveNext, and reading a field gives an invalid
    // QVariant.
    EXPECT_TRUE(records.AtEOF());
    EXPECT_EQ(records.RecordCount(), 0);
    EXPECT_FALSE(records.Fields(QStringLiteral("ID")).Value.isValid());
}

// A book edited with another tool may hold amounts no 64-bit count of cents
// can add up: the statement that meets one is refused and reported once.
TEST_F(RunnerTest, AmountsBeyondWhatCentsHoldAreReportedNotRead)
{
    // Each value is written straight through gConn into expenses 1 and 2, past the translator's
    // checks. Counted in cents, -1e17 and 9e18 do not fit in 64 bits. 5e16 fits alone (5e18
    // cents), but the two summed (1e19) do not, so the sum fails.
    const struct {
        const char *stored;
        const char *statement;
    } cases[] = {
        {"1e308", "SELECT Expense.* FROM Expense"},
        {"-1e17", "SELECT Expense.* FROM Expense ORDER BY Expense.Date"},
        {"9000000000000000000", "SELECT Expense.* FROM Expense"},
        {"5e16", "SELECT sum(Expense.Amount) as Total FROM Expense"},
    };
    StoreError error;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(gConn->Execute(QStringLiteral("UPDATE Expense SET Amount = %1 WHERE ID <= 2").arg(c.stored), &error));
        messages.Clear();
        RecordSet records;
        // The statement fails with one message naming RunSQL and the amount overflow.
        EXPECT_FALSE(RunSQL(QString::fromUtf8(c.statement), records));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("錯誤函數：RunSQL()")));
        EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("金額超出"))) << messages.shown[0].text.toStdString();
    }
    // Large amounts that do fit are read and added up in full.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("UPDATE Expense SET Amount = 92233720368547 WHERE ID <= 2"), &error));
    // 92233720368547 is 9223372036854700 cents, and the two rows add to 18446744073709400 cents.
    // Both fit in 64 bits, so the total comes back whole as an integer.
    EXPECT_EQ(column("SELECT sum(Expense.Amount) as Total FROM Expense WHERE Expense.ID <= 2", "Total"),
              (QList<QVariant>{184467440737094LL}));
}

TEST_F(RunnerTest, StatementsWithoutAConnectionAreReported)
{
    // With no connection DoSQL fails and reports once, carrying AppErrorNumber.
    CloseConnection();
    EXPECT_FALSE(DoSQL(QStringLiteral("DELETE FROM Expense")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(AppErrorNumber));
}

// No book is open here; each test makes or opens what it needs.
class BookOpeningTest : public LumbrixTest
{
};

TEST_F(BookOpeningTest, MissingFileNamesItsPath)
{
    // The message is compared whole: the CreateConnection header, modSQL, AppErrorNumber and the
    // full path of the missing .mdb file. The title must be Lumbrix, and gConn stays null.
    EXPECT_FALSE(OpenBook(QStringLiteral("Nowhere")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              ErrorMessageText(QStringLiteral("CreateConnection()"), QStringLiteral("modSQL"), AppErrorNumber,
                               Folder() + QStringLiteral("/Nowhere.mdb 檔案不存在，建立資料庫連線失敗！")));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Lumbrix"));
    EXPECT_FALSE(gConn);
}

// The main window opens the book again with the key of the login, and only
// the book logged into: no key is kept for any other.
TEST_F(BookOpeningTest, TheMainWindowReopensOnlyTheBookLoggedInto)
{
    MakeBook(QStringLiteral("Home"));
    MakeBook(QStringLiteral("Other"));
    // Logging into Home lets CreateConnection open it again with no password and no message.
    ASSERT_TRUE(OpenBook(QStringLiteral("Home")));
    CloseConnection();
    EXPECT_TRUE(CreateConnection());
    EXPECT_TRUE(messages.shown.empty());

    // Other was never logged into, so no key is at hand for it. After ResetProgramState, Home has
    // none either. Each failure reports once under CreateConnection.
    gDBName = QStringLiteral("Other");
    EXPECT_FALSE(CreateConnection());
    ResetProgramState();
    gDBName = QStringLiteral("Home");
    EXPECT_FALSE(CreateConnection());
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const MessageRequest &shown : messages.shown)
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("錯誤函數：CreateConnection()"))) << shown.text.toStdString();
    EXPECT_FALSE(gConn);
}

namespace {

QStringList columnOf(const QString &sql)
{
    RecordSet records;
    StoreError error;
    EXPECT_TRUE(gConn->Query(sql, records, &error)) << error.description.toStdString();
    QStringList values;
    for (int row = 0; row < records.RecordCount(); ++row)
        values << records.Value(row, static_cast<int>(records.ColumnNames().size()) - 1).toString();
    return values;
}

} // namespace

TEST_F(BookOpeningTest, OlderBooksGainTheSummingIndexesAndNewerOnesAreLeftAlone)
{
    // The template is a version 0 book with the first indexes.
    MakeAndOpenBook();
    // Opening the book has raised its user_version to the current book version.
    EXPECT_EQ(columnOf(QStringLiteral("PRAGMA user_version")), QStringList{QString::number(CurrentBookVersion())});
    EXPECT_EQ(columnOf(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name IN "
                                      "('Expense', 'Revenue') ORDER BY name")),
              QStringList({"ExpenseAccountDateAmount", "ExpenseCardDateAmountPaid", "ExpenseDateIDAmount",
                           "RevenueAccountDateAmount", "RevenueDateIDAmount"}));
    // A per-account day-range sum must be answered from the covering index alone, without reading
    // the table.
    const QStringList plan = columnOf(QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT SUM(Expense.Amount) FROM Expense WHERE Expense.AccountID = 3 "
        "AND Expense.Date >= '2005-01-01' AND Expense.Date <= '2005-01-31'"));
    EXPECT_TRUE(plan.join(' ').contains(QStringLiteral("COVERING INDEX ExpenseAccountDateAmount"))) << plan.join(' ').toStdString();
    // The lists come in day order straight from an index, without a sort.
    const QStringList listPlan = columnOf(QStringLiteral("EXPLAIN QUERY PLAN ")
                                          + FasterForm(TranslateJet(SqlExpenseListAll(QStringLiteral("Expense"))).sql));
    // The expense list, translated and passed through FasterForm, must need no temporary sort.
    EXPECT_FALSE(listPlan.join(' ').contains(QStringLiteral("TEMP B-TREE"))) << listPlan.join(' ').toStdString();

    StoreError error;
    // A version above the current one makes UnlockBook report TooNew, and OpenBook refuses the
    // book without leaving a connection.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("PRAGMA user_version = 99"), &error));
    CloseConnection();
    EXPECT_EQ(UnlockBook(BookPath(), InitialPassword).access, BookAccess::TooNew);
    EXPECT_FALSE(OpenBook(QStringLiteral("Home")));
    EXPECT_FALSE(gConn);
}

TEST_F(RunnerTest, StatementsThatDifferInValuesShareAShapeButNotTheirResults)
{
    // The same shape run with other days, texts and numbers, a text that
    // holds "?" and quotes, a positional ORDER BY and a literal alone in the
    // select list: each gives what its own text says.
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Date = #2005/10/1#", "Description"), (QList<QVariant>{"a"}));
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Date = #2005/9/30#", "Description"), (QList<QVariant>{"b"}));
    // ORDER BY 4 stays a column position, here Amount. AccountID 1 with more than 0.15 leaves b
    // (0.2) and c (1000) in that order; a (0.1) and orphan are excluded.
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Amount > 0.15 AND Expense.AccountID = 1 ORDER BY 4",
                     "Description"),
              (QList<QVariant>{"b", "c"}));
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Amount > 5 AND Expense.AccountID = 1 ORDER BY 4",
                     "Description"),
              (QList<QVariant>{"c"}));
    ASSERT_TRUE(DoSQL(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) "
                                     "VALUES (1, '2006/1/1', 1, 'why? it''s \"x\"', 0, True)")));
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Description = 'why? it''s \"x\"'", "Date"),
                     (QList<QVariant>{QDate(2006, 1, 1)}));
    // A ? inside a quoted text is a character, not a parameter, so only the new row matches.
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Description LIKE '%?%'", "Amount"), (QList<QVariant>{1.0}));
    // Literals in the select list stay in the text: 'x' comes back as text and 7 as an integer.
    EXPECT_EQ(column("SELECT 'x' AS Word, 7 AS Number, True AS Yes FROM Expense WHERE Expense.ID = 1", "Word"),
              (QList<QVariant>{"x"}));
    EXPECT_EQ(column("SELECT 'x' AS Word, 7 AS Number FROM Expense WHERE Expense.ID = 1", "Number"),
              (QList<QVariant>{7}));
    // Booleans, days, cents and nulls keep their types through the record set.
    RecordSet records;
    ASSERT_TRUE(RunSQL(QStringLiteral("SELECT Expense.*, NULL AS Nothing, Max(Expense.Date) AS MaxDate FROM Expense "
                                      "WHERE Expense.ID = 2"),
                       records));
    EXPECT_EQ(records.Fields(QStringLiteral("paid")).Value, QVariant(false));
    EXPECT_EQ(records.Fields(QStringLiteral("Date")).Value, QVariant(QDate(2005, 9, 30)));
    EXPECT_EQ(records.Fields(QStringLiteral("MaxDate")).Value, QVariant(QDate(2005, 9, 30)));
    EXPECT_EQ(records.Fields(QStringLiteral("Amount")).Value, QVariant(0.2));
    EXPECT_FALSE(records.Fields(QStringLiteral("Nothing")).Value.isValid());
    // ColumnIndex ignores case. A date cell is typed Day and holds the Julian day number, and Text
    // gives the stored bytes.
    const int date = records.ColumnIndex(QStringLiteral("DATE"));
    EXPECT_EQ(records.TypeAt(0, date), RecordSet::CellType::Day);
    EXPECT_EQ(records.Day(0, date), QDate(2005, 9, 30).toJulianDay());
    EXPECT_EQ(records.Text(0, records.ColumnIndex(QStringLiteral("Description"))).toByteArray(), QByteArray("b"));
    // A text in a date column that is no day stays the text.
    ASSERT_TRUE(DoSQL(QStringLiteral("UPDATE Expense SET Description = 'x' WHERE ID = 2")));
    StoreError error;
    // Written past the translator, a date column can hold a text that is no day. It reads back as
    // that text and raises no message.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("UPDATE Expense SET Date = 'someday' WHERE ID = 2"), &error));
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.ID = 2", "Date"), (QList<QVariant>{"someday"}));
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
}

TEST_F(RunnerTest, KeptStatementsSurviveFailuresSchemaChangesAndManyShapes)
{
    StoreError error;
    RecordSet records;
    // A statement that fails while stepping leaves nothing half-open behind.
    const QString failing = QStringLiteral("SELECT abs(-9223372036854775807 - ?) % 1000 FROM Expense");
    EXPECT_FALSE(gConn->Query(failing, records, &error, {1}));
    EXPECT_FALSE(records.IsOpen());
    EXPECT_TRUE(gConn->Query(failing, records, &error, {0})) << error.description.toStdString();
    EXPECT_EQ(records.RecordCount(), 4);
    // The kept statements follow a change of the schema.
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.ID = 1", "Description"), (QList<QVariant>{"a"}));
    // After a column is added, the same SELECT Expense.* returns the new column, null for the old
    // rows.
    ASSERT_TRUE(gConn->ExecuteScript(QStringLiteral("ALTER TABLE Expense ADD COLUMN Extra TEXT"), &error));
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.ID = 1", "Extra"), (QList<QVariant>{QVariant()}));
    // More shapes than are kept: every one still answers.
    for (int n = 0; n < 200; ++n) {
        // The number sits in the select list, which stays in the shape, so each of the 200
        // statements is a shape of its own.
        const QString statement = QStringLiteral("SELECT count(*) + %1 AS N FROM Expense WHERE Expense.ID > 0").arg(n);
        ASSERT_EQ(column(statement.toUtf8().constData(), "N"), (QList<QVariant>{4 + n}));
    }
}

// A list reads its rows as the store steps them: each row it is handed holds
// what the record set of the same statement holds, and a reader that stops
// early leaves no read open that would hold back a change.
TEST_F(RunnerTest, RowsHandedOutOneByOneMatchTheRecordSetAndAStopLeavesTheBookWritable)
{
    // Collects every row RunSQLRows hands over. Returning false from the callback stops the read,
    // so a stopAfter of -1 never matches a row count and reads all.
    const auto handedOut = [](const QString &statement, int stopAfter) {
        std::vector<std::vector<Field>> rows;
        EXPECT_TRUE(RunSQLRows(statement, [&](const StoreRow &row) {
            std::vector<Field> values;
            for (int c = 0; c < row.ColumnCount(); ++c)
                values.push_back({row.Value(c)});
            rows.push_back(values);
            return static_cast<int>(rows.size()) != stopAfter;
        })) << statement.toStdString();
        return rows;
    };
    // True only when the counts agree and every cell's value equals the same cell of the record
    // set.
    const auto sameRows = [](const std::vector<std::vector<Field>> &a, const RecordSet &b) {
        if (static_cast<int>(a.size()) != b.RecordCount())
            return false;
        for (int r = 0; r < b.RecordCount(); ++r) {
            const std::vector<Field> row = b.Row(r);
            for (size_t c = 0; c < row.size(); ++c) {
                if (a[static_cast<size_t>(r)][c].Value != row[c].Value)
                    return false;
            }
        }
        return true;
    };
    for (const QString &statement :
         {SqlExpenseListAll(QStringLiteral("Expense")), SqlExpenseListAll(QStringLiteral("Creditcard")),
          QStringLiteral("SELECT Expense.*, NULL AS Nothing, Max(Expense.Date) AS MaxDate FROM Expense"),
          QStringLiteral("SELECT Revenue.* FROM Revenue")}) {
        SCOPED_TRACE(statement.toStdString());
        RecordSet records;
        ASSERT_TRUE(RunSQL(statement, records));
        EXPECT_TRUE(sameRows(handedOut(statement, -1), records));
    }
    const QString list = SqlExpenseListAll(QStringLiteral("Expense"));
    // Stopping after one row must not hold back the insert that follows.
    EXPECT_EQ(handedOut(list, 1).size(), 1u);
    ASSERT_TRUE(DoSQL(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) "
                                     "VALUES (1, '2003/1/1', 5, 'first', 0, True)")));
    RecordSet records;
    ASSERT_TRUE(RunSQL(list, records));
    // The new day, 2003/1/1, is the earliest, so it heads the list.
    EXPECT_EQ(records.Fields(QStringLiteral("Description")).Value, QVariant("first"));
    EXPECT_TRUE(sameRows(handedOut(list, -1), records));
    // Statements refused by the runner are refused here alike.
    EXPECT_FALSE(RunSQLRows(QStringLiteral("DELETE FROM Expense"), [](const StoreRow &) { return true; }));
    EXPECT_EQ(column("SELECT count(*) AS N FROM Expense", "N"), (QList<QVariant>{5}));
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
}

TEST_F(RunnerTest, ACursorIsReadToItsEndBeforeAnyChangeAndBeforeTheBookCloses)
{
    QStringList seen;
    const auto collect = [&seen](const StoreRow &row) {
        seen << QString::fromUtf8(row.Text(row.ColumnIndex(QStringLiteral("Description"))));
        return true;
    };
    const QString list = SqlExpenseListAll(QStringLiteral("Expense"));
    const QStringList inDayOrder{"c", "orphan", "b", "a"};

    // Read in parts, the rows come as one pass would give them.
    std::unique_ptr<RowCursor> cursor = OpenSQLCursor(list, collect);
    ASSERT_TRUE(cursor);
    // ReadSQLCursor reads at most the given number of rows. After 1 + 2 rows one is left, so the
    // cursor is not yet at its end; the next call reads the fourth and reaches it.
    EXPECT_TRUE(ReadSQLCursor(*cursor, 1));
    EXPECT_EQ(seen, QStringList{"c"});
    EXPECT_TRUE(ReadSQLCursor(*cursor, 2));
    EXPECT_FALSE(cursor->AtEnd());
    EXPECT_TRUE(ReadSQLCursor(*cursor, 2));
    EXPECT_TRUE(cursor->AtEnd());
    EXPECT_EQ(seen, inDayOrder);

    // A change first lets the open cursor read the book as it was.
    seen.clear();
    cursor = OpenSQLCursor(list, collect);
    ASSERT_TRUE(ReadSQLCursor(*cursor, 1));
    // Before the insert runs, the open cursor is read to its end, so it hands over the four old
    // rows and never sees 'later'.
    ASSERT_TRUE(DoSQL(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) "
                                     "VALUES (1, '2006/1/1', 5, 'later', 0, True)")));
    EXPECT_TRUE(cursor->AtEnd());
    EXPECT_EQ(seen, inDayOrder);

    // So does closing the book; the cursor outlives it harmlessly.
    seen.clear();
    cursor = OpenSQLCursor(list, collect);
    ASSERT_TRUE(ReadSQLCursor(*cursor, 1));
    // Closing the book also drains the cursor, now five rows including 'later'. Reading a drained
    // cursor afterwards still succeeds, and dropping it reports nothing.
    CloseConnection();
    EXPECT_EQ(seen, inDayOrder + QStringList{"later"});
    EXPECT_TRUE(ReadSQLCursor(*cursor, 10));
    cursor.reset();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
}

TEST_F(RunnerTest, ACursorThatMeetsAnUnreadableAmountReportsItOnce)
{
    StoreError error;
    // Puts an unreadable amount on 'a', which comes last in day order: c, orphan, b, a.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("UPDATE Expense SET Amount = 1e308 WHERE Description = 'a'"), &error));
    int rows = 0;
    std::unique_ptr<RowCursor> cursor = OpenSQLCursor(SqlExpenseListAll(QStringLiteral("Expense")), [&](const StoreRow &) {
        ++rows;
        return true;
    });
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(ReadSQLCursor(*cursor, 2));
    // The failure meets the change that made the connection read on; it is
    // told when the reader next asks, and the change still runs.
    ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM Expense WHERE Description = 'orphan'")));
    EXPECT_TRUE(messages.shown.empty());
    // The next read returns the held failure as false and reports it exactly once.
    EXPECT_FALSE(ReadSQLCursor(*cursor, 10));
    EXPECT_EQ(rows, 3);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("金額超出"))) << messages.shown[0].text.toStdString();
}

TEST_F(RunnerTest, AReadScopeNeitherEndsAChangeGroupNorOutlivesItself)
{
    const QString insert = QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) "
                                          "VALUES (1, '2006/1/1', 5, 'scoped', 0, True)");
    {
        ChangeGroup group(QStringLiteral("test"));
        ASSERT_TRUE(DoSQL(insert));
        {
            const ReadScope reading;
            EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Description = 'scoped'", "ID").size(), 1);
        }
        group.Abandon();
    }
    EXPECT_TRUE(column("SELECT Expense.* FROM Expense WHERE Expense.Description = 'scoped'", "ID").isEmpty());
    {
        // A read scope alone sees the four seeded rows.
        const ReadScope reading;
        EXPECT_EQ(column("SELECT Expense.* FROM Expense", "ID").size(), 4);
    }
    // With the scope gone a change is the book's at once: a group can still
    // be opened and taken back on its own.
    ASSERT_TRUE(DoSQL(insert));
    {
        ChangeGroup group(QStringLiteral("test"));
        ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM Expense WHERE Description = 'scoped'")));
        group.Abandon();
    }
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Description = 'scoped'", "ID").size(), 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
}

TEST_F(RunnerTest, DayTotalsAnsweredTogetherAreEachDaysOwnAndFollowEveryChange)
{
    // What the day's statement gives when the store runs it as it is.
    const auto ownTotal = [](const QString &day) {
        RecordSet records;
        StoreError error;
        const Translation plain = TranslateJet(SqlDayExpenseTotal(day));
        EXPECT_TRUE(plain.ok && gConn->Query(plain.sql, records, &error)) << error.description.toStdString();
        return records.Fields(QStringLiteral("TodayTotalExpense")).Value;
    };
    // Goes through RunSQL, which per this test's purpose may answer several days together. Only
    // the one column may come back.
    const auto answered = [](const QString &day) {
        RecordSet records;
        EXPECT_TRUE(RunSQL(SqlDayExpenseTotal(day), records));
        EXPECT_EQ(records.ColumnNames(), QStringList{"TodayTotalExpense"});
        return records.Fields(QStringLiteral("TodayTotalExpense")).Value;
    };
    const QStringList days{"2005/10/1", "2005/9/30", "2004/2/29", "2005/01/01", "2003/1/1"};
    const auto expectSame = [&] {
        for (const QString &day : days) {
            const QVariant own = ownTotal(day);
            const QVariant answer = answered(day);
            // Type and value must both match the reference, so a null stays null and an integer
            // stays an integer.
            EXPECT_EQ(answer.typeId(), own.typeId()) << day.toStdString();
            EXPECT_EQ(answer, own) << day.toStdString();
        }
    };
    expectSame();
    // No expense falls on 2003/1/1 yet, so the total is null.
    EXPECT_FALSE(answered(QStringLiteral("2003/1/1")).isValid());

    // Every change is seen at once: a new amount, one without an amount.
    ASSERT_TRUE(DoSQL(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) "
                                     "VALUES (1, '2005/1/1', 0.05, 'more', 0, True)")));
    // The orphan's 7 plus the new 0.05 gives 7.05 on 2005/1/1.
    EXPECT_EQ(answered(QStringLiteral("2005/1/1")).toDouble(), 7.05);
    StoreError error;
    // A row with a NULL amount on 2003-01-01. SUM skips nulls, so the reference decides whether
    // that day stays null, and the answer must agree.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid) "
                                              "VALUES (1, '2003-01-01', NULL, 'none', 0, 1)"), &error));
    expectSame();

    // An amount no total can hold is still reported by the day it is on.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("UPDATE Expense SET Amount = 1e308 WHERE Description = 'a'"), &error));
    messages.Clear();
    // The unreadable amount sits on 2005/10/1. Another day's total is still answered without a
    // message, while 2005/10/1 fails and reports once.
    EXPECT_EQ(answered(QStringLiteral("2005/9/30")).toDouble(), 0.2);
    EXPECT_TRUE(messages.shown.empty());
    RecordSet records;
    EXPECT_FALSE(RunSQL(SqlDayExpenseTotal(QStringLiteral("2005/10/1")), records));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("金額超出")));
}

// The console tools write to the book through connections of their own,
// without a lock the program would notice: the day totals follow what they
// commit, inside a read scope and after it.
TEST_F(RunnerTest, DayTotalsFollowWhatAnotherConnectionCommits)
{
    const auto answered = [](const char *day) {
        RecordSet records;
        EXPECT_TRUE(RunSQL(SqlDayExpenseTotal(QString::fromLatin1(day)), records));
        return records.Fields(QStringLiteral("TodayTotalExpense")).Value.toDouble();
    };
    StoreError error;
    // The key remembered for the logged-in book opens a second Connection, which stands in for a
    // console tool. It writes ISO days, as the store holds them.
    const SecretText *key = RememberedBookKey(BookPath());
    ASSERT_TRUE(key);
    const auto tool = Connection::Open(BookPath(), *key, &error);
    ASSERT_TRUE(tool) << error.description.toStdString();
    const auto toolAdds = [&](const char *day, int amount) {
        ASSERT_TRUE(tool->Execute(QStringLiteral("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, "
                                                 "Paid) VALUES (1, '%1', %2, 'tool', 0, 1)")
                                      .arg(QLatin1String(day))
                                      .arg(amount),
                                  &error))
            << error.description.toStdString();
    };

    EXPECT_EQ(answered("2004/2/29"), 1000);
    toolAdds("2004-02-29", 5);
    // 1000 already on 2004/2/29 plus the tool's 5 gives 1005.
    EXPECT_EQ(answered("2004/2/29"), 1005);
    {
        const ReadScope reading;
        EXPECT_EQ(answered("2004/2/29"), 1005);
        EXPECT_EQ(answered("2005/10/1"), 0.1);
    }
    toolAdds("2005-10-01", 2);
    {
        const ReadScope reading;
        // A scope opened after the tool adds 2 sees 0.1 + 2 = 2.1, and so does a read after that
        // scope.
        EXPECT_EQ(answered("2005/10/1"), 2.1);
    }
    EXPECT_EQ(answered("2005/10/1"), 2.1);
    ASSERT_TRUE(tool->Execute(QStringLiteral("DELETE FROM Expense WHERE Description = 'tool'"), &error));
    // Once the tool deletes its rows, both days are back to their seeded totals.
    EXPECT_EQ(answered("2004/2/29"), 1000);
    EXPECT_EQ(answered("2005/10/1"), 0.1);
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
}
