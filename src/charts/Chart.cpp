/*
 * Implements the chart model. SetData fills the series names, the categories and series 0's
 * values. Axes live in a map keyed by position and are made on demand. The value-axis maximum in
 * force is the written one, or else NiceMaximum of the largest extreme that Extreme finds across
 * the categories.
 */
#include "charts/Chart.h"

#include "charts/ChartScale.h"

#include <algorithm>

void Chart::SetData(int dimension, int /*source*/, const QVariantList &data)
{
    switch (dimension) {
    case chDimSeriesNames:
        // Clearing drops earlier series together with their values and labels, so the names must
        // be set before chDimValues, which is ignored while there is no series.
        SeriesCollection.clear();
        for (const QVariant &name : data) {
            SeriesCollection.emplace_back();
            SeriesCollection.back().Name = name.toString();
        }
        break;
    case chDimCategories:
        Categories = data;
        break;
    case chDimValues:
        if (!SeriesCollection.empty())
            SeriesCollection.front().Values = data;
        break;
    default:
        break;
    }
}

ChartAxis &Chart::Axes(int position)
{
    // The map's operator[] makes a default axis on first use, so even reading through Axes adds
    // one; const callers use FindAxis, which gives null instead.
    return axes_[position];
}

const ChartAxis *Chart::FindAxis(int position) const
{
    const auto found = axes_.find(position);
    return found == axes_.end() ? nullptr : &found->second;
}

double Chart::ValueAxisMaximum() const
{
    if (const ChartAxis *axis = FindAxis(chAxisPositionLeft); axis && axis->Maximum)
        return *axis->Maximum;
    return NiceMaximum(DataMaximum());
}

void Chart::SetValueAxisMaximum(double maximum)
{
    Axes(chAxisPositionLeft).Maximum = maximum;
}

namespace {

// Stacked columns add up per category; lines and pies are compared per
// point, so their extremes are those of the single values.
template <typename Pick>
double Extreme(const Chart &chart, Pick pick)
{
    // Starting from 0 keeps the maximum at 0 or above and the minimum at 0 or below: values all 5
    // give a minimum of 0.
    double result = 0;
    const int count = static_cast<int>(chart.Categories.size());
    // Only indices within the categories are visited. For stacked columns, series values 3 and 4
    // in one category add up to a stack of 7, which is then compared.
    for (int i = 0; i < count; ++i) {
        double stack = 0;
        for (const ChartSeries &series : chart.SeriesCollection) {
            if (chart.Type == chChartTypeColumnStacked)
                stack += series.NumberAt(i);
            else
                result = pick(result, series.NumberAt(i));
        }
        if (chart.Type == chChartTypeColumnStacked)
            result = pick(result, stack);
    }
    return result;
}

} // namespace

double Chart::DataMaximum() const
{
    return Extreme(*this, [](double a, double b) { return std::max(a, b); });
}

double Chart::DataMinimum() const
{
    return Extreme(*this, [](double a, double b) { return std::min(a, b); });
}
