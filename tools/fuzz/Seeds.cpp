// Writes the statement texts the builders produce, in every display-period
// mode, into a folder: the starting corpus of the translator's fuzz target.

#include "data/Clock.h"
#include "data/DisplayPeriod.h"
#include "data/ProgramState.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One display period: the value put in PeriodMode and the texts put in Parameter1 and Parameter2
// before the builders run.
struct Period {
    long mode;
    const char *parameter1;
    const char *parameter2;
};

// Each lambda calls one statement builder with fixed arguments. This list is rebuilt for each
// period, and the lambdas read the period globals only when called.
std::vector<std::function<QString()>> builders()
{
    // id, day and quoted are captured by value in the lambdas that use them.
    const QString id = QStringLiteral("7");
    const QString day = QStringLiteral("2005/1/27");
    // Holds an apostrophe, a date between # signs and the word True, so the seeds carry those
    // forms inside string values.
    const QString quoted = QStringLiteral("Joe's #2005/1/1# True");
    return {
        [] { return SqlCatalogNodes(); },
        [] { return SqlColumnHeaders(QStringLiteral("AllExpense")); },
        [] { return SqlAccountsByCatalog(QStringLiteral("All")); },
        [] { return SqlAccountsByCatalog(QStringLiteral("Creditcard")); },
        [=] { return SqlAccountByID(id); },
        [] { return SqlAccountIDsDescending(); },
        [] { return SqlAccountsWithBudget(); },
        [=] { return SqlInsertAccount(QStringLiteral("Expense"), quoted, QStringLiteral("3000")); },
        [=] { return SqlUpdateAccount(id, quoted, QStringLiteral("0.5")); },
        [=] { return SqlRenameAccount(id, quoted); },
        [=] { return SqlDeleteAccount(id); },
        [=] { return SqlDeleteAccountTransactions(QStringLiteral("Creditcard"), id); },
        [] { return SqlUserByName(QStringLiteral("administrator")); },
        [=] { return SqlUpdatePassword(QStringLiteral("administrator"), quoted); },
        [=] { return SqlExpenseByID(id); },
        [=] { return SqlInsertExpense(id, day, QStringLiteral("12.5"), quoted, QStringLiteral("0"), QStringLiteral("True")); },
        [=] { return SqlUpdateExpense(id, id, day, QStringLiteral("1"), quoted, id, QStringLiteral("False")); },
        [=] { return SqlDeleteExpense(id); },
        [=] { return SqlExpenseListByAccount(QStringLiteral("Creditcard"), id); },
        [] { return SqlExpenseListAll(QStringLiteral("Expense")); },
        [] { return SqlExpenseTotal(); },
        [] { return SqlCreditcardAllTotal(); },
        [=] { return SqlExpenseAccountTotal(id); },
        [=] { return SqlCreditcardTotal(id); },
        [] { return SqlExpenseTotalsByAccount(); },
        [] { return SqlCreditcardTotalsByCard(); },
        [] { return SqlExpenseDateRange(); },
        [] { return SqlExpenseMonthTotal(QStringLiteral("2004"), QStringLiteral("2")); },
        [] { return SqlCreditcardAllMonthTotal(QStringLiteral("2005"), QStringLiteral("12")); },
        [=] { return SqlExpenseAccountMonthTotal(QStringLiteral("2004"), QStringLiteral("2"), id); },
        [=] { return SqlCreditcardMonthTotal(QStringLiteral("2004"), QStringLiteral("2"), id); },
        [=] { return SqlDayExpenseTotal(day); },
        [=] { return SqlDayExpenseByAccount(day); },
        [] { return SqlThisWeekExpenseByAccount(); },
        [] { return SqlThisMonthExpenseByAccount(); },
        [] { return SqlThisYearExpenseByAccount(); },
        [=] { return SqlRevenueByID(id); },
        [=] { return SqlInsertRevenue(id, day, QStringLiteral("1000"), quoted); },
        [=] { return SqlUpdateRevenue(id, id, day, QStringLiteral("2.25"), quoted); },
        [=] { return SqlDeleteRevenue(id); },
        [=] { return SqlRevenueListByAccount(id); },
        [] { return SqlRevenueListAll(); },
        [] { return SqlRevenueTotal(); },
        [=] { return SqlRevenueAccountTotal(id); },
        [] { return SqlRevenueTotalsByAccount(); },
        [] { return SqlRevenueDateRange(); },
        [] { return SqlRevenueMonthTotal(QStringLiteral("2004"), QStringLiteral("2")); },
        [=] { return SqlRevenueAccountMonthTotal(QStringLiteral("2004"), QStringLiteral("2"), id); },
        [=] { return SqlDayRevenueTotal(day); },
        [=] { return SqlDayRevenueByAccount(day); },
        [] { return SqlThisWeekRevenueByAccount(); },
        [] { return SqlThisMonthRevenueByAccount(); },
        [] { return SqlThisYearRevenueByAccount(); },
    };
}

} // namespace

// Takes exactly one argument, the corpus folder, and returns 2 on a wrong call, 1 on a failed
// write and 0 otherwise.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") makes the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    // Pins the date the builders see, so the corpus is the same on every run.
    SetFixedToday(QDate(2004, 2, 29));
    // Five periods, each with the parameter texts its mode reads. Unused parameters are left
    // empty.
    const Period periods[] = {
        {PeriodAll, "", ""},
        {PeriodYear, "2004", ""},
        {PeriodMonth, "2004", "2"},
        {PeriodDay, "2005/01/27", ""},
        {PeriodRange, "2004/12/1", "2005/1/31"},
    };
    // Counts writes, not files. With 53 builders and 5 periods a full run reports 265, and any
    // text repeated across periods overwrites one file.
    int written = 0;
    for (const Period &period : periods) {
        // The period is set before the builders run, so each statement comes out in that mode's
        // form.
        PeriodMode = period.mode;
        Parameter1 = QString::fromLatin1(period.parameter1);
        Parameter2 = QString::fromLatin1(period.parameter2);
        for (const auto &build : builders()) {
            const QByteArray statement = build().toUtf8();
            // Named by content, so the same text from two periods is one seed.
            QFile seed(folder.filePath(QString::fromLatin1(
                QCryptographicHash::hash(statement, QCryptographicHash::Sha1).toHex())));
            // WriteOnly truncates a seed that already exists. A short write counts as a failure,
            // like a failed open.
            if (!seed.open(QIODevice::WriteOnly) || seed.write(statement) != statement.size()) {
                std::fprintf(stderr, "cannot write %s\n", seed.fileName().toLocal8Bit().constData());
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d statement texts written to %s\n", written, argv[1]);
    return 0;
}
