#pragma once
// Statement pieces that the Expense and Revenue builders share; they differ
// only in the table and the column they filter on. Used by those two
// modules only.

#include <QString>

// [period: joiner + condition + closer]: nothing when PeriodMode is 0.
QString PeriodPiece(const QString &table, const QString &joiner, const QString &closer = QString());

// First day "Y/M/01" and last day by the month-end rule (empty last day for
// a month text outside "1".."12", which the store then refuses).
QString MonthFirstDay(const QString &year, const QString &month);
QString MonthLastDay(const QString &year, const QString &month);

// T.Date >= #first#  AND T.Date <= #last# (blanks as the statements carry them).
QString DateRangePiece(const QString &table, const QString &first, const QString &last);

QString SqlTransactionByID(const QString &table, const QString &id);
QString SqlDeleteTransaction(const QString &table, const QString &id);
QString SqlTransactionDateRange(const QString &table);
QString SqlDayTransactionTotal(const QString &table, const QString &day);

// One account's (or card's, column "Type") total over the display period.
QString SqlFilteredPeriodTotal(const QString &table, const QString &column, const QString &id);
// Totals over the display period grouped by the name of the account that
// `column` points at; `where` is an own condition ending with a blank, or empty.
QString SqlPeriodTotalsByName(const QString &table, const QString &column, const QString &where);

QString SqlTableMonthTotal(const QString &table, const QString &year, const QString &month);
QString SqlFilteredMonthTotal(const QString &table, const QString &column, const QString &id,
                              const QString &year, const QString &month);

// The dashboard's totals by account name over a day or a range of days;
// the inner join leaves out transactions without an account row.
QString SqlDayTotalsByAccount(const QString &table, const QString &day);
QString SqlThisWeekTotalsByAccount(const QString &table);
QString SqlThisMonthTotalsByAccount(const QString &table);
QString SqlThisYearTotalsByAccount(const QString &table);
