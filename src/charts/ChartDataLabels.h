#pragma once
// One set of data labels of a series: what each label says and where it
// sits. The parts that are switched on are joined with Separator in the
// order category name, value, percentage.

#include "charts/ChartConstants.h"
#include "charts/ChartFont.h"

#include <QString>

struct ChartDataLabels {
    QString NumberFormat;   // "#,##0", "0" or empty for the plain number
    QString Separator;
    ChartFont Font{QString(), 10, false, QString()};
    bool HasValue = true;
    bool HasCategoryName = false;
    bool HasPercentage = false;
    int Position = chLabelPositionAutomatic;
};
