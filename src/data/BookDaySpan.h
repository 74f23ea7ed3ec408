#pragma once
// The first and last day of a transaction table, as the program's first/last
// day statement answers them (its MinDate and MaxDate), but never a day
// outside the days a book may hold: a row that an older version or a console
// tool let in at 0001/01/01 or 9999/12/31 would otherwise stretch every span
// the program walks day by day or lists year by year to thousands of years.

#include <QDate>
#include <QString>

class RecordSet;

struct DaySpan {
    QDate first;
    QDate last;   // both invalid when the table holds no day within the range
};

// ANSWER is the result of the first/last day statement of TABLE ("Revenue"
// or "Expense"). Only when one of its days lies outside the range is the
// table read again, among its rows within the range.
DaySpan BookDaySpan(const QString &table, RecordSet &answer);
