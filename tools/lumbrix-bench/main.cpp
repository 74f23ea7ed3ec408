// Measures the store on a large book: 100,000 expenses and 20,000 revenues
// over five years in 24 accounts. Prints one line per measured step. It makes
// its book in a temporary program folder and touches no real one.

#include "core/BookPassword.h"
#include "core/ProgramFolder.h"
#include "data/Connection.h"
#include "data/DisplayPeriod.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

const char *fillBook = R"(
BEGIN;
INSERT INTO Account (Name, CatalogID, Budget)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 24)
  SELECT 'account ' || i, CASE WHEN i <= 4 THEN 'Revenue' WHEN i <= 20 THEN 'Expense' ELSE 'Creditcard' END, 1000
  FROM n;
INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
  SELECT 5 + i % 16, date('2001-01-01', '+' || (i % 1826) || ' days'), (i % 977) + 0.25,
         'expense ' || i, CASE WHEN i % 3 = 0 THEN 21 + i % 4 ELSE 0 END, i % 2
  FROM n;
INSERT INTO Revenue (AccountID, Date, Amount, Description)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
  SELECT 1 + i % 4, date('2001-01-01', '+' || (i % 1826) || ' days'), (i % 5000) + 0.5, 'revenue ' || i
  FROM n;
COMMIT;
)";

void measure(const char *what, const std::function<int()> &step)
{
    QElapsedTimer timer;
    timer.start();
    const int rows = step();
    std::printf("%-48s %8.1f ms  (%d rows)\n", what, timer.nsecsElapsed() / 1e6, rows);
}

int rowsOf(const QString &statement)
{
    RecordSet records;
    if (!RunSQL(statement, records))
        std::exit(1);
    return records.RecordCount();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("LUMBRIX_HOME", folder.path().toLocal8Bit());
    gAppTitle = QStringLiteral("Lumbrix");
    gDBName = QStringLiteral("Large");
    QString reason;
    const std::optional<QString> password = ReadBookPassword(&reason);
    if (!password) {
        std::fprintf(stderr, "%s\n", reason.toUtf8().constData());
        return 1;
    }
    if (!QFile::copy(ShareFolder() + QStringLiteral("/Lumbrix_template"), BookPath())) {
        std::fprintf(stderr, "no template under %s\n", ShareFolder().toLocal8Bit().constData());
        return 1;
    }
    {
        if (OpenBookWithPassword(*password) != BookAccess::Opened) {
            std::fprintf(stderr, "the book, made from the template, opens only with the initial password\n");
            return 1;
        }
        StoreError error;
        if (!gConn->ExecuteScript(QString::fromUtf8(fillBook), &error)) {
            std::fprintf(stderr, "%s\n", error.description.toUtf8().constData());
            return 1;
        }
        CloseConnection();
    }
    measure("open the book (key derivation)",
            [&] { return OpenBookWithPassword(*password) == BookAccess::Opened ? 1 : 0; });
    measure("list all expenses, all dates", [] { return rowsOf(SqlExpenseListAll(QStringLiteral("Expense"))); });
    measure("list one expense account, all dates",
            [] { return rowsOf(SqlExpenseListByAccount(QStringLiteral("Expense"), QStringLiteral("7"))); });
    measure("list all card charges, all dates", [] { return rowsOf(SqlExpenseListAll(QStringLiteral("Creditcard"))); });
    measure("240 account month totals (20 accounts x 12)", [] {
        int rows = 0;
        for (int account = 5; account <= 24; ++account)
            for (int month = 1; month <= 12; ++month)
                rows += rowsOf(account <= 20
                                   ? SqlExpenseAccountMonthTotal(QStringLiteral("2004"), QString::number(month),
                                                                 QString::number(account))
                                   : SqlCreditcardMonthTotal(QStringLiteral("2004"), QString::number(month),
                                                             QString::number(account)));
        return rows;
    });
    measure("expense totals by account name, all dates", [] { return rowsOf(SqlExpenseTotalsByAccount()); });
    measure("366 day totals of both tables (a year's line)", [] {
        int rows = 0;
        for (QDate day(2004, 1, 1); day.year() == 2004; day = day.addDays(1))
            rows += rowsOf(SqlDayExpenseTotal(SlashDay(day))) + rowsOf(SqlDayRevenueTotal(SlashDay(day)));
        return rows;
    });
    PeriodMode = PeriodYear;
    Parameter1 = QStringLiteral("2004");
    measure("list all expenses of one year", [] { return rowsOf(SqlExpenseListAll(QStringLiteral("Expense"))); });
    CloseConnection();
    return 0;
}
