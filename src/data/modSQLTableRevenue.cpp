/*
 * Builds statement texts for the Revenue table, the simpler twin of the Expense builders: a
 * revenue has only an account, a day, an amount and a description, with no card Type or Paid
 * column. Statements over the display period take a PeriodPiece, and the text before it decides
 * the joining word. Shapes shared with Expense are handed to TransactionSql helpers with the table
 * name. Day and description are quoted through SqlText, while IDs and amounts are spliced in as
 * given and must be numeric text.
 */
#include "data/modSQLTableRevenue.h"

#include "data/SqlText.h"
#include "data/TransactionSql.h"

namespace {

// The single source of the table name passed to every shared helper.
QString revenueTable()
{
    return QStringLiteral("Revenue");
}

} // namespace

QString SqlRevenueByID(const QString &revenueID)
{
    return SqlTransactionByID(revenueTable(), revenueID);
}

QString SqlInsertRevenue(const QString &accountID, const QString &day, const QString &amount,
                         const QString &description)
{
    // The ID is left out of the column list, and Date is written in brackets as elsewhere.
    return QStringLiteral("INSERT INTO Revenue (AccountID, [Date], Amount, Description) ") + QStringLiteral("VALUES (")
        + accountID + QStringLiteral(", '") + SqlText(day) + QStringLiteral("', ") + amount + QStringLiteral(", '")
        + SqlText(description) + QStringLiteral("' )");
}

QString SqlUpdateRevenue(const QString &revenueID, const QString &accountID, const QString &day,
                         const QString &amount, const QString &description)
{
    // Every column except ID is rewritten.
    return QStringLiteral("UPDATE Revenue ") + QStringLiteral("SET AccountID = ") + accountID + QStringLiteral(", ")
        + QStringLiteral("[Date] = '") + SqlText(day) + QStringLiteral("', ") + QStringLiteral("Amount = ") + amount
        + QStringLiteral(", ") + QStringLiteral("Description = '") + SqlText(description) + QStringLiteral("' ")
        + QStringLiteral("WHERE ID = ") + revenueID;
}

QString SqlDeleteRevenue(const QString &revenueID)
{
    return SqlDeleteTransaction(revenueTable(), revenueID);
}

QString SqlRevenueListByAccount(const QString &accountID)
{
    // No account name is joined in, since the list is already for one account. The period joins
    // with "AND " after the account filter.
    return QStringLiteral("SELECT Revenue.* ") + QStringLiteral("FROM Revenue ") + QStringLiteral("WHERE Revenue.AccountID = ")
        + accountID + QStringLiteral(" ") + PeriodPiece(revenueTable(), QStringLiteral("AND "))
        + QStringLiteral("ORDER By Revenue.Date, Revenue.ID");
}

QString SqlRevenueListAll()
{
    // A subselect names the account and gives null when it has no row. The period opens the WHERE
    // itself.
    return QStringLiteral("SELECT Revenue.*, ")
        + QStringLiteral("(select Account.Name from Account where Revenue.AccountID = Account.ID) as AccountName ")
        + QStringLiteral("FROM Revenue ") + PeriodPiece(revenueTable(), QStringLiteral("WHERE "))
        + QStringLiteral("ORDER BY Revenue.Date, Revenue.ID");
}

QString SqlRevenueTotal()
{
    // The period is wrapped as " WHERE (...)" so its conditions stay grouped.
    return QStringLiteral("SELECT sum(Amount) as Total FROM Revenue")
        + PeriodPiece(revenueTable(), QStringLiteral(" WHERE ("), QStringLiteral(")"));
}

QString SqlRevenueAccountTotal(const QString &accountID)
{
    // Total of one account, filtered on AccountID.
    return SqlFilteredPeriodTotal(revenueTable(), QStringLiteral("AccountID"), accountID);
}

QString SqlRevenueTotalsByAccount()
{
    // The empty condition means every revenue in the period is grouped, unlike the card totals,
    // which exclude Type zero.
    return SqlPeriodTotalsByName(revenueTable(), QStringLiteral("AccountID"), QString());
}

QString SqlRevenueDateRange()
{
    return SqlTransactionDateRange(revenueTable());
}

QString SqlRevenueMonthTotal(const QString &year, const QString &month)
{
    // Month given as "1" to "12" without a leading zero.
    return SqlTableMonthTotal(revenueTable(), year, month);
}

QString SqlRevenueAccountMonthTotal(const QString &year, const QString &month, const QString &accountID)
{
    // Month total of one account, filtered on AccountID.
    return SqlFilteredMonthTotal(revenueTable(), QStringLiteral("AccountID"), accountID, year, month);
}

QString SqlDayRevenueTotal(const QString &day)
{
    // The day's statements and those for today's week, month and year all come from shared
    // TransactionSql helpers for this table.
    return SqlDayTransactionTotal(revenueTable(), day);
}

QString SqlDayRevenueByAccount(const QString &day)
{
    return SqlDayTotalsByAccount(revenueTable(), day);
}

QString SqlThisWeekRevenueByAccount()
{
    return SqlThisWeekTotalsByAccount(revenueTable());
}

QString SqlThisMonthRevenueByAccount()
{
    return SqlThisMonthTotalsByAccount(revenueTable());
}

QString SqlThisYearRevenueByAccount()
{
    return SqlThisYearTotalsByAccount(revenueTable());
}
