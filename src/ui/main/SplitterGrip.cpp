/*
 * Turns the grab area's press, move and release into signals with button, modifiers and local
 * position, so the window does the dragging; the widget only sets the resize cursor.
 */
#include "ui/main/SplitterGrip.h"

#include <QMouseEvent>

SplitterGrip::SplitterGrip(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
}

void SplitterGrip::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void SplitterGrip::mouseMoveEvent(QMouseEvent *event)
{
    // A move reports every button held, since no single button changes during a move.
    emit MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void SplitterGrip::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}
