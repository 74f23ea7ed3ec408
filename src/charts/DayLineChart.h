#pragma once
// A line chart over consecutive days (the revenue and expense curve),
// painted by hand from its layout (DayLineLayout.h). Thirty years of days
// drawn by Qt Charts took longer to lay out and paint than the statements
// that read them; this draws the same chart as a plain widget. Hovering a
// line or a label tells its series, day and amount.

#include "charts/Chart.h"
#include "charts/DayLineLayout.h"

#include <QWidget>

class DayLineChart : public QWidget
{
    Q_OBJECT

public:
    // Keeps its own copy of the chart: the pane's charts may be replaced
    // while this one is still shown.
    explicit DayLineChart(Chart chart, QWidget *parent = nullptr);

    // The layout at the widget's present size.
    const DayLineLayout &Layout() const;

    // What hovering at point shows: the series, day and amount of the
    // label or line there, or nothing.
    QString HoverTextAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Chart chart_;
    mutable DayLineLayout layout_;
    mutable QSize laidOutAt_;
    QString hovered_;
};
