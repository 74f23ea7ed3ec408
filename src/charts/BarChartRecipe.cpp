/*
 * Builds one stacked column chart from a BarChartLook: an optional title, one series named by the
 * look, the categories and values when there are any, data labels above the bars, and a value axis
 * styled according to the kind of chart.
 */
#include "charts/BarChartRecipe.h"

#include "charts/ChartSpace.h"

Chart &AddBarChart(ChartSpace &space, const BarChartLook &look,
                   const QVariantList &categories, const QVariantList &values)
{
    Chart &chart = space.AddChart();
    chart.HasTitle = look.hasTitle;
    if (look.hasTitle) {
        chart.Title.Caption = look.caption;
        chart.Title.Font.Size = look.titleSize;
        if (!look.titleFontName.isEmpty())
            chart.Title.Font.Name = look.titleFontName;
    }
    chart.HasLegend = false;
    chart.Type = chChartTypeColumnStacked;
    // Setting the series names first makes exactly one series, so SeriesCollection[0] exists below
    // for both the values and the labels.
    chart.SetData(chDimSeriesNames, chDataLiteral, {look.seriesName});
    // Without categories, any values passed in are skipped as well.
    if (!categories.isEmpty()) {
        chart.SetData(chDimCategories, chDataLiteral, categories);
        chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, values);
    }

    ChartDataLabels &labels = chart.SeriesCollection[0].AddDataLabels();
    labels.NumberFormat = QStringLiteral("#,##0");
    labels.Separator = look.separator;
    labels.Font.Name = QStringLiteral("Arial");
    labels.Font.Size = 10;
    labels.HasCategoryName = false;
    labels.HasPercentage = look.hasPercentage;
    labels.HasValue = true;
    labels.Position = chLabelPositionOutsideEnd;

    ChartAxis &valueAxis = chart.Axes(chAxisPositionLeft);
    // Month charts only lose their gridlines and keep the axis's default format and font.
    if (look.monthChart) {
        valueAxis.HasMajorGridlines = false;
    } else {
        valueAxis.NumberFormat = QStringLiteral("#,##0");
        valueAxis.Font.Name = look.valueAxisFontName;
        valueAxis.Font.Size = 9;
    }
    return chart;
}
