#pragma once
// The layout of a line chart over consecutive days (the revenue and
// expense curve): the frame with its value axis, one line per series in
// its colour, markers where the days are far enough apart, the dates under
// the plot and the value labels that find room. A pure function of the
// chart and the size, so what the painter draws can be read back.
//
// It decides as the Qt Charts line views do: points in the middle of their
// day's slot, markers that shrink with the room, dates at whole years,
// months or days as the width allows, and labels placed around their
// points, amounts before zeros, for both lines together.

#include "charts/ChartFrame.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <vector>

// The pen width the lines are drawn with: the one Qt Charts leaves a line
// it was given a colour for, a little under a pixel.
constexpr double DayLineWidth = 0.93247536;

struct DayLine {
    QPolygonF points;   // one per day
    // The line as drawn. Where days are a pixel or more apart, a stroke
    // from each point to the next; where several share a pixel column, the
    // strokes through them fill that column from the lowest to the highest
    // (and to the point before), so the column is drawn as one bar.
    std::vector<QLineF> strokes;
    std::vector<QRectF> columns;
    QColor colour;
    QFont labelFont;
    QColor labelColour;
};

// A value label of a point: its series and day beside the text.
struct DayLabel {
    ChartText text;
    int series = 0;
    int day = 0;
};

struct DayLineLayout : ChartFrame {
    std::vector<DayLine> lines;
    // Markers, a round dot one and a half line widths across each way, go
    // where the days are too close for them.
    double markerRadius = 1.5 * DayLineWidth;
    bool markersShown = false;
    // Dates under the plot with their tick marks.
    std::vector<ChartText> dayTexts;
    QFont dayFont;
    std::vector<QLineF> dayTicks;
    // Every label that has a text, in series and day order; those without
    // room are not shown.
    std::vector<DayLabel> labels;
};

DayLineLayout LayOutDayLines(const Chart &chart, QSizeF size);
