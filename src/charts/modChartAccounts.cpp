/*
 * Draws bar charts of per-account totals for the expense, revenue and card catalogs. An
 * AccountChartKind holds what differs between catalogs: statements, captions, separators, messages
 * and procedure names. DrawPeriodChart builds one chart over the display period. DrawYearCharts
 * builds twelve month charts for the chart year and then has them share one value-axis maximum so
 * the months compare. Both gather their data through CollectAccountTotals, which lists the
 * catalog's accounts and runs one total statement per account.
 */
#include "charts/BarChartRecipe.h"
#include "charts/ChartQueries.h"
#include "charts/ChartSpace.h"
#include "charts/modChart.h"

#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

#include <functional>

namespace {

// What the expense, revenue and card account charts differ in.
struct AccountChartKind {
    QString catalog;
    // Builds the period's total statement for one account id.
    QString (*periodTotal)(const QString &accountID);
    // Builds the statement for one account's total in a given year and month.
    QString (*monthTotal)(const QString &year, const QString &month, const QString &accountID);
    QString title;
    // Whether each month chart gets a title; the card kind turns it off.
    bool monthTitles;
    QString seriesName;
    QString separator;
    // Failure messages for listing the accounts and for one account's total.
    QString listMessage;
    QString totalMessage;
    // Procedure names under which failures are reported.
    QString periodProcedure;
    QString yearProcedure;
};

const AccountChartKind ExpenseKind{
    QStringLiteral("Expense"), SqlExpenseAccountTotal, SqlExpenseAccountMonthTotal,
    QStringLiteral("支出長條圖"), true, QStringLiteral("支出"), QStringLiteral("-"),
    QStringLiteral("取得所有支出帳戶資料失敗！"), QStringLiteral("取得帳戶總計失敗！"),
    QStringLiteral("BarChart_Expense()"), QStringLiteral("BarChart_YearExpense()")};

const AccountChartKind RevenueKind{
    QStringLiteral("Revenue"), SqlRevenueAccountTotal, SqlRevenueAccountMonthTotal,
    QStringLiteral("收入長條圖"), true, QStringLiteral("收入"), QStringLiteral(" - "),
    QStringLiteral("取得所有收入帳戶資料失敗！"), QStringLiteral("取得收入帳戶總計失敗！"),
    QStringLiteral("BarChart_Revenue()"), QStringLiteral("BarChart_YearRevenue()")};

const AccountChartKind CreditcardKind{
    QStringLiteral("Creditcard"), SqlCreditcardTotal, SqlCreditcardMonthTotal,
    QStringLiteral("信用卡長條圖"), false, QStringLiteral("信用卡"), QStringLiteral(" - "),
    QStringLiteral("取得所有信用卡帳戶資料失敗！"), QStringLiteral("取得信用卡帳戶總計失敗！"),
    QStringLiteral("BarChart_Creditcard()"), QStringLiteral("BarChart_YearCreditcard()")};

// One entry per account of the catalog, in account order, including those
// without transactions (their total is 0).
void CollectAccountTotals(const AccountChartKind &kind, const QString &procedure,
                          const std::function<QString(const QString &)> &totalStatement,
                          QVariantList &categories, QVariantList &values)
{
    RecordSet accounts;
    // A failed listing is reported, and the loop then runs over whatever count the record set
    // gives.
    if (!RunSQL(SqlAccountsByCatalog(kind.catalog), accounts))
        ReportChartFailure(procedure, kind.listMessage);
    const int count = accounts.RecordCount();
    for (int i = 0; i < count; ++i) {
        // Fields are read from the current record. MoveNext is called only before the end, so the
        // loop is bounded by RecordCount.
        const QString id = accounts.Fields(QStringLiteral("Id")).Value.toString();
        const QVariant total = QueryValue(totalStatement(id), QStringLiteral("Total"), procedure,
                                          kind.totalMessage);
        categories << accounts.Fields(QStringLiteral("Name")).Value;
        values << AmountOf(total);
        if (!accounts.AtEOF())
            accounts.MoveNext();
    }
    accounts.Close();
}

void DrawPeriodChart(ChartSpace &chart, const AccountChartKind &kind)
{
    chart.Clear();
    QVariantList categories;
    QVariantList values;
    CollectAccountTotals(kind, kind.periodProcedure, kind.periodTotal, categories, values);
    BarChartLook look;
    look.caption = kind.title;
    look.seriesName = kind.seriesName;
    look.separator = kind.separator;
    AddBarChart(chart, look, categories, values);
}

void DrawYearCharts(ChartSpace &chart, const AccountChartKind &kind)
{
    chart.Clear();
    const QString year = ChartYear();
    // Each month repeats the whole listing. With 10 accounts, that is 12 listing statements plus
    // 120 total statements.
    for (int m = 1; m <= 12; ++m) {
        const QString month = QString::number(m);
        QVariantList categories;
        QVariantList values;
        CollectAccountTotals(kind, kind.yearProcedure,
                             [&](const QString &id) { return kind.monthTotal(year, month, id); },
                             categories, values);
        BarChartLook look;
        look.hasTitle = kind.monthTitles;
        look.caption = month + QStringLiteral("月");
        look.titleSize = 8;
        look.titleFontName = QStringLiteral("Arial");
        look.seriesName = kind.seriesName;
        look.separator = kind.separator;
        look.monthChart = true;
        AddBarChart(chart, look, categories, values);
    }
    // This runs once all twelve charts exist, so the shared maximum covers every month.
    ShareValueAxisMaximum(chart);
}

} // namespace

// Each public procedure is just a catalog kind paired with the period or the year layout.
void BarChart_Expense(ChartSpace &chart) { DrawPeriodChart(chart, ExpenseKind); }
void BarChart_Revenue(ChartSpace &chart) { DrawPeriodChart(chart, RevenueKind); }
void BarChart_Creditcard(ChartSpace &chart) { DrawPeriodChart(chart, CreditcardKind); }
void BarChart_YearExpense(ChartSpace &chart) { DrawYearCharts(chart, ExpenseKind); }
void BarChart_YearRevenue(ChartSpace &chart) { DrawYearCharts(chart, RevenueKind); }
void BarChart_YearCreditcard(ChartSpace &chart) { DrawYearCharts(chart, CreditcardKind); }
