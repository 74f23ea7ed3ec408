#pragma once
// Statements on the table Revenue. Pure text builders; the ones over the
// display period read PeriodMode and its parameters when they are called.

#include <QString>

QString SqlRevenueByID(const QString &revenueID);
QString SqlInsertRevenue(const QString &accountID, const QString &day, const QString &amount,
                         const QString &description);
QString SqlUpdateRevenue(const QString &revenueID, const QString &accountID, const QString &day,
                         const QString &amount, const QString &description);
QString SqlDeleteRevenue(const QString &revenueID);

// Lists over the display period.
QString SqlRevenueListByAccount(const QString &accountID);
QString SqlRevenueListAll();

// Totals (column Total) over the display period.
QString SqlRevenueTotal();
QString SqlRevenueAccountTotal(const QString &accountID);

// Totals over the display period grouped by account name (Name, Total).
QString SqlRevenueTotalsByAccount();

// MaxDate and MinDate of all revenues.
QString SqlRevenueDateRange();

// Month totals (Total); month is "1".."12" without a leading zero.
QString SqlRevenueMonthTotal(const QString &year, const QString &month);
QString SqlRevenueAccountMonthTotal(const QString &year, const QString &month, const QString &accountID);

// One day's total (TodayTotalRevenue).
QString SqlDayRevenueTotal(const QString &day);

// Totals by account name (Name, Total) for the given day and for today's
// week, month and year; revenues without an account row are left out.
QString SqlDayRevenueByAccount(const QString &day);
QString SqlThisWeekRevenueByAccount();
QString SqlThisMonthRevenueByAccount();
QString SqlThisYearRevenueByAccount();
