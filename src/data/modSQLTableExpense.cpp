/*
 * Builds statement texts for the Expense table without running them. A row carries AccountID for
 * its expense account and Type for the card account it was charged to, and the card queries select
 * rows whose Type is not zero. Statements over the display period take a PeriodPiece, and the text
 * before it decides the joining word: "WHERE ", "AND ", or a bracketed condition. Shapes that
 * Revenue also uses (by ID, totals, month, day and named periods) are handed to TransactionSql
 * helpers with the table name. Day and description are quoted through SqlText; IDs, amount, type
 * and paid are spliced in as given, so they must be numeric text.
 */
#include "data/modSQLTableExpense.h"

#include "data/SqlText.h"
#include "data/TransactionSql.h"

namespace {

// The single source of the table name passed to every shared helper.
QString expenseTable()
{
    return QStringLiteral("Expense");
}

// Subselects name both the expense account and the card. A missing account gives a null name
// instead of dropping the row.
QString listAllHead()
{
    return QStringLiteral("SELECT Expense.*, ")
        + QStringLiteral("(select Account.Name from Account where Expense.AccountID = Account.ID) as AccountName, ")
        + QStringLiteral("(select Account.Name from Account where Expense.Type = Account.ID) as TypeName ")
        + QStringLiteral("FROM Expense ");
}

} // namespace

QString SqlExpenseByID(const QString &expenseID)
{
    return SqlTransactionByID(expenseTable(), expenseID);
}

QString SqlInsertExpense(const QString &accountID, const QString &day, const QString &amount,
                         const QString &description, const QString &type, const QString &paid)
{
    // Date is written in brackets as in the rest of the Jet-style statements. The ID is left out
    // of the column list.
    return QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) ")
        + QStringLiteral("VALUES (") + accountID + QStringLiteral(", '") + SqlText(day) + QStringLiteral("', ")
        + amount + QStringLiteral(", '") + SqlText(description) + QStringLiteral("', ") + type
        + QStringLiteral(", ") + paid + QStringLiteral(")");
}

QString SqlUpdateExpense(const QString &expenseID, const QString &accountID, const QString &day,
                         const QString &amount, const QString &description, const QString &type,
                         const QString &paid)
{
    // Every column except ID is rewritten, including Type and Paid.
    return QStringLiteral("UPDATE Expense ") + QStringLiteral("SET AccountID = ") + accountID + QStringLiteral(", ")
        + QStringLiteral("[Date] = '") + SqlText(day) + QStringLiteral("', ") + QStringLiteral("Amount = ") + amount
        + QStringLiteral(", ") + QStringLiteral("Description = '") + SqlText(description) + QStringLiteral("', ")
        + QStringLiteral("Type = ") + type + QStringLiteral(", ") + QStringLiteral("Paid = ") + paid
        + QStringLiteral(" ") + QStringLiteral("WHERE ID = ") + expenseID;
}

QString SqlDeleteExpense(const QString &expenseID)
{
    return SqlDeleteTransaction(expenseTable(), expenseID);
}

QString SqlExpenseListByAccount(const QString &catalog, const QString &accountID)
{
    // For "Creditcard", rows are filtered by Type (the card) and joined on AccountID to name the
    // expense account. For any other catalog, rows are filtered by AccountID and joined on Type to
    // name the card. Both joins are LEFT joins, so rows without a matching account stay in the
    // list.
    const QString head = catalog == QLatin1String("Creditcard")
        ? QStringLiteral("SELECT Expense.*, Account.Name as AccountName ") + QStringLiteral("FROM Expense LEFT JOIN Account ")
            + QStringLiteral("ON Expense.AccountID = Account.ID ") + QStringLiteral("WHERE Expense.Type = ")
        : QStringLiteral("SELECT Expense.*, Account.Name AS TypeName ") + QStringLiteral("FROM Expense LEFT OUTER JOIN Account ")
            + QStringLiteral("ON Expense.Type = Account.ID ") + QStringLiteral("WHERE Expense.AccountID = ");
    // The period joins with "AND " because a WHERE is already open. For example, ("Expense", "3")
    // filters on "Expense.AccountID = 3", then the period, then orders by date and ID.
    return head + accountID + QStringLiteral(" ") + PeriodPiece(expenseTable(), QStringLiteral("AND "))
        + QStringLiteral("ORDER By Expense.Date, Expense.ID");
}

