/*
 * Today and Now answer the fixed date while one is set instead of the system's; Now keeps the real
 * time of day.
 */
#include "data/Clock.h"

namespace {
std::optional<QDate> fixedToday;
}

QDate Today()
{
    return fixedToday ? *fixedToday : QDate::currentDate();
}

void SetFixedToday(std::optional<QDate> date)
{
    fixedToday = date;
}

QDateTime Now()
{
    return fixedToday ? QDateTime(*fixedToday, QTime::currentTime()) : QDateTime::currentDateTime();
}
