#pragma once
// One small bar chart of a grid whose bars the pane's legend names (the
// twelve months), painted by hand from its layout (MonthBarLayout.h).
// Twelve Qt Charts views with an item per bar, axis and label took longer
// to lay out, show and delete than a user waits for a click; this draws
// the same chart as a plain widget. Hovering a bar or its label tells its
// name and amount.

#include "charts/MonthBarLayout.h"
#include "charts/PaintedChart.h"

class MonthBarChart : public LaidOutChart<MonthBarLayout, LayOutMonthBars>
{
    Q_OBJECT

public:
    explicit MonthBarChart(Chart chart, QWidget *parent = nullptr);

    // The name and amount of the bar or label at point, or nothing.
    QString HoverTextAt(QPointF point) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
