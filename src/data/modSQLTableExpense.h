#pragma once
// Statements on the table Expense. Pure text builders; the ones over the
// display period read PeriodMode and its parameters when they are called.

#include <QString>

QString SqlExpenseByID(const QString &expenseID);
QString SqlInsertExpense(const QString &accountID, const QString &day, const QString &amount,
                         const QString &description, const QString &type, const QString &paid);
QString SqlUpdateExpense(const QString &expenseID, const QString &accountID, const QString &day,
                         const QString &amount, const QString &description, const QString &type,
                         const QString &paid);
QString SqlDeleteExpense(const QString &expenseID);

// Lists over the display period. By account: catalog "Creditcard" lists the
// card's charges, any other catalog the expense account's expenses.
QString SqlExpenseListByAccount(const QString &catalog, const QString &accountID);
// "Expense" or "Creditcard"; empty text for any other catalog.
QString SqlExpenseListAll(const QString &catalog);

// Totals (column Total) over the display period.
QString SqlExpenseTotal();
QString SqlCreditcardAllTotal();
QString SqlExpenseAccountTotal(const QString &accountID);
QString SqlCreditcardTotal(const QString &cardAccountID);

// Totals over the display period grouped by account name (Name, Total).
QString SqlExpenseTotalsByAccount();
QString SqlCreditcardTotalsByCard();

// MaxDate and MinDate of all expenses.
QString SqlExpenseDateRange();

// Month totals (Total); month is "1".."12" without a leading zero.
QString SqlExpenseMonthTotal(const QString &year, const QString &month);
QString SqlCreditcardAllMonthTotal(const QString &year, const QString &month);
QString SqlExpenseAccountMonthTotal(const QString &year, const QString &month, const QString &accountID);
QString SqlCreditcardMonthTotal(const QString &year, const QString &month, const QString &cardAccountID);

// One day's total (TodayTotalExpense).
QString SqlDayExpenseTotal(const QString &day);

// Totals by account name (Name, Total) for the given day and for today's
// week, month and year; expenses without an account row are left out.
QString SqlDayExpenseByAccount(const QString &day);
QString SqlThisWeekExpenseByAccount();
QString SqlThisMonthExpenseByAccount();
QString SqlThisYearExpenseByAccount();
