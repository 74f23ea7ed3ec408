/*
 * Fixed bounds for the days a book holds, with a test, a message and a clamp for spans.
 */
#include "data/DayRange.h"

QDate FirstBookDay()
{
    return QDate(1900, 1, 1);
}

QDate LastBookDay()
{
    return QDate(2199, 12, 31);
}

bool IsBookDay(const QDate &day)
{
    return day.isValid() && day >= FirstBookDay() && day <= LastBookDay();
}

QString DayRangeMessage()
{
    return QStringLiteral("日期必須在 1900/01/01 到 2199/12/31 之間。");
}

void KeepWithinBookDays(QDate &first, QDate &last)
{
    // Each end is clamped on one side only, so 1800..1850 becomes 1900/01/01..1850, which ends
    // before it starts.
    if (first.isValid() && first < FirstBookDay())
        first = FirstBookDay();
    if (last.isValid() && last > LastBookDay())
        last = LastBookDay();
}
