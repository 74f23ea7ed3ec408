#include "LumbrixTest.h"

#include "core/Settings.h"
#include "core/ShowError.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"

#include <QDate>
#include <QFile>

namespace {

// The Jet statements the program sends, run on a real encrypted book.
class RunnerTest : public LumbrixTest
{
protected:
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
        messages.Clear();
    }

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
    EXPECT_EQ(column("SELECT Expense.* FROM Expense ORDER BY Expense.Date, Expense.ID", "Description"),
              (QList<QVariant>{"c", "orphan", "b", "a"}));
    // One- and two-digit months and days name the same day.
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Date = #2005/1/1#", "ID").size(), 1);
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Date = #2005/01/01# ", "ID").size(), 1);
    EXPECT_EQ(column("SELECT Expense.* FROM Expense WHERE Expense.Date >= #2005/9/1# AND Expense.Date <= #2005/9/30# ", "Description"),
              (QList<QVariant>{"b"}));
    EXPECT_EQ(column("SELECT Max(Expense.Date) as MaxDate, Min(Expense.Date) as MinDate FROM Expense", "MaxDate"),
              (QList<QVariant>{QDate(2005, 10, 1)}));
    EXPECT_EQ(column("SELECT Max(Revenue.Date) as MaxDate, Min(Revenue.Date) as MinDate FROM Revenue", "MinDate"),
              (QList<QVariant>{QVariant()}));
}

TEST_F(RunnerTest, SumsKeepCentsAndAreNullOverNothing)
{
    EXPECT_EQ(column("SELECT sum(Expense.Amount) as Total FROM Expense WHERE Expense.Type <> 0 OR Expense.Amount < 1", "Total"),
              (QList<QVariant>{0.3}));
    EXPECT_EQ(column("SELECT SUM(Revenue.Amount) AS Total FROM Revenue WHERE (Revenue.AccountID = 1) ", "Total"),
              (QList<QVariant>{QVariant()}));
    EXPECT_EQ(column("SELECT Expense.Paid FROM Expense ORDER BY Expense.ID", "Paid"),
              (QList<QVariant>{true, false, true, true}));
}

TEST_F(RunnerTest, OuterJoinsAndSubSelectsKeepOrphans)
{
    EXPECT_EQ(column("SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Account RIGHT OUTER JOIN Expense "
                     "ON Expense.AccountID = Account.ID GROUP BY Account.Name ", "Name"),
              (QList<QVariant>{QVariant(), QString::fromUtf8("食")}));
    EXPECT_EQ(column("SELECT Expense.*, Account.Name AS TypeName FROM Expense LEFT OUTER JOIN Account "
                     "ON Expense.Type = Account.ID WHERE Expense.AccountID = 1 ORDER By Expense.Date, Expense.ID", "TypeName"),
              (QList<QVariant>{QVariant(), QStringLiteral("Visa"), QVariant()}));
    EXPECT_EQ(column("SELECT Expense.*, (select Account.Name from Account where Expense.AccountID = Account.ID) as AccountName "
                     "FROM Expense WHERE Expense.Type > 0 ORDER BY Expense.Date, Expense.ID", "AccountName"),
              (QList<QVariant>{QString::fromUtf8("食")}));
}

TEST_F(RunnerTest, QuotesInsideValuesRoundTrip)
{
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
    EXPECT_TRUE(RunSQL(QStringLiteral("   SELECT Account.* FROM Account"), records));
    EXPECT_EQ(records.RecordCount(), 2);
    EXPECT_FALSE(DoSQL(QStringLiteral("SELECT Account.* FROM Account")));
    EXPECT_FALSE(RunSQL(QStringLiteral("DELETE FROM Account"), records));
    EXPECT_FALSE(RunSQL(QString(), records));
    EXPECT_FALSE(DoSQL(QStringLiteral("del")));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(DoSQL(QStringLiteral("UpDaTe Account SET Budget = 5 WHERE ID = 1")));
    EXPECT_EQ(column("SELECT Account.* FROM Account WHERE Account.ID = 1", "budget"), (QList<QVariant>{5}));
}

TEST_F(RunnerTest, EmptyResultIsAtEndAtOnce)
{
    RecordSet records;
    ASSERT_TRUE(RunSQL(QStringLiteral("SELECT Revenue.* FROM Revenue"), records));
    EXPECT_TRUE(records.AtEOF());
    EXPECT_EQ(records.RecordCount(), 0);
    EXPECT_FALSE(records.Fields(QStringLiteral("ID")).Value.isValid());
}

// A book edited with another tool may hold amounts no 64-bit count of cents
// can add up: the statement that meets one is refused and reported once.
TEST_F(RunnerTest, AmountsBeyondWhatCentsHoldAreReportedNotRead)
{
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
        EXPECT_FALSE(RunSQL(QString::fromUtf8(c.statement), records));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("錯誤函數：RunSQL()")));
        EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("金額超出"))) << messages.shown[0].text.toStdString();
    }
    // Large amounts that do fit are read and added up in full.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("UPDATE Expense SET Amount = 92233720368547 WHERE ID <= 2"), &error));
    EXPECT_EQ(column("SELECT sum(Expense.Amount) as Total FROM Expense WHERE Expense.ID <= 2", "Total"),
              (QList<QVariant>{184467440737094LL}));
}

TEST_F(RunnerTest, StatementsWithoutAConnectionAreReported)
{
    CloseConnection();
    EXPECT_FALSE(DoSQL(QStringLiteral("DELETE FROM Expense")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(AppErrorNumber));
}

class BookOpeningTest : public LumbrixTest
{
};

TEST_F(BookOpeningTest, MissingFileNamesItsPath)
{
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
    ASSERT_TRUE(OpenBook(QStringLiteral("Home")));
    CloseConnection();
    EXPECT_TRUE(CreateConnection());
    EXPECT_TRUE(messages.shown.empty());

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
