#pragma once
// One series of a chart: its name, one value per category and its data-label
// sets.

#include "charts/ChartDataLabels.h"

#include <QString>
#include <QVariantList>
#include <vector>

class ChartSeries
{
public:
    QString Name;
    // As handed over: a null entry stays null and is drawn as 0.
    QVariantList Values;
    std::vector<ChartDataLabels> DataLabelsCollection;

    // Only chDimValues is meaningful for a series; other dimensions are
    // ignored.
    void SetData(int dimension, int source, const QVariantList &data);

    // Adds a label set and returns it (the first one is item 0).
    ChartDataLabels &AddDataLabels();

    // Value i as a number: null, missing or unreadable entries are 0.
    double NumberAt(int index) const;
};
