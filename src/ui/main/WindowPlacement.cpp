#include "ui/main/WindowPlacement.h"

#include <algorithm>

QSize FirstWindowSize(const QSize &area)
{
    // Nine tenths of a small screen; on a large one no larger than a list of
    // a few columns needs.
    const QSize comfortable(960, 680);
    return comfortable.boundedTo(QSize(area.width() * 9 / 10, area.height() * 9 / 10));
}

QRect KeepOnScreen(const QRect &wanted, const QRect &area)
{
    const QSize size = wanted.size().boundedTo(area.size());
    const int left = std::clamp(wanted.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(wanted.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}
