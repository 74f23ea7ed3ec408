/*
 * Builds one budget row per budgeted account: CollectBudgetRows walks the accounts, periodAmount
 * runs the period's total statement for each, and MakeBudgetRow scales the monthly budget to the
 * page's period and divides. Rounding to whole numbers happens before scaling for today, week and
 * year; periodShare scales the unrounded budget only when that rounded period budget is 0.
 */
#include "dashboard/BudgetRows.h"

#include "dashboard/BudgetFormat.h"
#include "data/Clock.h"
#include "data/DisplayPeriod.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"

namespace {

// The period's share of a month, before the whole-number rules.
double periodShare(DashboardPage page, const QDate &today)
{
    switch (page) {
    // With monthly budget 10 in a 30-day month, today's budget 10 / 30 rounds to 0, so the divisor
    // becomes 10 × 1/30 instead.
    case DashboardPage::Today: return 1.0 / GetDaysOfMonth(today);
    case DashboardPage::ThisWeek: return 7.0 / GetDaysOfMonth(today);
    case DashboardPage::ThisMonth: return 1.0;
    case DashboardPage::ThisYear: return 12.0;
    }
    return 1.0;
}

double periodBudget(DashboardPage page, double monthlyBudget, const QDate &today)
{
    switch (page) {
    case DashboardPage::Today:
        // The budget is rounded before dividing: 1000.4 in a 31-day month gives 1000 / 31, about
        // 32.26.
        return static_cast<double>(NearestWhole(monthlyBudget)) / GetDaysOfMonth(today);
    case DashboardPage::ThisWeek:
        return static_cast<double>(NearestWhole(monthlyBudget)) / GetDaysOfMonth(today) * 7;
    case DashboardPage::ThisMonth:
        return monthlyBudget;
    case DashboardPage::ThisYear:
        // A monthly budget of 99.6 gives 100 × 12 = 1200.
        return static_cast<double>(NearestWhole(monthlyBudget) * 12);
    }
    return monthlyBudget;
}

QString totalStatement(DashboardPage page, const QString &catalog, const QString &id, const QDate &today)
{
    const QString day = SlashDay(today);
    // Only the week's statement is built without today's date.
    switch (page) {
    case DashboardPage::Today: return SqlBudgetDayTotal(day, catalog, id);
    case DashboardPage::ThisWeek: return SqlBudgetWeekTotal(catalog, id);
    case DashboardPage::ThisMonth: return SqlBudgetMonthTotal(day, catalog, id);
    case DashboardPage::ThisYear: return SqlBudgetYearTotal(day, catalog, id);
    }
    return {};
}

double periodAmount(DashboardPage page, const QString &catalog, const QString &id, const QDate &today)
{
    RecordSet total;
    double amount = 0;
    // All four statements name their total MonthTotal; a failed statement or an empty result
    // leaves the amount at 0, and Close runs either way.
    if (RunSQL(totalStatement(page, catalog, id, today), total) && !total.AtEOF())
        amount = total.Fields(QStringLiteral("MonthTotal")).Value.toDouble();
    total.Close();
    return amount;
}

} // namespace

BudgetRow MakeBudgetRow(DashboardPage page, const QString &name, const QString &catalog,
                        double monthlyBudget, double amount, const QDate &today)
{
    BudgetRow row;
    row.name = name;
    row.catalog = catalog;
    row.amount = amount;
    row.budget = periodBudget(page, monthlyBudget, today);
    // A booked 850.4 against a month budget of 1000 gives 850 / 1000 = 0.85, a warning mark.
    const long long wholeBudget = NearestWhole(row.budget);
    const double divisor = wholeBudget != 0 ? static_cast<double>(wholeBudget)
                                            : monthlyBudget * periodShare(page, today);
    // The divisor is 0 only when the monthly budget itself is 0; the ratio is then 0.
    row.ratio = divisor != 0 ? static_cast<double>(NearestWhole(amount)) / divisor : 0.0;
    return row;
}

std::vector<BudgetRow> CollectBudgetRows(DashboardPage page)
{
    const QDate today = Today();
    std::vector<BudgetRow> rows;
    RecordSet accounts;
    RunSQL(SqlAccountsWithBudget(), accounts);
    // One row per account returned, in the order the statement gives them.
    for (; !accounts.AtEOF(); accounts.MoveNext()) {
        const QString catalog = accounts.Fields(QStringLiteral("CatalogID")).Value.toString();
        const QString id = accounts.Fields(QStringLiteral("ID")).Value.toString();
        rows.push_back(MakeBudgetRow(page, accounts.Fields(QStringLiteral("Name")).Value.toString(), catalog,
                                     accounts.Fields(QStringLiteral("Budget")).Value.toDouble(),
                                     periodAmount(page, catalog, id, today), today));
    }
    accounts.Close();
    return rows;
}
