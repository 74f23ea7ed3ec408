/*
 * Works out the display period's first and last day from the stored period mode and its parameter
 * texts. When the mode covers everything, it reads the whole book's date range from the revenue
 * and expense tables. It then clamps the result to the days a book may hold.
 */
#include "charts/ChartQueries.h"
#include "charts/modChart.h"

#include "data/BookDaySpan.h"
#include "data/Clock.h"
#include "data/DayRange.h"
#include "data/DisplayPeriod.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString Procedure = QStringLiteral("GetMaxMinDate()");

// A day written year/month/day, with or without leading zeros. A day the
// month-end rule allows but the calendar lacks (29 February 1900) is taken
// as the month's real last day, so the range still ends in that month.
QDate DayFromText(const QString &text)
{
    // The text is trimmed, then it must split into exactly three parts on '/'.
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    bool yearOk = false, monthOk = false, dayOk = false;
    const int year = parts[0].toInt(&yearOk);
    const int month = parts[1].toInt(&monthOk);
    const int day = parts[2].toInt(&dayOk);
    // Day 31 passes for any month, then is capped below: "2023/4/31" becomes 30 April.
    if (!yearOk || !monthOk || !dayOk || month < 1 || month > 12 || day < 1 || day > 31)
        return {};
    const QDate first(year, month, 1);
    // A year QDate rejects, such as year 0, makes the first of the month invalid and yields an
    // invalid day.
    return first.isValid() ? QDate(year, month, std::min(day, first.daysInMonth())) : QDate();
}

void WholeBookRange(QDate &minDate, QDate &maxDate)
{
    RecordSet revenues;
    if (!RunSQL(SqlRevenueDateRange(), revenues))
        ReportChartFailure(Procedure, QStringLiteral("取得收入最大最小日期失敗！"));
    const DaySpan revenueDays = BookDaySpan(QStringLiteral("Revenue"), revenues);
    revenues.Close();
    // A book with no revenue days starts from today. Expense days then widen the range, so the
    // range always includes today in that case.
    if (!revenueDays.first.isValid()) {
        minDate = Today();
        maxDate = Today();
    } else {
        minDate = revenueDays.first;
        maxDate = revenueDays.last;
    }

    RecordSet expenses;
    if (!RunSQL(SqlExpenseDateRange(), expenses))
        ReportChartFailure(Procedure, QStringLiteral("取得支出最大最小日期失敗！"));
    const DaySpan expenseDays = BookDaySpan(QStringLiteral("Expense"), expenses);
    expenses.Close();
    // Without expense days, the revenue range (or today) stands as it is.
    if (expenseDays.first.isValid()) {
        minDate = std::min(minDate, expenseDays.first);
        maxDate = std::max(maxDate, expenseDays.last);
    }
}

} // namespace

void GetMaxMinDate(QDate &minDate, QDate &maxDate)
{
    switch (PeriodMode) {
    case PeriodAll:
        WholeBookRange(minDate, maxDate);
        break;
    case PeriodYear:
        // Year mode takes Parameter1 as the year; a bad year gives invalid dates, which the clamp
        // below receives.
        minDate = DayFromText(Parameter1 + QStringLiteral("/01/01"));
        maxDate = DayFromText(Parameter1 + QStringLiteral("/12/31"));
        break;
    case PeriodMonth: {
        const QString lastDay = MonthEndDay(Parameter1, Parameter2);
        if (lastDay.isEmpty())
            break;
        // The month text is used as stored, so "3" and "03" both parse.
        const QString month = Parameter1 + QLatin1Char('/') + Parameter2 + QLatin1Char('/');
        minDate = DayFromText(month + QStringLiteral("01"));
        maxDate = DayFromText(month + lastDay);
        break;
    }
    case PeriodDay:
        minDate = DayFromText(Parameter1);
        // Day mode gives a span of one day.
        maxDate = minDate;
        break;
    case PeriodRange:
        minDate = DayFromText(Parameter1);
        maxDate = DayFromText(Parameter2);
        break;
    default:
        break;
    }
    // The clamp runs after every mode, the unknown ones included.
    KeepWithinBookDays(minDate, maxDate);
}
