#pragma once
// The layout of one small bar chart of a grid whose bars the pane's legend
// names (the twelve months): title, value axis with its tick texts, one bar
// per category in its account colour and the value labels that fit. A pure
// function of the chart and the size, so what the painter draws can be
// read back and checked.
//
// It places everything as the Qt Charts views of the single charts do:
// the same ticks and tick texts, bars 0.6 of their slot, labels above the
// bar end where they fit and the amount of every bar on hover.

#include "charts/ChartFrame.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class Chart;

struct MonthBar {
    QRectF box;
    QColor colour;
    QString hover;   // name and amount
};

// The frame (title, value axis, plot) and the category slots' tick marks
// come with ChartFrame.
struct MonthBarLayout : ChartFrame {
    std::vector<MonthBar> bars;
    // One per bar, in bar order; those without room (or text) are not
    // shown.
    std::vector<ChartText> labels;
    QFont labelFont;
    QColor labelColour;
};

MonthBarLayout LayOutMonthBars(const Chart &chart, QSizeF size);
