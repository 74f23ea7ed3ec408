/*
 * Holds a series' raw values and reads each back as a number, 0 when missing or unreadable.
 */
#include "charts/ChartSeries.h"

void ChartSeries::SetData(int dimension, int /*source*/, const QVariantList &data)
{
    if (dimension == chDimValues)
        Values = data;
}

ChartDataLabels &ChartSeries::AddDataLabels()
{
    DataLabelsCollection.emplace_back();
    // A later AddDataLabels may reallocate, ending this reference.
    return DataLabelsCollection.back();
}

double ChartSeries::NumberAt(int index) const
{
    if (index < 0 || index >= Values.size())
        return 0;
    bool ok = false;
    const double number = Values.at(index).toDouble(&ok);
    return ok ? number : 0;
}
