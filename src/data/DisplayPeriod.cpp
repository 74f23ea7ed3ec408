/*
 * Builds Jet-style SQL text, with days between "#" marks, for the display period and for budget
 * totals. GetPeriodCondition reads the shared PeriodMode, Parameter1 and Parameter2 and turns them
 * into a date condition on one table. The budget functions split a slash day text into pieces and
 * derive a month, year, day or current-week range from it. budgetRange and budgetTotal then wrap
 * that range in a SUM query. MonthEndDay is the one month-length rule behind GetDaysOfMonth and
 * every month range here.
 */
#include "data/DisplayPeriod.h"

#include "data/Clock.h"
#include "data/ProgramState.h"

#include <QStringList>

namespace {

// The table an account's transactions are in: a catalog other than the two
// transaction tables is a card, whose charges are in Expense.
QString budgetTable(const QString &catalog)
{
    // "Revenue" and "Expense" map to themselves; any other catalog, such as a card's, maps to
    // "Expense".
    return catalog == QLatin1String("Revenue") || catalog == QLatin1String("Expense") ? catalog
                                                                                       : QStringLiteral("Expense");
}

QString budgetTotal(const QString &catalog, const QString &accountID, const QString &condition)
{
    const QString table = budgetTable(catalog);
    // For a card, the ID is matched against Expense.Type; for the two transaction tables, it is
    // matched against AccountID.
    const QString column = table == catalog ? QStringLiteral("AccountID") : QStringLiteral("Type");
    // The ID is spliced in unquoted and the condition is bracketed: ("Revenue", "12", C) gives
    // "SELECT SUM(Revenue.Amount) AS MonthTotal From Revenue WHERE AccountID = 12 AND (C )".
    return QStringLiteral("SELECT SUM(") + table + QStringLiteral(".Amount) AS MonthTotal ") + QStringLiteral("From ")
        + table + QStringLiteral(" ") + QStringLiteral("WHERE ") + column + QStringLiteral(" = ") + accountID
        + QStringLiteral(" ") + QStringLiteral("AND (") + condition + QStringLiteral(" )");
}

QString budgetRange(const QString &catalog, const QString &first, const QString &last)
{
    const QString table = budgetTable(catalog);
    // Both ends are inclusive, and the fragment ends with one blank.
    return table + QStringLiteral(".Date >= #") + first + QStringLiteral("# AND ") + table
        + QStringLiteral(".Date <= #") + last + QStringLiteral("# ");
}

// The year, month and day pieces of a day text written year/month/day with
// "/"; missing pieces are empty.
QStringList dayParts(const QString &day)
{
    QStringList parts = day.split(QLatin1Char('/'));
    // Padding lets callers index parts[0..2] without checks: "2024" gives {"2024", "", ""}.
    while (parts.size() < 3)
        parts.append(QString());
    return parts;
}

} // namespace

QString MonthEndDay(const QString &year, const QString &month)
{
    static const QStringList longMonths{"1", "3", "5", "7", "8", "10", "12"};
    static const QStringList shortMonths{"4", "6", "9", "11"};
    if (longMonths.contains(month))
        return QStringLiteral("31");
    if (shortMonths.contains(month))
        return QStringLiteral("30");
    if (month == QLatin1String("2"))
        return year.toLongLong() % 4 == 0 ? QStringLiteral("29") : QStringLiteral("28");
    // A month with a leading zero, such as "02", is not in either list and also gets the empty
    // result.
    return {};
}

int GetDaysOfMonth(const QDate &date)
{
    // QString::number writes no leading zero, so the month text matches the lists in MonthEndDay.
    return MonthEndDay(QString::number(date.year()), QString::number(date.month())).toInt();
}

WeekBounds CurrentWeekBounds()
{
    const QDate today = Today();
    // Qt counts Monday as 1 and Sunday as 7; the week starts on Sunday.
    const QDate first = today.addDays(-(today.dayOfWeek() % 7));
    // Today a Wednesday (dayOfWeek 3) starts the week three days back; on a Sunday, 7 % 7 = 0
    // keeps today as the first day.
    return {first, first.addDays(6)};
}

QString SlashDay(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

QString GetPeriodCondition(const QString &table)
{
    const QString from = table + QStringLiteral(".Date >= #");
    const QString to = QStringLiteral("AND ") + table + QStringLiteral(".Date <= #");
    switch (PeriodMode) {
    case PeriodYear:
        // Parameter1 "2024" on Expense gives "Expense.Date >= #2024/01/01# AND Expense.Date <=
        // #2024/12/31# ".
        return from + Parameter1 + QStringLiteral("/01/01# ") + to + Parameter1 + QStringLiteral("/12/31# ");
    case PeriodMonth: {
        const QString end = MonthEndDay(Parameter1, Parameter2);
        // An unknown month text yields no condition at all rather than a half-open range.
        if (end.isEmpty())
            return {};
        const QString month = Parameter1 + QLatin1Char('/') + Parameter2;
        return from + month + QStringLiteral("/01# ") + to + month + QLatin1Char('/') + end + QStringLiteral("# ");
    }
    case PeriodDay:
        // For the day and range modes, Parameter1 and Parameter2 are inserted as they are, with no
        // reformatting.
        return table + QStringLiteral(".Date = #") + Parameter1 + QStringLiteral("# ");
    case PeriodRange:
        return from + Parameter1 + QStringLiteral("# ") + to + Parameter2 + QStringLiteral("# ");
    default:
        return {};
    }
}

QString SqlBudgetMonthTotal(const QString &day, const QString &catalog, const QString &accountID)
{
    const QStringList parts = dayParts(day);
    const QString year = parts[0];
    // The text uses a padded month, while MonthEndDay gets the unpadded number. "2024/2/15" gives
    // the range 2024/02/01 to 2024/02/29.
    const QString month = parts[1].rightJustified(2, QLatin1Char('0'));
    const QString end = MonthEndDay(year, QString::number(parts[1].toInt()));
    const QString last = end.isEmpty() ? QString() : year + QLatin1Char('/') + month + QLatin1Char('/') + end;
    return budgetTotal(catalog, accountID, budgetRange(catalog, year + QLatin1Char('/') + month + QStringLiteral("/01"), last));
}

QString SqlBudgetDayTotal(const QString &day, const QString &catalog, const QString &accountID)
{
    // The day text goes into the condition exactly as given.
    return budgetTotal(catalog, accountID, budgetTable(catalog) + QStringLiteral(".Date = #") + day + QStringLiteral("# "));
}

QString SqlBudgetYearTotal(const QString &day, const QString &catalog, const QString &accountID)
{
    const QString year = dayParts(day)[0];
    return budgetTotal(catalog, accountID, budgetRange(catalog, year + QStringLiteral("/01/01"), year + QStringLiteral("/12/31")));
}

QString SqlBudgetWeekTotal(const QString &catalog, const QString &accountID)
{
    const WeekBounds week = CurrentWeekBounds();
    return budgetTotal(catalog, accountID, budgetRange(catalog, SlashDay(week.first), SlashDay(week.last)));
}
