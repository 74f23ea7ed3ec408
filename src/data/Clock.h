#pragma once
// Every reading of "today" goes through here, so tests can fix the date.

#include <QDate>
#include <QDateTime>
#include <optional>

QDate Today();

// Today() at the current time of day.
QDateTime Now();

// Makes Today() answer this date until it is called with nullopt.
void SetFixedToday(std::optional<QDate> date);
