/*
 * Builds, for each tree node the benchmark clicks, the raw SQL that yields the same displayed
 * result. A list is one page-limited row query plus a totals query. A chart is its account names
 * and grouped sums. The dashboard is sums over four date ranges. The helpers only assemble text;
 * nothing here runs a query. WHERE fragments are pasted in as they stand, so callers pass an empty
 * string or a whole WHERE clause, or, for monthSumsBy, a condition ending in AND.
 */
#include "Operations.h"

#include <QDate>

namespace {

// What a list click shows: its first screen of rows (the list columns with
// the account names, in the list's order) and its totals.
constexpr int FirstScreen = 256;

// The rows join Account twice: once for the row's account, and once through Type for the card's
// name. With UNPAID, the totals also sum unpaid amounts; the CASE is NULL for paid rows, and sum
// skips NULLs.
QStringList expenseRows(const QString &where, bool unpaid = false)
{
    const QString unpaidSum = unpaid ? QStringLiteral(", sum(CASE WHEN e.Paid = 0 THEN e.Amount END)") : QString();
    return {QStringLiteral("SELECT e.ID, e.Date, e.Amount, e.Description, e.Type, e.Paid, a.Name, c.Name "
                           "FROM Expense e LEFT JOIN Account a ON a.ID = e.AccountID "
                           "LEFT JOIN Account c ON c.ID = e.Type %1 ORDER BY e.Date, e.ID LIMIT %2")
                .arg(where)
                .arg(FirstScreen),
            QStringLiteral("SELECT count(*), sum(e.Amount), min(e.Amount), max(e.Amount)%2 FROM Expense e %1")
                .arg(where, unpaidSum)};
}

// The same pair of statements for Revenue, with one account join and no unpaid sum.
QStringList revenueRows(const QString &where)
{
    return {QStringLiteral("SELECT r.ID, r.Date, r.Amount, r.Description, a.Name FROM Revenue r "
                           "LEFT JOIN Account a ON a.ID = r.AccountID %1 ORDER BY r.Date, r.ID LIMIT %2")
                .arg(where)
                .arg(FirstScreen),
            QStringLiteral("SELECT count(*), sum(r.Amount), min(r.Amount), max(r.Amount) FROM Revenue r %1").arg(where)};
}

QString accountsOf(const char *catalog)
{
    return QStringLiteral("SELECT ID, Name FROM Account WHERE CatalogID = '%1' ORDER BY ID").arg(QLatin1String(catalog));
}

// Groups by the column it selects. For example, ("Expense", "Type", "WHERE Type > 0") sums each
// card's charges.
QString sumsBy(const char *table, const char *column, const QString &where)
{
    return QStringLiteral("SELECT %2, sum(Amount) FROM %1 %3 GROUP BY %2")
        .arg(QLatin1String(table), QLatin1String(column), where);
}

QString monthSumsBy(const char *table, const char *column, const QString &where, int year)
{
    // substr(Date, 6, 2) is the month of a yyyy-mm-dd date. GROUP BY 1, 2 groups by the selected
    // column and then the month, so the column "1" gives one row per month across all accounts,
    // and "Type > 0" splits each month into card and non-card.
    return QStringLiteral("SELECT %2, substr(Date, 6, 2), sum(Amount) FROM %1 WHERE %3 Date BETWEEN '%4-01-01' "
                          "AND '%4-12-31' GROUP BY 1, 2")
        .arg(QLatin1String(table), QLatin1String(column), where, QString::number(year));
}

// The dashboard sums each table by account over four ranges ending today.
QStringList dashboard(const QString &today)
{
    // Ranges start today, at the week's start, on the month's first day and on the year's first
    // day. dayOfWeek runs from 1 (Monday) to 7, so % 7 steps back to the latest Sunday: three days
    // on a Wednesday, none on a Sunday.
    const QDate day = QDate::fromString(today, Qt::ISODate);
    const QDate starts[] = {day, day.addDays(-(day.dayOfWeek() % 7)), QDate(day.year(), day.month(), 1),
                            QDate(day.year(), 1, 1)};
    // Budgets first, then two sums per range: nine statements in all.
    QStringList statements{QStringLiteral("SELECT ID, Name, Budget FROM Account WHERE Budget > 0")};
    for (const QDate &start : starts) {
        const QString range = QStringLiteral("WHERE Date BETWEEN '%1' AND '%2'").arg(start.toString(Qt::ISODate), today);
        statements << sumsBy("Expense", "AccountID", range) << sumsBy("Revenue", "AccountID", range);
    }
    return statements;
}

} // namespace

