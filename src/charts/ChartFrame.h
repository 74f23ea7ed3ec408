#pragma once
// What the painted charts share around their plot: the title, the value
// axis with the texts that keep their place and its tick marks, and the
// plot itself, placed as the Qt Charts views place them. A pure function of
// the chart and the size; the painters draw it with PaintChartFrame().

#include "charts/ChartLabelPlacement.h"
#include "charts/ChartScale.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class Chart;
class QPainter;

// The greys of the Qt Charts views beside these: axis lines and ticks, and
// the title and tick texts.
inline const QColor AxisColour(0xd6, 0xd6, 0xd6);
inline const QColor AxisTextColour(0x40, 0x40, 0x44);

struct ChartFrame {
    QRectF area;
    QRectF plot;
    AxisTicks ticks;
    QString title;   // empty for an untitled chart
    QRectF titleBox;
    QFont titleFont;
    // Value-axis texts beside the plot, and the tick marks of the value
    // axis (and of whatever the chart marks under its plot).
    std::vector<ChartText> tickTexts;
    QFont tickFont;
    std::vector<QLineF> tickMarks;
    // The y of every value-axis text kept, where the chart draws gridlines.
    std::vector<double> gridlines;

    // The y of a value in the plot.
    double YOf(double value) const;
};

// The frame with bottomRoom pixels under the plot for what the chart
// writes there.
ChartFrame LayOutChartFrame(const Chart &chart, QSizeF size, double bottomRoom);

// Title, value-axis texts, the axis lines and the tick marks.
void PaintChartFrame(QPainter &painter, const ChartFrame &frame);