QString SqlExpenseListAll(const QString &catalog)
{
    const QString order = QStringLiteral("ORDER BY Expense.Date, Expense.ID");
    // "Expense" lists every expense in the period, with the period opening the WHERE.
    if (catalog == QLatin1String("Expense"))
        return listAllHead() + PeriodPiece(expenseTable(), QStringLiteral("WHERE ")) + order;
    // "Creditcard" lists only rows with Type > 0, and the period is joined with AND.
    if (catalog == QLatin1String("Creditcard"))
        return listAllHead() + QStringLiteral("WHERE Expense.Type > 0 ") + PeriodPiece(expenseTable(), QStringLiteral("AND "))
            + order;
    return {};
}

QString SqlExpenseTotal()
{
    // The period is wrapped as " WHERE (...)" so its own ANDs and ORs stay grouped.
    return QStringLiteral("SELECT sum(Expense.Amount) as Total FROM Expense")
        + PeriodPiece(expenseTable(), QStringLiteral(" ") + QStringLiteral("WHERE ("), QStringLiteral(")"));
}

QString SqlCreditcardAllTotal()
{
    // Totals every card charge (Type <> 0) in the period, with the period in brackets after AND.
    return QStringLiteral("SELECT SUM(Expense.Amount) AS Total ") + QStringLiteral("FROM Expense WHERE Expense.Type <> 0")
        + PeriodPiece(expenseTable(), QStringLiteral(" AND ("), QStringLiteral(")"));
}

QString SqlExpenseAccountTotal(const QString &accountID)
{
    // Total of one expense account, filtered on AccountID.
    return SqlFilteredPeriodTotal(expenseTable(), QStringLiteral("AccountID"), accountID);
}

QString SqlCreditcardTotal(const QString &cardAccountID)
{
    // Total of one card, filtered on Type.
    return SqlFilteredPeriodTotal(expenseTable(), QStringLiteral("Type"), cardAccountID);
}

QString SqlExpenseTotalsByAccount()
{
    return SqlPeriodTotalsByName(expenseTable(), QStringLiteral("AccountID"), QString());
}

QString SqlCreditcardTotalsByCard()
{
    // Groups by Type and leaves out rows with Type zero, so only card charges appear.
    return SqlPeriodTotalsByName(expenseTable(), QStringLiteral("Type"), QStringLiteral("Expense.Type <> 0 "));
}

QString SqlExpenseDateRange()
{
    return SqlTransactionDateRange(expenseTable());
}

QString SqlExpenseMonthTotal(const QString &year, const QString &month)
{
    return SqlTableMonthTotal(expenseTable(), year, month);
}

QString SqlCreditcardAllMonthTotal(const QString &year, const QString &month)
{
    // The month's first and last days bound the range, with month given as "1" to "12". The card
    // test and the range are joined by AND inside brackets.
    return QStringLiteral("SELECT SUM(Expense.Amount) AS Total ") + QStringLiteral("FROM Expense ")
        + QStringLiteral("Where Expense.Type<>0 and ( ")
        + DateRangePiece(expenseTable(), MonthFirstDay(year, month), MonthLastDay(year, month)) + QStringLiteral(")");
}

QString SqlExpenseAccountMonthTotal(const QString &year, const QString &month, const QString &accountID)
{
    return SqlFilteredMonthTotal(expenseTable(), QStringLiteral("AccountID"), accountID, year, month);
}

QString SqlCreditcardMonthTotal(const QString &year, const QString &month, const QString &cardAccountID)
{
    return SqlFilteredMonthTotal(expenseTable(), QStringLiteral("Type"), cardAccountID, year, month);
}

// The day's statements and those for today's week, month and year all come from shared
// TransactionSql helpers for this table.
QString SqlDayExpenseTotal(const QString &day)
{
    return SqlDayTransactionTotal(expenseTable(), day);
}

QString SqlDayExpenseByAccount(const QString &day)
{
    return SqlDayTotalsByAccount(expenseTable(), day);
}

QString SqlThisWeekExpenseByAccount()
{
    return SqlThisWeekTotalsByAccount(expenseTable());
}

QString SqlThisMonthExpenseByAccount()
{
    return SqlThisMonthTotalsByAccount(expenseTable());
}

QString SqlThisYearExpenseByAccount()
{
    return SqlThisYearTotalsByAccount(expenseTable());
}
