#pragma once
// The days a book may hold. Every way in (the entry dialogs, the period
// dialog, the importers) accepts only these, so that no chart or list has to
// walk tens of thousands of empty years: the range covers any real household
// record and any plan a person makes, and nothing further.

#include <QDate>
#include <QString>

QDate FirstBookDay();   // 1900/01/01
QDate LastBookDay();    // 2199/12/31

// Whether DAY is valid and lies within the range above.
bool IsBookDay(const QDate &day);

// What a person is told when a day lies outside the range.
QString DayRangeMessage();

// Narrows the span FIRST..LAST to the part within the range, so that what
// walks it day by day or month by month stays bounded whatever a book or a
// stored setting holds. A span wholly outside ends before it starts. An
// invalid end is left as it is.
void KeepWithinBookDays(QDate &first, QDate &last);
