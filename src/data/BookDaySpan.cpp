#include "data/BookDaySpan.h"

#include "data/Connection.h"
#include "data/DayRange.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"

namespace {

DaySpan spanOf(RecordSet &records)
{
    return {records.Fields(QStringLiteral("MinDate")).Value.toDate(),
            records.Fields(QStringLiteral("MaxDate")).Value.toDate()};
}

bool withinOrNone(const QDate &day)
{
    return !day.isValid() || IsBookDay(day);
}

} // namespace

DaySpan BookDaySpan(const QString &table, RecordSet &answer)
{
    const DaySpan plain = spanOf(answer);
    // A stored day that is no day at all (a number, a word) reads as invalid
    // here too, yet still sorts before or after every real day in the store.
    const bool oddEnds = answer.Fields(QStringLiteral("MinDate")).Value.isValid() != plain.first.isValid()
        || answer.Fields(QStringLiteral("MaxDate")).Value.isValid() != plain.last.isValid();
    if (withinOrNone(plain.first) && withinOrNone(plain.last) && !oddEnds)
        return plain;
    if (!gConn || (table != QLatin1String("Revenue") && table != QLatin1String("Expense")))
        return {};
    // Days are stored as "yyyy-mm-dd" text: a range of texts holds exactly
    // the real days within it, and each end is read from the date index.
    const QString first = FirstBookDay().toString(Qt::ISODate);
    const QString last = LastBookDay().toString(Qt::ISODate);
    const QString within = QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE Date BETWEEN ? AND ?)");
    RecordSet records;
    StoreError error;
    if (!gConn->Query(QStringLiteral("SELECT (SELECT Min(Date)") + within + QStringLiteral(" AS MinDate, (SELECT Max(Date)")
                          + within + QStringLiteral(" AS MaxDate"),
                      records, &error, {first, last, first, last}))
        return {};
    return spanOf(records);
}
