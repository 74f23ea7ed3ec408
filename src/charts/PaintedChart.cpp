/*
 * Shared widget behaviour for hand-painted charts. Mouse tracking delivers moves with no button
 * pressed, SizeChanged remembers the size last laid out, and the hover handlers change the tooltip
 * only when the text under the pointer changes.
 */
#include "charts/PaintedChart.h"

#include "charts/ChartTexts.h"

#include <QMouseEvent>
#include <QToolTip>
#include <utility>

PaintedChart::PaintedChart(Chart chart, const QString &name, QWidget *parent)
    : QWidget(parent)
    , chart_(std::move(chart))
{
    setObjectName(name);
    // Qt does not erase the background before painting, so each subclass's paint code must cover
    // the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

bool PaintedChart::SizeChanged() const
{
    if (laidOutAt_ == size())
        return false;
    laidOutAt_ = size();
    return true;
}

void PaintedChart::mouseMoveEvent(QMouseEvent *event)
{
    const QString text = HoverTextAt(event->position());
    // A move within the same item, or across empty space, does nothing more.
    if (text == hovered_)
        return;
    hovered_ = text;
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), ToolTipText(text), this);
}

void PaintedChart::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hovered_.clear();
    QToolTip::hideText();
}
