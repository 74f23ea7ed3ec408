/*
 * Paints a MonthBarLayout and answers hover queries on it. Bars are tested before labels. Each
 * bar's hit box is grown by half a pixel each way, so a bar of zero height can still be hovered.
 * Each bar is drawn with a one-pixel pen in its own colour, so it spreads by the same half pixel.
 */
#include "charts/MonthBarChart.h"

#include <QPainter>
#include <utility>

MonthBarChart::MonthBarChart(Chart chart, QWidget *parent)
    : LaidOutChart(std::move(chart), QStringLiteral("MonthBarChart"), parent)
{
}

QString MonthBarChart::HoverTextAt(QPointF point) const
{
    const MonthBarLayout &layout = Layout();
    for (const MonthBar &bar : layout.bars) {
        if (bar.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(point))
            return bar.hover;
    }
    for (const ChartText &label : layout.labels) {
        if (label.shown && label.box.contains(point))
            return label.hover;
    }
    return {};
}

void MonthBarChart::paintEvent(QPaintEvent *)
{
    const MonthBarLayout &layout = Layout();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    PaintChartFrame(painter, layout);

    for (const MonthBar &bar : layout.bars) {
        painter.setPen(QPen(bar.colour, 1));
        painter.setBrush(bar.colour);
        painter.drawRect(bar.box);
    }

    // All labels share one font and colour, taken from the first series' label set.
    painter.setPen(layout.labelColour);
    painter.setFont(layout.labelFont);
    for (const ChartText &label : layout.labels) {
        if (label.shown)
            painter.drawText(label.box, Qt::AlignCenter | Qt::TextSingleLine, label.text);
    }
}
