/*
 * Tests planning and applying imports into a book set up with four accounts. PlanImport matches a
 * read file against the named accounts and yields planned rows, refusals and a duplicate count.
 * ApplyImport writes the plan as one history entry. The checks cover which rows arrive, duplicates
 * found by file IDs and by counting equal rows, writes that fail or are stopped and leave the book
 * unchanged, and imported values stored exactly as the book's own SQL builders store them. They
 * also cover undo and redo of an import, and the lumbrix-import console tool, which ImportToolTest
 * runs with the test's connection closed.
 */
#include "LumbrixTest.h"

#include "data/ChangeGroup.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "history/UndoHistory.h"
#include "import/ImportFile.h"
#include "import/ImportPlan.h"

#include "FileSizeLimit.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// LUMBRIX_IMPORT_FILES must be a string literal, because it is joined to "/" by literal
// concatenation inside QStringLiteral.
QString fixture(const char *name)
{
    return QStringLiteral(LUMBRIX_IMPORT_FILES "/") + QString::fromUtf8(name);
}

QStringList rowsOf(const QString &statement)
{
    RecordSet records;
    EXPECT_TRUE(RunSQL(statement, records));
    QStringList rows;
    for (; !records.AtEOF(); records.MoveNext()) {
        QStringList cells;
        for (const QString &column : records.ColumnNames()) {
            const QVariant value = records.Fields(column).Value;
            // Dates print as yyyy/MM/dd, e.g. 2025/12/28. Other values use QVariant::toString,
            // which is why Paid shows as false in the expected rows.
            cells << (value.typeId() == QMetaType::QDate ? value.toDate().toString(QStringLiteral("yyyy/MM/dd"))
                                                          : value.toString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The rows one history entry added, each value with its storage class.
QStringList addedBy(qint64 entry)
{
    RecordSet records;
    StoreError error;
    // The typeof beside each New column makes the text tell an integer from a real, or a number
    // from text, even when the digits match.
    EXPECT_TRUE(gConn->Query(
        QStringLiteral("SELECT TableName, Change, NewAccountID, typeof(NewAccountID), NewDate, typeof(NewDate), "
                       "NewAmount, typeof(NewAmount), NewDescription, NewType, typeof(NewType), NewPaid, "
                       "typeof(NewPaid) FROM HistoryRow WHERE EntryID = ? ORDER BY ID"),
        records, &error, {entry}));
    QStringList rows;
    for (; !records.AtEOF(); records.MoveNext()) {
        QStringList cells;
        for (const QString &column : records.ColumnNames())
            cells << records.Fields(column).Value.toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

qint64 newestEntry()
{
    // On an empty HistoryEntry, max(ID) gives one NULL row. Its empty text converts to 0.
    return rowsOf(QStringLiteral("SELECT max(ID) FROM HistoryEntry")).value(0).toLongLong();
}

QStringList bookRows()
{
    return rowsOf(QStringLiteral("SELECT * FROM Expense ORDER BY ID"))
        + rowsOf(QStringLiteral("SELECT * FROM Revenue ORDER BY ID"));
}

// The rows, the file IDs and the history.
QStringList bookState()
{
    return bookRows()
        + rowsOf(QStringLiteral("SELECT Kind, ExternalID, TableName, RowID FROM ImportKey ORDER BY Kind, ExternalID"))
        + rowsOf(QStringLiteral("SELECT * FROM HistoryRow ORDER BY ID"));
}

// ID is left out, so the expected rows do not depend on which IDs the book hands out.
const QString expenses = QStringLiteral(
    "SELECT Expense.AccountID, Expense.Date, Expense.Amount, Expense.Description, Expense.Type, Expense.Paid "
    "FROM Expense ORDER BY Expense.ID");

} // namespace

class ImportPlanTest : public LumbrixTest
{
protected:
    void SetUp() override
    {
        LumbrixTest::SetUp();
        MakeAndOpenBook();
        // IDs 1 to 4, in this order.
        for (const auto &[catalog, name] : {std::pair{"Expense", "日常"}, {"Revenue", "薪水"},
                                             {"Creditcard", "玉山卡"}, {"Expense", "雜支"}})
            ASSERT_TRUE(DoSQL(SqlInsertAccount(QString::fromUtf8(catalog), QString::fromUtf8(name), QStringLiteral("0"))));
    }

    // A failed reading is only EXPECTed, so the plan is still built from whatever reading.file
    // holds.
    ImportPlan plan(const char *file, const ImportAccounts &accounts, bool card = false)
    {
        ImportChoices choices;
        choices.cardStatement = card;
        const ImportReading reading = ReadImportFile(fixture(file), choices);
        EXPECT_TRUE(reading.ok) << reading.error.toStdString();
        return PlanImport(reading.file, accounts);
    }
};

TEST_F(ImportPlanTest, CardStatementBecomesUnpaidChargesAndRefunds)
{
    const ImportPlan card = plan("card-2026-01.csv", {QStringLiteral("日常"), {}, QStringLiteral("玉山卡")}, true);
    ASSERT_TRUE(card.ok) << card.error.toStdString();
    ASSERT_TRUE(ApplyImport(card));
    EXPECT_EQ(ImportSummary(card), QStringLiteral("已匯入 4 筆，略過重複 0 筆，無法匯入 2 筆"));
    // Signs are turned around. The first charge, read as -128000 cents, is stored as Amount 1280,
    // and the +28000 refund as -280. All four go to account 1, the first one made in SetUp.
    EXPECT_EQ(rowsOf(expenses), (QStringList{QStringLiteral("1|2025/12/28|1280|全聯福利中心|3|false"),
                                             QStringLiteral("1|2025/12/31|85|ABC超商|3|false"),
                                             QStringLiteral("1|2026/01/03|1000.5|中油加油站|3|false"),
                                             QStringLiteral("1|2026/01/04|-280|退貨 全聯福利中心|3|false")}));
}

TEST_F(ImportPlanTest, BankRowsNeedTheAccountTheirDirectionGoesTo)
{
    const ImportPlan onlyExpenses = plan("bank-2026-01.csv", {QStringLiteral("雜支"), {}, {}});
    ASSERT_TRUE(onlyExpenses.ok);
    EXPECT_EQ(onlyExpenses.rows.size(), 2u);
    ASSERT_EQ(onlyExpenses.refusals.size(), 3u);
    EXPECT_EQ(RefusalText(onlyExpenses, onlyExpenses.refusals[0]),
              QStringLiteral("第 2 行：沒有指定收入帳戶，無法匯入收入"));
    // Bank expenses are planned as Type "0" and paid, unlike the card charges above, which are
    // stored as Type 3 and unpaid.
    EXPECT_EQ(onlyExpenses.rows[0].type, QStringLiteral("0"));
    EXPECT_EQ(onlyExpenses.rows[0].paid, QStringLiteral("True"));

    // An account name the book lacks fails the whole plan rather than single rows, and the error
    // names it.
    const ImportPlan unknown = plan("bank-2026-01.csv", {QStringLiteral("不存在"), {}, {}});
    EXPECT_FALSE(unknown.ok);
    EXPECT_TRUE(unknown.error.contains(QStringLiteral("不存在")));
}

TEST_F(ImportPlanTest, ImportingAgainAddsNothingTwice)
{
    const ImportAccounts accounts{QStringLiteral("日常"), QStringLiteral("薪水"), {}};
    // Each file is applied, then planned again against the same book. Every row of the second plan
    // must count as a duplicate and none may be planned.
    for (const char *file : {"bank-2026-01.csv", "bank-2026-02.ofx", "einvoice-big5.txt"}) {
        const ImportPlan first = plan(file, accounts);
        ASSERT_TRUE(ApplyImport(first)) << file;
        const ImportPlan again = plan(file, accounts);
        EXPECT_TRUE(again.rows.empty()) << file;
        EXPECT_EQ(again.duplicates, static_cast<int>(first.rows.size())) << file;
    }
    // An import taken back leaves its file IDs behind; they must not keep the
    // rows out the next time.
    ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM Expense WHERE Expense.Description = '誠品書店：書籍'")));
    // Only the deleted invoice comes back. The file's other invoice is still in the book and stays
    // a duplicate.
    EXPECT_EQ(plan("einvoice-big5.txt", accounts).rows.size(), 1u);
}

// Equal purchases on one day are told apart by count: the file's rows beyond
// what the book already holds arrive.
TEST_F(ImportPlanTest, EqualPurchasesOnOneDayArriveAsOftenAsTheBookLacksThem)
{
    // Each case is {in book, in file, expected to arrive}. For example, {1, 3, 2} has one copy
    // already stored, so two of the file's three equal rows are planned and one is a duplicate.
    const struct {
        int inBook;
        int inFile;
        size_t arrive;
    } cases[] = {{0, 2, 2}, {1, 2, 1}, {2, 2, 0}, {2, 1, 0}, {1, 3, 2}};
    const ImportReading reading = ReadImportFile(fixture("bank-2026-01.csv"), {});
    const ImportRow rent = reading.file.rows[1];
    const ImportAccounts accounts{QStringLiteral("日常"), QStringLiteral("薪水"), {}};
    for (const auto &c : cases) {
        // Each case starts with no expenses and puts in its inBook copies through a plan and apply
        // of their own.
        ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM Expense")));
        ImportedFile book;
        book.rows.assign(c.inBook, rent);
        ASSERT_TRUE(ApplyImport(PlanImport(book, accounts)));
        ImportedFile file;
        file.rows.assign(c.inFile, rent);
        const ImportPlan plan = PlanImport(file, accounts);
        EXPECT_EQ(plan.rows.size(), c.arrive) << c.inBook << " in the book, " << c.inFile << " in the file";
        EXPECT_EQ(plan.duplicates, c.inFile - static_cast<int>(c.arrive));
    }
}

TEST_F(ImportPlanTest, AFullDiskSaysSoAndLeavesTheBookAsItWas)
{
    ImportedFile file;
    for (int i = 0; i < 3000; ++i)
        file.rows.push_back({i + 1, QDate(2026, 1, 1).addDays(i % 300), -8500, QStringLiteral("早餐 %1").arg(i), {}});
    const ImportPlan plan = PlanImport(file, {QStringLiteral("日常"), {}, {}});
    QString why;
    {
        // full lives only inside this block, so whatever limit it sets is gone before the book is
        // queried again. The limit is built from the book file's current size.
        const FileSizeLimit full(QFileInfo(BookPath()).size());
        EXPECT_FALSE(ApplyImport(plan, &why));
    }
    // The reason must name the disk and the book's path, written with native separators.
    EXPECT_TRUE(why.contains(QStringLiteral("磁碟"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QDir::toNativeSeparators(BookPath()))) << why.toStdString();
    EXPECT_TRUE(rowsOf(expenses).isEmpty());
}

TEST_F(ImportPlanTest, RefusedWriteLeavesTheBookAsItWas)
{
    ImportPlan card = plan("card-2026-01.csv", {QStringLiteral("日常"), {}, QStringLiteral("玉山卡")}, true);
    // A row the store refuses (a day that does not exist) after rows it took.
    card.rows.back().day = QStringLiteral("2026/02/30");
    EXPECT_FALSE(ApplyImport(card));
    EXPECT_TRUE(rowsOf(expenses).isEmpty());
}

// The window and the console tool follow a long write and may stop it:
// stopping part way keeps none of the rows written so far and leaves no
// entry in the history.
TEST_F(ImportPlanTest, AWriteStoppedPartWayLeavesTheBookAsItWas)
{
    ImportedFile file;
    for (int i = 0; i < 1200; ++i)
        file.rows.push_back({i + 1, QDate(2026, 1, 1).addDays(i % 300), -8500, QStringLiteral("早餐 %1").arg(i), {}});
    const ImportPlan plan = PlanImport(file, {QStringLiteral("日常"), {}, {}});
    const qint64 entryBefore = newestEntry();
    std::vector<double> told;
    QString why;
    // The callback gets the fraction done and returns whether to go on. Returning false once done
    // reaches 0.5 stops the write part way through.
    EXPECT_FALSE(ApplyImport(plan, &why, [&told](double done) {
        told.push_back(done);
        return done < 0.5;
    }));
    EXPECT_EQ(why, QStringLiteral("已停止匯入，帳本沒有任何變更。"));
    // There must be at least two reports: one below 0.5 that let the write continue, and the one
    // that stopped it.
    EXPECT_GE(told.size(), 2u);
    EXPECT_TRUE(rowsOf(expenses).isEmpty());
    // The newest entry ID is unchanged, so the stopped write left no history.
    EXPECT_EQ(newestEntry(), entryBefore);

    told.clear();
    // The same plan, allowed to finish, must report fractions that never decrease and end at
    // exactly 1.0.
    ASSERT_TRUE(ApplyImport(plan, &why, [&told](double done) {
        told.push_back(done);
        return true;
    }));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(rowsOf(expenses).size(), 1200);
}

// The importer binds its values where the book's own statements write them
// as literals: both must store the same values with the same storage class,
// and a description is only ever text.
TEST_F(ImportPlanTest, ImportedRowsAreStoredAsTheBooksOwnStatementsStoreThem)
{
    // Descriptions that look like a quote, SQL, a date literal, a boolean word and a full-width
    // question mark must all be stored as plain text by both paths.
    const QString texts[] = {QStringLiteral("it's"), QStringLiteral("'); DELETE FROM Expense; --"),
                             QStringLiteral("#2026/01/01#"), QStringLiteral("True"), QStringLiteral("？")};
    const qint64 cents[] = {-8500, 1250, -5, -123456789, 30000};
    ImportedFile file;
    for (int i = 0; i < 5; ++i)
        file.rows.push_back({i + 1, QDate(2026, 1, 1 + i), cents[i], texts[i], {}});
    const ImportPlan bank = PlanImport(file, {QStringLiteral("日常"), QStringLiteral("薪水"), {}});
    const ImportPlan card = PlanImport(file, {QStringLiteral("雜支"), {}, QStringLiteral("玉山卡")});
    ASSERT_TRUE(bank.ok && card.ok);
    // Every row must be planned under both account sets, ten in all, with none refused.
    ASSERT_EQ(bank.rows.size() + card.rows.size(), 10u);
    // For each plan, the test applies it and captures what its entry added. It then inserts the
    // same rows through SqlInsertExpense or SqlInsertRevenue in one group and compares the two
    // entries.
    for (const ImportPlan *plan : {&bank, &card}) {
        ASSERT_TRUE(ApplyImport(*plan));
        const QStringList imported = addedBy(newestEntry());
        {
            ChangeGroup literal(QStringLiteral("匯入"));
            for (const PlannedRow &row : plan->rows) {
                ASSERT_TRUE(DoSQL(row.isExpense ? SqlInsertExpense(row.accountID, row.day, row.amount,
                                                                   row.description, row.type, row.paid)
                                                : SqlInsertRevenue(row.accountID, row.day, row.amount,
                                                                   row.description)));
            }
        }
        EXPECT_EQ(imported.size(), 5);
        // Comparing history rows rather than tables brings in typeof. A bound value and a literal
        // with the same text but another storage class therefore differ.
        EXPECT_EQ(imported, addedBy(newestEntry()));
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// An import is one entry: undone, the book's rows are as before it; redone,
// the book is exactly as the import left it, history and file IDs included,
// and the IDs keep the rows from coming twice.
TEST_F(ImportPlanTest, ImportUndoneAndRedoneLeavesTheBookAsTheImportDid)
{
    const ImportAccounts accounts{QStringLiteral("日常"), QStringLiteral("薪水"), {}};
    ASSERT_TRUE(ApplyImport(plan("bank-2026-01.csv", accounts)));
    // This snapshot is taken after the first import, so undoing the second must return exactly to
    // it.
    const QStringList before = bookRows();
    const ImportPlan ofx = plan("bank-2026-02.ofx", accounts);
    ASSERT_FALSE(ofx.rows.empty());
    ASSERT_TRUE(ApplyImport(ofx));
    // bookState includes ImportKey and HistoryRow, so redo must restore the file IDs and the
    // history as well as the rows.
    const QStringList imported = bookState();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Undo());
        EXPECT_EQ(bookRows(), before);
        ASSERT_TRUE(Redo());
        EXPECT_EQ(bookState(), imported);
        // Redoing the only undone entry leaves nothing to redo.
        EXPECT_FALSE(CanRedo());
    }
    // While the import stands, its file IDs make every row a duplicate. Once it is undone, all of
    // ofx's rows are planned again.
    EXPECT_TRUE(plan("bank-2026-02.ofx", accounts).rows.empty());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(plan("bank-2026-02.ofx", accounts).rows.size(), ofx.rows.size());
}

class ImportToolTest : public ImportPlanTest
{
protected:
    // The test's connection is closed while the tool opens Home.mdb and is reopened afterwards.
    // The tool's settings go under the test folder, and its password comes through
    // LUMBRIX_PASSWORD. A run taking over 60000 ms fails the wait, and its exit code is still
    // returned.
    int run(const QStringList &arguments, QString *out = nullptr, QString *err = nullptr)
    {
        CloseConnection();
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Folder() + QStringLiteral("/settings"));
        environment.insert(QStringLiteral("LUMBRIX_PASSWORD"), QStringLiteral("lumbrix"));
        tool.setProcessEnvironment(environment);
        tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lumbrix-import"),
                   QStringList{Folder() + QStringLiteral("/Home.mdb")} + arguments);
        EXPECT_TRUE(tool.waitForFinished(60000));
        if (out)
            *out = QString::fromUtf8(tool.readAllStandardOutput());
        if (err)
            *err = QString::fromUtf8(tool.readAllStandardError());
        EXPECT_TRUE(OpenBook(QStringLiteral("Home")));
        return tool.exitCode();
    }
};

TEST_F(ImportToolTest, ExitStatusSaysWhetherTheFileWasRead)
{
    QString out;
    QString err;
    const QStringList card{fixture("card-2026-01.csv"), QStringLiteral("--expense-account"), QStringLiteral("日常"),
                           QStringLiteral("--card"), QStringLiteral("玉山卡")};
    // With --dry-run the tool exits 0 and writes nothing.
    EXPECT_EQ(run(card + QStringList{QStringLiteral("--dry-run")}, &out), 0);
    EXPECT_TRUE(rowsOf(expenses).isEmpty());
    // The tool exits 0 even with refused rows. The summary goes to standard output, and each
    // refusal goes to standard error, starting with its line.
    EXPECT_EQ(run(card, &out, &err), 0);
    EXPECT_EQ(out, QStringLiteral("已匯入 4 筆，略過重複 0 筆，無法匯入 2 筆\n"));
    EXPECT_TRUE(err.startsWith(QStringLiteral("第 7 行：無法辨識金額\n第 8 行：")));
    EXPECT_EQ(rowsOf(expenses).size(), 4);

    // The tool exits 1 for an unreadable file or an unknown card and 2 for an unknown --format.
    // None of these adds a row to the four imported above.
    EXPECT_EQ(run({fixture("truncated.ofx"), QStringLiteral("--expense-account"), QStringLiteral("日常")}), 1);
    EXPECT_EQ(run({fixture("card-2026-01.csv"), QStringLiteral("--card"), QStringLiteral("沒有這張卡")}), 1);
    EXPECT_EQ(run({fixture("card-2026-01.csv"), QStringLiteral("--format"), QStringLiteral("xls")}), 2);
    EXPECT_EQ(rowsOf(expenses).size(), 4);
}
