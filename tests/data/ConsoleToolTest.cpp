#include "LumbrixTest.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

struct ToolRun {
    int status;
    QString out;
    QString err;
};

} // namespace

class ConsoleToolTest : public LumbrixTest
{
protected:
    ToolRun run(const QString &statement)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Folder() + QStringLiteral("/settings"));
        tool.setProcessEnvironment(environment);
        tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lumbrix-sql"),
                   {Folder() + QStringLiteral("/Home.mdb"), statement});
        EXPECT_TRUE(tool.waitForFinished(60000));
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }
};

TEST_F(ConsoleToolTest, PrintsRowsAsTabSeparatedText)
{
    MakeBook(QStringLiteral("Home"));
    const ToolRun insert = run(QStringLiteral(
        "INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (1, '2005/1/7', 1234567, '午餐', 0, True)"));
    EXPECT_EQ(insert.status, 0) << insert.err.toStdString();
    EXPECT_TRUE(insert.out.isEmpty());
    run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (1, '2005/1/8', 2.5, '', 3, False)"));

    const ToolRun listed = run(QStringLiteral(
        "SELECT Expense.*, (select Account.Name from Account where Expense.AccountID = Account.ID) as AccountName FROM Expense ORDER BY Expense.Date, Expense.ID"));
    EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out, QStringLiteral("ID\tAccountID\tDate\tAmount\tDescription\tType\tPaid\tAccountName\n"
                                         "1\t1\t2005/01/07\t1234567\t午餐\t0\tTrue\t\n"
                                         "2\t1\t2005/01/08\t2.5\t\t3\tFalse\t\n"));
}

TEST_F(ConsoleToolTest, RefusedStatementsFailWithTheStoresMessage)
{
    MakeBook(QStringLiteral("Home"));
    for (const char *statement : {"SELECT * FROM Nowhere", "DELETE FROM Expense WHERE Expense.Date = #2005/2/30#",
                                  "DROP TABLE Expense"}) {
        const ToolRun refused = run(QString::fromUtf8(statement));
        EXPECT_EQ(refused.status, 1) << statement;
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_FALSE(refused.err.isEmpty());
    }
    EXPECT_EQ(run(QStringLiteral("SELECT count(*) AS n FROM Expense")).out, QStringLiteral("n\n0\n"));
}
