/*
 * Builds SQL text for the Expense and Revenue tables by plain concatenation: table, column, id,
 * day, year and month go in as they are, so callers must pass values already fit for the
 * statement. Days are written between # marks in year/month/day form. The display-period filter
 * comes from PeriodMode and GetPeriodCondition, and the dashboard totals take the current day from
 * Today and CurrentWeekBounds each time their text is built.
 */
#include "data/TransactionSql.h"

#include "data/Clock.h"
#include "data/DisplayPeriod.h"
#include "data/ProgramState.h"

namespace {

QString totalsByAccountHead(const QString &table)
{
    // Callers append the WHERE and GROUP BY pieces; the text ends with a blank so they can follow
    // directly.
    return QStringLiteral("SELECT Account.Name, SUM(") + table + QStringLiteral(".Amount) AS Total ")
        + QStringLiteral("FROM ") + table + QStringLiteral(" INNER JOIN Account ON ") + table
        + QStringLiteral(".AccountID = Account.ID ");
}

QString totalsByAccount(const QString &table, const QString &condition)
{
    // The condition must end with a blank, since GROUP BY follows it directly; DateRangePiece and
    // the day condition both do.
    return totalsByAccountHead(table) + QStringLiteral("Where ") + condition
        + QStringLiteral("GROUP BY Account.Name ");
}

} // namespace

QString PeriodPiece(const QString &table, const QString &joiner, const QString &closer)
{
    // Under PeriodAll the whole piece, joiner included, is left out, so a caller's AND or WHERE
    // never dangles.
    if (PeriodMode == PeriodAll)
        return {};
    return joiner + GetPeriodCondition(table) + closer;
}

QString MonthFirstDay(const QString &year, const QString &month)
{
    // The month is not padded: month "3" gives Y/3/01.
    return year + QLatin1Char('/') + month + QStringLiteral("/01");
}

QString MonthLastDay(const QString &year, const QString &month)
{
    const QString end = MonthEndDay(year, month);
    // An empty month end passes on as an empty last day rather than as Y/M/.
    if (end.isEmpty())
        return {};
    return year + QLatin1Char('/') + month + QLatin1Char('/') + end;
}

QString DateRangePiece(const QString &table, const QString &first, const QString &last)
{
    // Both ends are inclusive, so a one-day range has first equal to last.
    return table + QStringLiteral(".Date >= #") + first + QStringLiteral("# ") + QStringLiteral(" AND ")
        + table + QStringLiteral(".Date <= #") + last + QStringLiteral("# ");
}

QString SqlTransactionByID(const QString &table, const QString &id)
{
    // LEFT JOIN keeps a transaction whose account row is missing, with a NULL Account.Name.
    return QStringLiteral("SELECT ") + table + QStringLiteral(".*, Account.Name ") + QStringLiteral("FROM ")
        + table + QStringLiteral(" LEFT JOIN Account ON ") + table + QStringLiteral(".AccountID = Account.ID ")
        + QStringLiteral("WHERE ") + table + QStringLiteral(".ID = ") + id;
}

QString SqlDeleteTransaction(const QString &table, const QString &id)
{
    return QStringLiteral("DELETE FROM ") + table + QStringLiteral(" ") + QStringLiteral("WHERE ") + table
        + QStringLiteral(".ID = ") + id;
}

QString SqlTransactionDateRange(const QString &table)
{
    // Both aliases end in Date, so the column typing reads the two computed values as dates.
    return QStringLiteral("SELECT Max(") + table + QStringLiteral(".Date) as MaxDate, Min(") + table
        + QStringLiteral(".Date) as MinDate ") + QStringLiteral("FROM ") + table;
}

QString SqlDayTransactionTotal(const QString &table, const QString &day)
{
    // The alias carries the table name: for the Expense table it is TodayTotalExpense.
    return QStringLiteral("SELECT SUM(") + table + QStringLiteral(".Amount) AS TodayTotal") + table
        + QStringLiteral(" ") + QStringLiteral("FROM ") + table + QStringLiteral(" ") + QStringLiteral("WHERE ")
        + table + QStringLiteral(".Date = #") + day + QStringLiteral("#");
}