std::vector<Operation> TreeOperations(int year, const QString &today)
{
    // Ends in AND because monthSumsBy puts its own date range after the fragment.
    const QString cards = QStringLiteral("Type > 0 AND");
    const QString revenueTotal = QStringLiteral("SELECT sum(Amount) FROM Revenue");
    const QString expenseTotal = QStringLiteral("SELECT sum(Amount) FROM Expense");
    const QString cardTotal = QStringLiteral("SELECT sum(Amount) FROM Expense WHERE Type > 0");
    // SQLite 3.15 has no column list on a sub-select alias: name the columns inside.
    const auto pie = [](const char *column, const char *table, const QString &where) {
        // Sums per account key inside, then joins the names and sums again by name, so accounts
        // that share a name show as one slice.
        return QStringLiteral("SELECT Account.Name, sum(t.Total) FROM (SELECT %2 AS AccountID, sum(Amount) AS Total "
                              "FROM %1 %3 GROUP BY %2) AS t JOIN Account ON Account.ID = t.AccountID "
                              "GROUP BY Account.Name")
            .arg(QLatin1String(table), QLatin1String(column), where);
    };
    // The line chart's bound reads the expense date span, then per-day sums of both tables.
    return {
        {QStringLiteral("list: all revenues"), QStringLiteral("Revenue"), revenueRows({})},
        {QStringLiteral("list: all expenses"), QStringLiteral("Expense"), expenseRows({})},
        {QStringLiteral("list: all card charges"), QStringLiteral("Creditcard"), expenseRows(QStringLiteral("WHERE e.Type > 0"), true)},
        {QStringLiteral("list: one revenue account"), QStringLiteral("Revenue1"), revenueRows(QStringLiteral("WHERE r.AccountID = 1"))},
        {QStringLiteral("list: one expense account"), QStringLiteral("Expense9"), expenseRows(QStringLiteral("WHERE e.AccountID = 9"))},
        {QStringLiteral("list: one card"), QStringLiteral("Creditcard59"), expenseRows(QStringLiteral("WHERE e.Type = 59"), true)},
        {QStringLiteral("chart: summary bars"), QStringLiteral("RevenueExpenseBarChart"), {revenueTotal, expenseTotal, cardTotal}},
        {QStringLiteral("chart: revenue bars"), QStringLiteral("RevenueBarChart"), {accountsOf("Revenue"), sumsBy("Revenue", "AccountID", {})}},
        {QStringLiteral("chart: expense bars"), QStringLiteral("ExpenseBarChart"), {accountsOf("Expense"), sumsBy("Expense", "AccountID", {})}},
        {QStringLiteral("chart: card bars"), QStringLiteral("CreditcardBarChart"), {accountsOf("Creditcard"), sumsBy("Expense", "Type", QStringLiteral("WHERE Type > 0"))}},
        {QStringLiteral("chart: 12-month summary bars"), QStringLiteral("YearRevenueExpenseBarChart"),
         {monthSumsBy("Revenue", "1", {}, year), monthSumsBy("Expense", "Type > 0", {}, year)}},
        {QStringLiteral("chart: 12-month revenue bars"), QStringLiteral("YearRevenueBarChart"),
         {accountsOf("Revenue"), monthSumsBy("Revenue", "AccountID", {}, year)}},
        {QStringLiteral("chart: 12-month expense bars"), QStringLiteral("YearExpenseBarChart"),
         {accountsOf("Expense"), monthSumsBy("Expense", "AccountID", {}, year)}},
        {QStringLiteral("chart: 12-month card bars"), QStringLiteral("YearCreditcardBarChart"),
         {accountsOf("Creditcard"), monthSumsBy("Expense", "Type", cards, year)}},
        {QStringLiteral("chart: revenue pie"), QStringLiteral("RevenuePieChart"), {pie("AccountID", "Revenue", {})}},
        {QStringLiteral("chart: expense pie"), QStringLiteral("ExpensePieChart"), {pie("AccountID", "Expense", {})}},
        {QStringLiteral("chart: card pie"), QStringLiteral("CreditcardPieChart"), {pie("Type", "Expense", QStringLiteral("WHERE Type > 0"))}},
        {QStringLiteral("chart: 30-year line"), QStringLiteral("RevenueExpenseLineChart"),
         {QStringLiteral("SELECT (SELECT min(Date) FROM Expense), (SELECT max(Date) FROM Expense)"),
          sumsBy("Revenue", "Date", {}), sumsBy("Expense", "Date", {})}},
        {QStringLiteral("dashboard (Today)"), QStringLiteral("Today"), dashboard(today)},
    };
}
