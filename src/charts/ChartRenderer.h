#pragma once
// Turns one chart of the model into a Qt Charts chart.

#include "charts/ChartLegend.h"

#include <vector>

class Chart;
class QChart;
class QPainter;
class QRect;

// Where names go: in the chart (bar names under the bars, a pie's or a
// line chart's legend beside it), or into the one legend the chart pane
// shows under its charts; a grid of month charts then tells its bars apart
// by their colours alone.
enum class NamesDrawn { InChart, InPaneLegend };

// A new QChart (owned by the caller) that draws the chart.
QChart *BuildQChart(const Chart &chart, NamesDrawn names = NamesDrawn::InChart);

// What the legend of the chart names, in the colours the chart draws:
// its categories for bar and pie charts, its series for line charts.
std::vector<LegendEntry> LegendEntries(const Chart &chart);

// How many columns a grid of count charts gets when there is room: one
// chart fills the pane, twelve make four columns of three rows.
int GridColumns(int count);

// Draws the chart into the painter's rectangle, laid out at that size.
void PaintChart(const Chart &chart, QPainter &painter, const QRect &target);
