#include "data/modSQLTableRevenue.h"

#include "data/SqlText.h"
#include "data/TransactionSql.h"

namespace {

const QString kRevenue = QStringLiteral("Revenue");

} // namespace

QString SqlRevenueByID(const QString &revenueID)
{
    return SqlTransactionByID(kRevenue, revenueID);
}

QString SqlInsertRevenue(const QString &accountID, const QString &day, const QString &amount,
                         const QString &description)
{
    return QStringLiteral("INSERT INTO Revenue (AccountID, [Date], Amount, Description) ") + QStringLiteral("VALUES (")
        + accountID + QStringLiteral(", '") + SqlText(day) + QStringLiteral("', ") + amount + QStringLiteral(", '")
        + SqlText(description) + QStringLiteral("' )");
}

QString SqlUpdateRevenue(const QString &revenueID, const QString &accountID, const QString &day,
                         const QString &amount, const QString &description)
{
    return QStringLiteral("UPDATE Revenue ") + QStringLiteral("SET AccountID = ") + accountID + QStringLiteral(", ")
        + QStringLiteral("[Date] = '") + SqlText(day) + QStringLiteral("', ") + QStringLiteral("Amount = ") + amount
        + QStringLiteral(", ") + QStringLiteral("Description = '") + SqlText(description) + QStringLiteral("' ")
        + QStringLiteral("WHERE ID = ") + revenueID;
}

QString SqlDeleteRevenue(const QString &revenueID)
{
    return SqlDeleteTransaction(kRevenue, revenueID);
}

QString SqlRevenueListByAccount(const QString &accountID)
{
    return QStringLiteral("SELECT Revenue.* ") + QStringLiteral("FROM Revenue ") + QStringLiteral("WHERE Revenue.AccountID = ")
        + accountID + QStringLiteral(" ") + PeriodPiece(kRevenue, QStringLiteral("AND "))
        + QStringLiteral("ORDER By Revenue.Date, Revenue.ID");
}

QString SqlRevenueListAll()
{
    return QStringLiteral("SELECT Revenue.*, ")
        + QStringLiteral("(select Account.Name from Account where Revenue.AccountID = Account.ID) as AccountName ")
        + QStringLiteral("FROM Revenue ") + PeriodPiece(kRevenue, QStringLiteral("WHERE "))
        + QStringLiteral("ORDER BY Revenue.Date, Revenue.ID");
}

QString SqlRevenueTotal()
{
    return QStringLiteral("SELECT sum(Amount) as Total FROM Revenue")
        + PeriodPiece(kRevenue, QStringLiteral(" WHERE ("), QStringLiteral(")"));
}

QString SqlRevenueAccountTotal(const QString &accountID)
{
    return SqlFilteredPeriodTotal(kRevenue, QStringLiteral("AccountID"), accountID);
}

QString SqlRevenueTotalsByAccount()
{
    return SqlPeriodTotalsByName(kRevenue, QStringLiteral("AccountID"), QString());
}

QString SqlRevenueDateRange()
{
    return SqlTransactionDateRange(kRevenue);
}

QString SqlRevenueMonthTotal(const QString &year, const QString &month)
{
    return SqlTableMonthTotal(kRevenue, year, month);
}

QString SqlRevenueAccountMonthTotal(const QString &year, const QString &month, const QString &accountID)
{
    return SqlFilteredMonthTotal(kRevenue, QStringLiteral("AccountID"), accountID, year, month);
}

QString SqlDayRevenueTotal(const QString &day)
{
    return SqlDayTransactionTotal(kRevenue, day);
}

QString SqlDayRevenueByAccount(const QString &day)
{
    return SqlDayTotalsByAccount(kRevenue, day);
}

QString SqlThisWeekRevenueByAccount()
{
    return SqlThisWeekTotalsByAccount(kRevenue);
}

QString SqlThisMonthRevenueByAccount()
{
    return SqlThisMonthTotalsByAccount(kRevenue);
}

QString SqlThisYearRevenueByAccount()
{
    return SqlThisYearTotalsByAccount(kRevenue);
}
