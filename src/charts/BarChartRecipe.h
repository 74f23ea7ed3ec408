#pragma once
// The one way every bar chart is put together: a titled or untitled stacked
// column chart with one series, value labels above the bars and a "#,##0"
// value axis. The chart procedures and the dashboard images differ only in
// the look below and in their data.

#include <QString>
#include <QVariantList>

class Chart;
class ChartSpace;

struct BarChartLook {
    bool hasTitle = true;
    QString caption;
    double titleSize = 10;
    QString titleFontName;          // empty: not set
    QString seriesName;
    QString separator = QStringLiteral("-");
    bool hasPercentage = false;     // the dashboard images switch it off explicitly
    // Display-period charts and dashboard images format the value axis;
    // the small month charts leave it alone and drop its gridlines.
    bool monthChart = false;
    QString valueAxisFontName = QStringLiteral("Arial");
};

// Adds a chart to the space and builds it. With no category the categories
// and values are not set and the chart stays empty but for its title.
Chart &AddBarChart(ChartSpace &space, const BarChartLook &look,
                   const QVariantList &categories, const QVariantList &values);
