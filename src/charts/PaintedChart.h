#pragma once
// What the charts painted by hand instead of by Qt Charts share as widgets
// (MonthBarChart.h, DayLineChart.h): their own copy of the chart, a layout
// made again only when the size changes, and a tip that follows the
// pointer at once, as over the bars of the other charts, rather than after
// the usual pause.

#include "charts/Chart.h"

#include <QPointF>
#include <QSizeF>
#include <QSize>
#include <QString>
#include <QWidget>

class PaintedChart : public QWidget
{
    Q_OBJECT

public:
    // What hovering at point shows, or nothing.
    virtual QString HoverTextAt(QPointF point) const = 0;

protected:
    // Keeps its own copy of the chart: the pane's charts may be replaced
    // while this one is still shown.
    PaintedChart(Chart chart, const QString &name, QWidget *parent);

    const Chart &Model() const { return chart_; }
    // True once after each change of size, when the layout is to be made
    // again.
    bool SizeChanged() const;

    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Chart chart_;
    mutable QSize laidOutAt_;
    QString hovered_;
};

// A painted chart whose layout, of type LAYOUT, LAYOUTAT makes for a size.
template<typename LayoutType, LayoutType (*LayoutAt)(const Chart &, QSizeF)>
class LaidOutChart : public PaintedChart
{
public:
    // The layout at the widget's present size.
    const LayoutType &Layout() const
    {
        if (SizeChanged())
            layout_ = LayoutAt(Model(), size());
        return layout_;
    }

protected:
    using PaintedChart::PaintedChart;

private:
    mutable LayoutType layout_;
};
