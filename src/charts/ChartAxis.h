#pragma once
// One axis of a chart. The value axis maximum is automatic until it is
// written; the chart answers the value in force (Chart::ValueAxisMaximum).

#include "charts/ChartFont.h"

#include <QString>
#include <optional>

struct ChartAxis {
    QString NumberFormat;   // "#,##0" on value axes, "yyyy/mm/dd" on day axes
    ChartFont Font;
    std::optional<double> Maximum;   // written maximum; none while automatic
    bool HasMajorGridlines = true;
    // Category axes: draw every n-th label and tick only; 0 thins them
    // automatically so long ranges stay readable.
    int TickLabelSpacing = 0;
    int TickMarkSpacing = 0;
};
