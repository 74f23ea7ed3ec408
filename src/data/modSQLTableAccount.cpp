/*
 * Builds statement texts, without running them, for the catalog tree, list column headers,
 * accounts and users. Text values such as names, view IDs and passwords go through SqlText inside
 * quotes. Account IDs and budgets are spliced in exactly as given, so callers must pass numeric
 * text for them. Catalog choices are checked against fixed names and give empty text for anything
 * else, which DoSQL and RunSQL refuse silently because it has no known first word.
 */
#include "data/modSQLTableAccount.h"

#include "data/SqlText.h"

QString SqlCatalogNodes()
{
    return QStringLiteral("SELECT Cata.* FROM Cata ORDER BY Cata.Order");
}

QString SqlColumnHeaders(const QString &viewID)
{
    // Only the view ID is quoted. The columns come back in ColumnOrder.
    return QStringLiteral("SELECT ColumnHeader.* FROM ColumnHeader ") + QStringLiteral("WHERE ID = '")
        + SqlText(viewID) + QStringLiteral("' ") + QStringLiteral("ORDER BY ColumnOrder");
}

QString SqlAccountsByCatalog(const QString &catalog)
{
    const QString head = QStringLiteral("SELECT Account.* FROM Account ");
    const QString order = QStringLiteral("ORDER BY Account.ID");
    // Matching is exact and case-sensitive, so "all" gives empty text. For example, "Expense"
    // gives "SELECT Account.* FROM Account WHERE Account.CatalogID = 'Expense' ORDER BY
    // Account.ID".
    if (catalog == QLatin1String("All"))
        return head + order;
    // Splicing the catalog inside quotes is limited to these three fixed names.
    if (catalog == QLatin1String("Revenue") || catalog == QLatin1String("Expense")
        || catalog == QLatin1String("Creditcard"))
        return head + QStringLiteral("WHERE Account.CatalogID = '") + catalog + QStringLiteral("' ") + order;
    return {};
}

QString SqlAccountByID(const QString &accountID)
{
    // The ID is unquoted: "7" gives "SELECT Account.* FROM Account WHERE Account.ID = 7 ORDER BY
    // Account.ID".
    return QStringLiteral("SELECT Account.* FROM Account ") + QStringLiteral("WHERE Account.ID = ") + accountID
        + QStringLiteral(" ") + QStringLiteral("ORDER BY Account.ID");
}

QString SqlAccountIDsDescending()
{
    // Descending order puts the highest ID in the first row.
    return QStringLiteral("SELECT Account.ID FROM Account ") + QStringLiteral("ORDER BY Account.ID DESC");
}

QString SqlAccountsWithBudget()
{
    // Budget > 0 leaves out accounts with a zero or negative budget.
    return QStringLiteral("SELECT Account.* FROM Account ") + QStringLiteral("WHERE Account.Budget > 0");
}

QString SqlInsertAccount(const QString &catalog, const QString &name, const QString &budget)
{
    // The description is always stored as empty text, and the budget goes in unquoted. No ID is
    // given in the column list.
    return QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) ")
        + QStringLiteral("VALUES ( '") + SqlText(name) + QStringLiteral("', '") + SqlText(catalog)
        + QStringLiteral("', '', ") + budget + QStringLiteral(" )");
}

QString SqlUpdateAccount(const QString &accountID, const QString &name, const QString &budget)
{
    // Rewrites the name and the budget together; SqlRenameAccount changes only the name.
    return QStringLiteral("UPDATE Account ") + QStringLiteral("SET Account.Name = '") + SqlText(name)
        + QStringLiteral("', ") + QStringLiteral("Account.Budget = ") + budget + QStringLiteral(" ")
        + QStringLiteral("WHERE Account.ID = ") + accountID;
}

QString SqlRenameAccount(const QString &accountID, const QString &name)
{
    return QStringLiteral("UPDATE Account ") + QStringLiteral("SET Account.Name = '") + SqlText(name)
        + QStringLiteral("' ") + QStringLiteral("WHERE Account.ID = ") + accountID;
}

QString SqlDeleteAccount(const QString &accountID)
{
    // Removes only the account row. Its transactions are removed through
    // SqlDeleteAccountTransactions.
    return QStringLiteral("DELETE FROM Account ") + QStringLiteral("WHERE Account.ID = ") + accountID;
}

QString SqlDeleteAccountTransactions(const QString &catalog, const QString &accountID)
{
    // A card's charges are the expenses whose Type is the card's ID. They are deleted whole,
    // whichever expense account they belong to.
    if (catalog == QLatin1String("Creditcard"))
        return QStringLiteral("DELETE FROM Expense ") + QStringLiteral("WHERE Expense.Type = ") + accountID;
    // The catalog becomes a table name, which no quoting can make safe: only
    // the two transaction tables are named.
    if (catalog != QLatin1String("Revenue") && catalog != QLatin1String("Expense"))
        return {};
    // For example, ("Revenue", "5") gives "DELETE FROM Revenue WHERE Revenue.AccountID = 5".
    return QStringLiteral("DELETE FROM ") + catalog + QStringLiteral(" ") + QStringLiteral("WHERE ") + catalog
        + QStringLiteral(".AccountID = ") + accountID;
}

QString SqlUserByName(const QString &userName)
{
    // The user name is matched exactly as SqlText quotes it.
    return QStringLiteral("SELECT sys_User.* FROM sys_User WHERE user_name = '") + SqlText(userName)
        + QStringLiteral("' ");
}

QString SqlUpdatePassword(const QString &userName, const QString &newPassword)
{
    // The new password is stored as the given text, quoted by SqlText.
    return QStringLiteral("UPDATE sys_User SET pwd = '") + SqlText(newPassword) + QStringLiteral("' ")
        + QStringLiteral("WHERE user_name = '") + SqlText(userName) + QStringLiteral("' ");
}
