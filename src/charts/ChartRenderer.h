#pragma once
// Turns one chart of the model into a Qt Charts chart.

class Chart;
class QChart;
class QPainter;
class QRect;

// A new QChart (owned by the caller) that draws the chart.
QChart *BuildQChart(const Chart &chart);

// How many columns a grid of count charts gets: one chart fills the pane,
// twelve make four columns of three rows.
int GridColumns(int count);

// Draws the chart into the painter's rectangle, laid out at that size.
void PaintChart(const Chart &chart, QPainter &painter, const QRect &target);
