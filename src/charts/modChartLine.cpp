#include "charts/ChartQueries.h"
#include "charts/ChartSpace.h"
#include "charts/modChart.h"

#include "dashboard/modBusy.h"
#include "data/DisplayPeriod.h"
#include "data/ReadScope.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "ui/panes/MainPanes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <optional>

namespace {

const QString Procedure = QStringLiteral("LineChart_RevenueExpenseCreditcard()");

void SetUpLabels(ChartSeries &series, const QString &colour)
{
    ChartDataLabels &labels = series.AddDataLabels();
    labels.NumberFormat = QStringLiteral("#,##0");
    labels.Separator = QStringLiteral(" - ");
    labels.Font.Name = QStringLiteral("Arial");
    labels.Font.Size = 10;
    labels.Font.Bold = false;
    labels.Font.Color = colour;
    labels.HasCategoryName = false;
    labels.HasValue = true;
}

} // namespace

void LineChart_RevenueExpenseCreditcard(const MainPanes &panes)
{
    if (!panes.chartSpace)
        return;
    ShowWaiting(panes, true);

    QDate first;
    QDate last;
    GetMaxMinDate(first, last);
    // A range stored end before start, a period without dates or one wholly
    // outside the days a book may hold has no day: the loop does not run and
    // the chart is drawn without points. Any other span is at most those
    // three hundred years, however far the book's rows lie.
    const qint64 lastDay = first.isValid() && last.isValid() ? first.daysTo(last) : -1;

    QVariantList days;
    QVariantList revenues;
    QVariantList expenses;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    std::optional<ReadScope> reading;
    for (qint64 d = 0; d <= lastDay; ++d) {
        // Two statements per day can take a while on a long range; the
        // window keeps painting meanwhile, a few times a second rather than
        // once per day. The days between are read under one lock.
        if (d == 0 || sinceEvents.elapsed() >= 50) {
            reading.reset();
            QCoreApplication::processEvents();
            sinceEvents.restart();
            reading.emplace();
        }
        const QString day = SlashDay(first.addDays(d));
        days << day;
        revenues << AmountOf(QueryValue(SqlDayRevenueTotal(day), QStringLiteral("TodayTotalRevenue"),
                                        Procedure, QStringLiteral("取得當天收入失敗！")));
        expenses << AmountOf(QueryValue(SqlDayExpenseTotal(day), QStringLiteral("TodayTotalExpense"),
                                        Procedure, QStringLiteral("取得當天支出失敗！")));
    }
    reading.reset();

    ChartSpace &space = *panes.chartSpace;
    space.Clear();
    Chart &chart = space.AddChart();
    chart.HasTitle = true;
    chart.Title.Caption = QStringLiteral("收入/支出曲線圖");
    chart.Title.Font.Size = 10;
    chart.HasLegend = true;
    chart.Type = chChartTypeLineMarkers;
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("收入"), QStringLiteral("支出")});
    chart.SetData(chDimCategories, chDataLiteral, days);
    chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, revenues);
    chart.SeriesCollection[1].SetData(chDimValues, chDataLiteral, expenses);
    SetUpLabels(chart.SeriesCollection[0], QStringLiteral("blue"));
    SetUpLabels(chart.SeriesCollection[1], QStringLiteral("purple"));

    ChartAxis &values = chart.Axes(chAxisPositionLeft);
    values.NumberFormat = QStringLiteral("#,##0");
    values.Font.Name = QStringLiteral("Arial");
    values.Font.Size = 9;
    // Label spacing stays automatic: the pane thins the dates of long
    // ranges to about a dozen.
    ChartAxis &dayAxis = chart.Axes(chAxisPositionBottom);
    dayAxis.NumberFormat = QStringLiteral("yyyy/mm/dd");
    dayAxis.Font.Size = 9;
    dayAxis.Font.Name = QStringLiteral("Arial");

    ShowWaiting(panes, false);
}
