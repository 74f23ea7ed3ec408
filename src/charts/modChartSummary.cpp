/*
 * Draws bar charts of revenue, expense, card charges and what remains: one chart from the whole
 * totals, or twelve charts for the months of ChartYear(). SummaryValues reads the three totals
 * through QueryValue and AmountOf and appends the remainder. AddBarChart then draws them against
 * the shared SummaryCategories. The year view calls ShareValueAxisMaximum once all twelve charts
 * are in the pane.
 */
#include "charts/BarChartRecipe.h"
#include "charts/ChartQueries.h"
#include "charts/ChartSpace.h"
#include "charts/modChart.h"

#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

namespace {

// The statements of one period, in the order the callers' brace lists must keep: revenue, expense,
// credit card.
struct SummaryStatements {
    QString revenue;
    QString expense;
    QString creditcard;
};

// The four summary bars. The card charges are already inside the expense
// total; they are shown for information and not subtracted again.
QVariantList SummaryValues(const SummaryStatements &statements, const QString &procedure)
{
    // Revenue 50000, expense 32000 and card 8000 give {50000, 32000, 8000, 18000}; the card amount
    // is not subtracted twice.
    const QString total = QStringLiteral("Total");
    const double revenue = AmountOf(QueryValue(statements.revenue, total, procedure,
                                               QStringLiteral("取得收入總計資料失敗！")));
    const double expense = AmountOf(QueryValue(statements.expense, total, procedure,
                                               QStringLiteral("取得支出總計資料失敗！")));
    const double creditcard = AmountOf(QueryValue(statements.creditcard, total, procedure,
                                                  QStringLiteral("取得信用卡總計資料失敗！")));
    // The order matches SummaryCategories entry by entry.
    return {revenue, expense, creditcard, revenue - expense};
}

const QVariantList SummaryCategories{QStringLiteral("收入"), QStringLiteral("支出 (含信用卡)"),
                                     QStringLiteral("信用卡"), QStringLiteral("剩下的錢")};

} // namespace

// Only empties the pane; nothing is queried.
void ClearChart(ChartSpace &chart)
{
    chart.Clear();
}

void BarChart_RevenueExpenseCreditcard(ChartSpace &chart)
{
    // Cleared first, so each call rebuilds the pane from freshly read totals.
    chart.Clear();
    const QVariantList values = SummaryValues({SqlRevenueTotal(), SqlExpenseTotal(), SqlCreditcardAllTotal()},
                                              QStringLiteral("BarChart_RevenueExpenseCreditcard()"));
    BarChartLook look;
    look.caption = QStringLiteral("收入/支出/信用卡長條圖");
    look.seriesName = QStringLiteral("支出");
    look.valueAxisFontName = QStringLiteral("arial");
    AddBarChart(chart, look, SummaryCategories, values);
}

void BarChart_YearRevenueExpenseCreditcard(ChartSpace &chart)
{
    chart.Clear();
    const QString year = ChartYear();
    // The month is passed as unpadded text, so m = 3 gives "3" to the month statements and the
    // caption "3月".
    for (int m = 1; m <= 12; ++m) {
        const QString month = QString::number(m);
        const QVariantList values = SummaryValues(
            {SqlRevenueMonthTotal(year, month), SqlExpenseMonthTotal(year, month),
             SqlCreditcardAllMonthTotal(year, month)},
            QStringLiteral("BarChart_YearRevenueExpenseCreditcard()"));
        BarChartLook look;
        look.caption = month + QStringLiteral("月");
        // The month charts use a smaller title and the monthChart look, unlike the single summary
        // chart.
        look.titleSize = 8;
        look.titleFontName = QStringLiteral("Arial");
        look.seriesName = QStringLiteral("支出");
        look.monthChart = true;
        AddBarChart(chart, look, SummaryCategories, values);
    }
    // Called after the loop, once all twelve month charts exist.
    ShareValueAxisMaximum(chart);
}
