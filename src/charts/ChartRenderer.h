#pragma once
// Turns one chart of the model into a Qt Charts chart.

#include <QSize>

class Chart;
class QWidget;


class QChart;

// A new QChart (owned by the caller) that draws the chart.
QChart *BuildQChart(const Chart &chart);

// How many columns a grid of count charts gets: one chart fills the pane,
// twelve make four columns of three rows.
int GridColumns(int count);
