/*
 * Gives the dashboard tests a freshly made and opened book with the program files installed and
 * today pinned to FixedToday. Tests add rows through the modSQL builders and read back the page
 * files those rows produce.
 */
#include "DashboardFixture.h"

#include "core/ProgramFolder.h"
#include "data/Clock.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

#include <QFile>
#include <QStringDecoder>

void DashboardTest::SetUp()
{
    LumbrixTest::SetUp();
    MakeAndOpenBook();
    InstallProgramFiles();
    SetFixedToday(FixedToday());
}

QString DashboardTest::AddAccount(const QString &catalog, const QString &name, const QString &budget)
{
    EXPECT_TRUE(DoSQL(SqlInsertAccount(catalog, name, budget)));
    RecordSet ids;
    // The newest account is taken to be the one with the largest ID, which is the first row of the
    // descending list. Only that current row is read.
    EXPECT_TRUE(RunSQL(SqlAccountIDsDescending(), ids));
    const QString id = ids.Fields(QStringLiteral("ID")).Value.toString();
    ids.Close();
    return id;
}

void DashboardTest::AddRevenue(const QString &accountID, const QString &day, const QString &amount)
{
    EXPECT_TRUE(DoSQL(SqlInsertRevenue(accountID, day, amount, QStringLiteral("r"))));
}

void DashboardTest::AddExpense(const QString &accountID, const QString &day, const QString &amount,
                               const QString &type)
{
    // Every expense added here is stored as paid, whatever its type.
    EXPECT_TRUE(DoSQL(SqlInsertExpense(accountID, day, amount, QStringLiteral("e"), type, QStringLiteral("True"))));
}

QByteArray DashboardTest::ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList DashboardTest::PageFileLines(const QString &path)
{
    QStringDecoder big5("Big5");
    EXPECT_TRUE(big5.isValid());
    QString text = big5.decode(ReadFile(path));
    EXPECT_FALSE(big5.hasError());
    // The file must end with CR LF. Chopping it before the split keeps an empty last entry out, so
    // "a CR LF b CR LF" gives just "a" and "b".
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}
