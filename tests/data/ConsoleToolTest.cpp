#include "LumbrixTest.h"

#include "core/PasswordHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <unistd.h>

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
    // Runs the tool without a terminal to ask on; PASSWORD goes into
    // LUMBRIX_PASSWORD unless it is null. The tool opens BOOK, after the
    // options in LEADING, and reads INPUT on its standard input.
    QString book = QStringLiteral("Home.mdb");
    QStringList leading;
    QByteArray input;

    ToolRun run(const QString &statement, const QString &password = InitialPassword)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Folder() + QStringLiteral("/settings"));
        environment.remove(QStringLiteral("LUMBRIX_PASSWORD"));
        if (!password.isNull())
            environment.insert(QStringLiteral("LUMBRIX_PASSWORD"), password);
        tool.setProcessEnvironment(environment);
        // A session of its own has no controlling terminal, whoever runs the tests.
        tool.setChildProcessModifier([] { ::setsid(); });
        tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lumbrix-sql"),
                   leading + QStringList{Folder() + QLatin1Char('/') + book, statement});
        tool.write(input);
        tool.closeWriteChannel();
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

// The password comes from LUMBRIX_PASSWORD or the terminal; with neither, or
// with a wrong one, or for a file that is no book, the tool says why on
// standard error and prints no rows.
TEST_F(ConsoleToolTest, OpensTheBookOnlyWithItsPassword)
{
    MakeBook(QStringLiteral("Home"));
    const struct {
        const char *what;
        QString password;
        int status;
        const char *says;
    } cases[] = {
        {"right password", InitialPassword, 0, ""},
        {"no variable and no terminal", QString(), 1, "LUMBRIX_PASSWORD"},
        {"wrong password", QStringLiteral("Lumbrix"), 1, "密碼錯誤"},
        {"empty password", QStringLiteral(""), 1, "密碼錯誤"},
        {"the former key as password", QStringLiteral("Lumbrix-book-key-2005"), 1, "密碼錯誤"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun tool = run(QStringLiteral("SELECT Cata.Id FROM Cata"), c.password);
        EXPECT_EQ(tool.status, c.status) << tool.err.toStdString();
        EXPECT_EQ(tool.out.isEmpty(), c.status != 0);
        EXPECT_TRUE(tool.err.contains(QString::fromUtf8(c.says))) << tool.err.toStdString();
    }
    QFile plain(Folder() + QStringLiteral("/Home.mdb"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plain.close();
    const ToolRun empty = run(QStringLiteral("SELECT Cata.Id FROM Cata"));
    EXPECT_EQ(empty.status, 1);
    EXPECT_TRUE(empty.out.isEmpty());
    EXPECT_TRUE(empty.err.contains(QStringLiteral("不是 Lumbrix 帳本"))) << empty.err.toStdString();
}

// The standard way to hand a password to a program: a descriptor it reads
// one line from. It wins over the variable, and a descriptor that is no
// number is a wrong call.
TEST_F(ConsoleToolTest, ReadsThePasswordFromTheDescriptorGiven)
{
    MakeBook(QStringLiteral("Home"));
    const struct {
        const char *what;
        QStringList leading;
        QByteArray input;
        int status;
        const char *says;
    } cases[] = {
        {"a line on standard input", {QStringLiteral("--password-fd"), QStringLiteral("0")}, "lumbrix\nmore\n", 0, ""},
        {"the last line without its end", {QStringLiteral("--password-fd"), QStringLiteral("0")}, "lumbrix", 0, ""},
        {"a wrong one over the right variable", {QStringLiteral("--password-fd"), QStringLiteral("0")}, "x\n", 1,
         "密碼錯誤"},
        {"a descriptor that is not open", {QStringLiteral("--password-fd"), QStringLiteral("57")}, "", 1, "檔案描述元 57"},
        {"no number", {QStringLiteral("--password-fd"), QStringLiteral("zero")}, "", 2, "usage"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        leading = c.leading;
        input = c.input;
        const ToolRun tool = run(QStringLiteral("SELECT count(*) AS n FROM Cata WHERE 0"));
        EXPECT_EQ(tool.status, c.status) << tool.err.toStdString();
        EXPECT_EQ(tool.out, c.status == 0 ? QStringLiteral("n\n0\n") : QString());
        EXPECT_TRUE(tool.err.contains(QString::fromUtf8(c.says))) << tool.err.toStdString();
    }
}

// A missing book or a folder named like one says so, not that memory ran out.
TEST_F(ConsoleToolTest, SaysWhenTheBookIsMissingOrNoFile)
{
    ASSERT_TRUE(QDir(Folder()).mkdir(QStringLiteral("Folder.mdb")));
    const struct {
        const char *book;
        const char *says;
    } cases[] = {
        {"Missing.mdb", "檔案不存在"},
        {"Folder.mdb", "不是一個檔案"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.book);
        book = QString::fromLatin1(c.book);
        const ToolRun tool = run(QStringLiteral("SELECT 1 AS n"));
        EXPECT_EQ(tool.status, 1);
        EXPECT_TRUE(tool.err.contains(QString::fromUtf8(c.says))) << tool.err.toStdString();
        EXPECT_TRUE(tool.err.contains(book)) << tool.err.toStdString();
        EXPECT_FALSE(tool.err.contains(QStringLiteral("記憶體不足"))) << tool.err.toStdString();
    }
}
