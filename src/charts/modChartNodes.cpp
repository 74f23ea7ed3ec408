/*
 * Maps navigation node keys to chart procedures. The line chart key is checked first, because that
 * chart takes the whole set of panes. The remaining keys are looked up in a fixed table by exact
 * match, and the first entry that matches draws into the chart space.
 */
#include "charts/modChart.h"

#include "ui/panes/MainPanes.h"

namespace {

struct ChartNode {
    const char *key;
    void (*draw)(ChartSpace &);
};

// The line chart needs the whole window (for the waiting page) and is
// handled apart.
const ChartNode ChartNodes[] = {
    {"RevenueExpenseBarChart", BarChart_RevenueExpenseCreditcard},
    {"YearRevenueExpenseBarChart", BarChart_YearRevenueExpenseCreditcard},
    {"RevenueExpensePieChart", ClearChart},
    {"ExpenseBarChart", BarChart_Expense},
    {"RevenueBarChart", BarChart_Revenue},
    {"CreditcardBarChart", BarChart_Creditcard},
    {"YearExpenseBarChart", BarChart_YearExpense},
    {"YearRevenueBarChart", BarChart_YearRevenue},
    {"YearCreditcardBarChart", BarChart_YearCreditcard},
    {"ExpensePieChart", PieChart_Expense},
    {"RevenuePieChart", PieChart_Revenue},
    {"CreditcardPieChart", PieChart_Creditcard},
};

} // namespace

bool DrawChartForNode(const QString &key, const MainPanes &panes)
{
    // Without a chart space, even a known key returns false and nothing is drawn.
    if (!panes.chartSpace)
        return false;
    if (key == QLatin1String("RevenueExpenseLineChart")) {
        LineChart_RevenueExpenseCreditcard(panes);
        return true;
    }
    // The table is searched in order, so a key listed twice would only ever reach its first entry.
    for (const ChartNode &node : ChartNodes) {
        if (key == QLatin1String(node.key)) {
            node.draw(*panes.chartSpace);
            return true;
        }
    }
    return false;
}