QString SqlFilteredPeriodTotal(const QString &table, const QString &column, const QString &id)
{
    // Each condition is parenthesized before AND joins them, so either may hold an OR without
    // loosening the other.
    return QStringLiteral("SELECT SUM(") + table + QStringLiteral(".Amount) AS Total ") + QStringLiteral("FROM ")
        + table + QStringLiteral(" WHERE (") + table + QLatin1Char('.') + column + QStringLiteral(" = ") + id
        + QStringLiteral(") ") + PeriodPiece(table, QStringLiteral("AND ("), QStringLiteral(")"));
}

QString SqlPeriodTotalsByName(const QString &table, const QString &column, const QString &where)
{
    // With no own condition the period piece brings its own WHERE; otherwise it joins with AND.
    // Under PeriodAll with an empty where, no WHERE appears at all.
    const QString period = where.isEmpty() ? PeriodPiece(table, QStringLiteral("WHERE "))
                                           : QStringLiteral("WHERE ") + where + PeriodPiece(table, QStringLiteral("AND "));
    // RIGHT OUTER JOIN keeps transactions whose column matches no account; they group together
    // under a NULL name.
    return QStringLiteral("SELECT Account.Name, SUM(") + table + QStringLiteral(".Amount) AS Total ")
        + QStringLiteral("FROM Account RIGHT OUTER JOIN ") + table + QStringLiteral(" ON ") + table
        + QLatin1Char('.') + column + QStringLiteral(" = Account.ID ") + period + QStringLiteral("GROUP BY Account.Name ");
}

QString SqlTableMonthTotal(const QString &table, const QString &year, const QString &month)
{
    // The range is fixed to the given month and ignores PeriodMode.
    return QStringLiteral("SELECT SUM(") + table + QStringLiteral(".Amount) AS Total ") + QStringLiteral("FROM ")
        + table + QStringLiteral(" ") + QStringLiteral("Where ")
        + DateRangePiece(table, MonthFirstDay(year, month), MonthLastDay(year, month));
}

QString SqlFilteredMonthTotal(const QString &table, const QString &column, const QString &id,
                              const QString &year, const QString &month)
{
    return QStringLiteral("SELECT SUM(") + table + QStringLiteral(".Amount) AS Total ") + QStringLiteral("FROM ")
        + table + QStringLiteral(" WHERE (") + table + QLatin1Char('.') + column + QStringLiteral(" = ") + id
        + QStringLiteral(") ") + QStringLiteral("AND ")
        + DateRangePiece(table, MonthFirstDay(year, month), MonthLastDay(year, month));
}

QString SqlDayTotalsByAccount(const QString &table, const QString &day)
{
    return totalsByAccount(table, table + QStringLiteral(".Date = #") + day + QStringLiteral("# "));
}

QString SqlThisWeekTotalsByAccount(const QString &table)
{
    const WeekBounds week = CurrentWeekBounds();
    // The week bounds are read when the text is built, not when it runs.
    return totalsByAccount(table, DateRangePiece(table, SlashDay(week.first), SlashDay(week.last)));
}

QString SqlThisMonthTotalsByAccount(const QString &table)
{
    // Today is read once so that the year and the month come from the same day.
    const QDate today = Today();
    const QString year = QString::number(today.year());
    const QString month = QString::number(today.month());
    return totalsByAccount(table, DateRangePiece(table, MonthFirstDay(year, month), MonthLastDay(year, month)));
}

QString SqlThisYearTotalsByAccount(const QString &table)
{
    const QString year = QString::number(Today().year());
    // The year's first and last days are fixed, so they are written out directly.
    return totalsByAccount(table, DateRangePiece(table, year + QStringLiteral("/01/01"), year + QStringLiteral("/12/31")));
}
