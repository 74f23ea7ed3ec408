#pragma once
// One small bar chart of a grid whose bars the pane's legend names (the
// twelve months), painted by hand from its layout (MonthBarLayout.h).
// Twelve Qt Charts views with an item per bar, axis and label took longer
// to lay out, show and delete than a user waits for a click; this draws
// the same chart as a plain widget. Hovering a bar or its label tells its
// name and amount.

#include "charts/Chart.h"
#include "charts/MonthBarLayout.h"

#include <QWidget>

class MonthBarChart : public QWidget
{
    Q_OBJECT

public:
    // Keeps its own copy of the chart: the pane's charts may be replaced
    // while this one is still shown.
    explicit MonthBarChart(Chart chart, QWidget *parent = nullptr);

    // The layout at the widget's present size.
    const MonthBarLayout &Layout() const;

    // What hovering at point shows: the name and amount of the bar or label
    // there, or nothing.
    QString HoverTextAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Chart chart_;
    mutable MonthBarLayout layout_;
    mutable QSize laidOutAt_;
    QString hovered_;
};
