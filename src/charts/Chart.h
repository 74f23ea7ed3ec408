#pragma once
// One chart of the chart space: a plain model that the chart procedures fill
// and the chart space draws. Nothing here touches the screen, so a test can
// read back exactly what a procedure set.

#include "charts/ChartAxis.h"
#include "charts/ChartConstants.h"
#include "charts/ChartSeries.h"
#include "charts/ChartTitle.h"

#include <QVariantList>
#include <map>
#include <vector>

class Chart
{
public:
    bool HasTitle = false;
    ChartTitle Title;
    bool HasLegend = false;
    int Type = chChartTypeColumnStacked;
    QVariantList Categories;   // null entries stay null (a nameless slice)
    std::vector<ChartSeries> SeriesCollection;

    // chDimSeriesNames makes one series per name (replacing any earlier
    // series), chDimCategories sets the categories, chDimValues the values
    // of series 0. The source is always chDataLiteral.
    void SetData(int dimension, int source, const QVariantList &data);

    // The axis at a position (chAxisPositionLeft, chAxisPositionBottom),
    // made on first use.
    ChartAxis &Axes(int position);
    const ChartAxis *FindAxis(int position) const;

    // The value-axis maximum in force: the written one, else the automatic
    // one chosen from the data (see ChartScale.h).
    double ValueAxisMaximum() const;
    void SetValueAxisMaximum(double maximum);

    // Largest and smallest stack total over the categories (0 when there
    // is no data), which the automatic scale is chosen from.
    double DataMaximum() const;
    double DataMinimum() const;

private:
    std::map<int, ChartAxis> axes_;
};
