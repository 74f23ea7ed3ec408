#pragma once
// A line chart over consecutive days (the revenue and expense curve),
// painted by hand from its layout (DayLineLayout.h). Thirty years of days
// drawn by Qt Charts took longer to lay out and paint than the statements
// that read them; this draws the same chart as a plain widget. Hovering a
// line or a label tells its series, day and amount.

#include "charts/DayLineLayout.h"
#include "charts/PaintedChart.h"

class DayLineChart : public LaidOutChart<DayLineLayout, LayOutDayLines>
{
    Q_OBJECT

public:
    explicit DayLineChart(Chart chart, QWidget *parent = nullptr);

    // The series, day and amount of the label or line at point, or nothing.
    QString HoverTextAt(QPointF point) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
