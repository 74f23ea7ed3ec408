#pragma once
// A book that is hard to draw: long, short and markup-like account names,
// a dozen expense accounts with thin and zero shares, an amount near the
// 32-bit limit and a month whose remainder is negative. The chart space is
// shown at the pane sizes a user meets, so every chart can be drawn and its
// layout read back.

#include "ChartBook.h"

#include <QSize>
#include <QWidget>

class DayLineChart;
class MonthBarChart;
class QChartView;

class ReadabilityBook : public ChartBook
{
protected:
    void SetUp() override;

    // Draws the chart of a node key and lays the pane out at size.
    void Draw(const char *key, QSize paneSize);
    QList<QChartView *> Views() const;
    // The small charts of a month grid, drawn without Qt Charts.
    QList<MonthBarChart *> MonthViews() const;
    // The line chart over days, drawn without Qt Charts.
    QList<DayLineChart *> LineViews() const;

    // The chart pane of the default window, of the smallest window the
    // frame allows and of a 1280 x 800 window.
    struct PaneSize {
        const char *name;
        QSize size;
    };
    static const PaneSize PaneSizes[3];

    // The thirteen node keys.
    static const char *const NodeKeys[13];

    QWidget tree;
};
