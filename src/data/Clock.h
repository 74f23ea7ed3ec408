#pragma once
// Every reading of "today" goes through here, so tests can fix the date.

#include <QDate>
#include <optional>

QDate Today();

// Makes Today() answer this date until it is called with nullopt.
void SetFixedToday(std::optional<QDate> date);
