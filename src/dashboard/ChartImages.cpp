#include "dashboard/ChartImages.h"

#include "core/ShowError.h"
#include "charts/BarChartRecipe.h"
#include "charts/ChartSpace.h"
#include "data/Clock.h"
#include "data/DisplayPeriod.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

namespace {

struct ChartImage {
    DashboardPage page;
    ChartImageKind kind;
    const char *procedure;
    QString (*statement)();
    QString failure;
};

// The day statements are the only ones given a date; the others read the
// clock themselves.
QString dayRevenue() { return SqlDayRevenueByAccount(SlashDay(Today())); }
QString dayExpense() { return SqlDayExpenseByAccount(SlashDay(Today())); }

const ChartImage kImages[] = {
    {DashboardPage::Today, ChartImageKind::Revenue, "ExportTodayRevenueBarChart()", dayRevenue,
     QStringLiteral("取得收入帳戶總計失敗！")},
    {DashboardPage::ThisWeek, ChartImageKind::Revenue, "ExportThisWeekRevenueBarChart()", SqlThisWeekRevenueByAccount,
     QStringLiteral("取得本週收入帳戶總計失敗！")},
    {DashboardPage::ThisMonth, ChartImageKind::Revenue, "ExportThisMonthRevenueBarChart()",
     SqlThisMonthRevenueByAccount, QStringLiteral("取得本月收入帳戶總計失敗！")},
    {DashboardPage::ThisYear, ChartImageKind::Revenue, "ExportThisYearRevenueBarChart()", SqlThisYearRevenueByAccount,
     QStringLiteral("取得今年收入帳戶總計失敗！")},
    {DashboardPage::Today, ChartImageKind::Expense, "ExportTodayExpenseBarChart()", dayExpense,
     QStringLiteral("取得支出帳戶總計失敗！")},
    {DashboardPage::ThisWeek, ChartImageKind::Expense, "ExportThisWeekExpenseBarChart()", SqlThisWeekExpenseByAccount,
     QStringLiteral("取得本週支出帳戶總計失敗！")},
    {DashboardPage::ThisMonth, ChartImageKind::Expense, "ExportThisMonthExpenseBarChart()",
     SqlThisMonthExpenseByAccount, QStringLiteral("取得本月支出帳戶總計失敗！")},
    {DashboardPage::ThisYear, ChartImageKind::Expense, "ExportThisYearExpenseBarChart()", SqlThisYearExpenseByAccount,
     QStringLiteral("取得今年支出帳戶總計失敗！")},
};

const ChartImage &imageOf(DashboardPage page, ChartImageKind kind)
{
    for (const ChartImage &image : kImages) {
        if (image.page == page && image.kind == kind)
            return image;
    }
    return kImages[0];
}

} // namespace

bool ExportDashboardChart(ChartSpace &space, DashboardPage page, ChartImageKind kind, QString &error)
{
    const ChartImage &image = imageOf(page, kind);
    QVariantList categories;
    QVariantList values;
    RecordSet totals;
    if (!RunSQL(image.statement(), totals))
        ShowError(QLatin1String(image.procedure), QStringLiteral("modToday"), AppErrorNumber, image.failure);
    for (; !totals.AtEOF(); totals.MoveNext()) {
        categories << totals.Fields(QStringLiteral("Name")).Value;
        values << totals.Fields(QStringLiteral("Total")).Value;
    }
    totals.Close();

    // Cleared only now, after the query, unlike the display-period charts.
    space.Clear();
    BarChartLook look;
    look.hasTitle = false;
    look.seriesName = kind == ChartImageKind::Revenue ? QStringLiteral("收入") : QStringLiteral("支出");
    look.separator = QStringLiteral(" - ");
    AddBarChart(space, look, categories, values);

    const PageInfo &info = PageInfoOf(page);
    const QString file = TodayFolder() + QLatin1Char('/')
        + (kind == ChartImageKind::Revenue ? info.revenueImage : info.expenseImage);
    return space.ExportPicture(file, QStringLiteral("gif"), 300, 150, &error);
}
