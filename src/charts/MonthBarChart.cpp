#include "charts/MonthBarChart.h"

#include "charts/ChartTexts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

MonthBarChart::MonthBarChart(Chart chart, QWidget *parent)
    : QWidget(parent)
    , chart_(std::move(chart))
{
    setObjectName(QStringLiteral("MonthBarChart"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

const MonthBarLayout &MonthBarChart::Layout() const
{
    if (laidOutAt_ != size()) {
        layout_ = LayOutMonthBars(chart_, size());
        laidOutAt_ = size();
    }
    return layout_;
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

    painter.setPen(layout.labelColour);
    painter.setFont(layout.labelFont);
    for (const ChartText &label : layout.labels) {
        if (label.shown)
            painter.drawText(label.box, Qt::AlignCenter | Qt::TextSingleLine, label.text);
    }
}

void MonthBarChart::mouseMoveEvent(QMouseEvent *event)
{
    // As over the bars of the other charts, the tip follows the pointer at
    // once rather than after the usual pause.
    const QString text = HoverTextAt(event->position());
    if (text == hovered_)
        return;
    hovered_ = text;
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), ToolTipText(text), this);
}

void MonthBarChart::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hovered_.clear();
    QToolTip::hideText();
}
