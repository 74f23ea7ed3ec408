#pragma once
// The caption above a chart.

#include "charts/ChartFont.h"

#include <QString>

struct ChartTitle {
    QString Caption;
    ChartFont Font{QString(), 10, false, QString()};
};
