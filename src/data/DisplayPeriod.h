#pragma once
// The display period's date condition and the calendar rules every month,
// week and year range of the program follows, plus the budget tables' totals,
// which use their own ranges instead of the display period.

#include <QDate>
#include <QString>

// The WHERE fragment (without WHERE) for the active display period on the
// table "Expense" or "Revenue"; empty for PeriodAll, an unknown mode or a
// month text outside "1".."12". A non-empty fragment ends with one blank.
QString GetPeriodCondition(const QString &table);

// Days of the date's month by the program's month-end rule.
int GetDaysOfMonth(const QDate &date);

// "31", "30", "29" or "28" for a month text "1".."12" (no leading zero);
// February has 29 days whenever the year, read as a whole number, is
// divisible by 4 (no century exception). Empty for any other month text.
QString MonthEndDay(const QString &year, const QString &month);

// Sunday on or before Today() to the Saturday six days later.
struct WeekBounds {
    QDate first;
    QDate last;
};
WeekBounds CurrentWeekBounds();

// A day written year/month/day with "/", two-digit month and day.
QString SlashDay(const QDate &date);

// One account's total (column MonthTotal) over the month, the day or the year
// of the given day text, or over the current week. A catalog other than
// "Revenue" or "Expense" is taken as a card: its charges are summed.
QString SqlBudgetMonthTotal(const QString &day, const QString &catalog, const QString &accountID);
QString SqlBudgetDayTotal(const QString &day, const QString &catalog, const QString &accountID);
QString SqlBudgetYearTotal(const QString &day, const QString &catalog, const QString &accountID);
QString SqlBudgetWeekTotal(const QString &catalog, const QString &accountID);
