#pragma once
// Statements on the tables Account, Cata, ColumnHeader and sys_User. Pure
// text builders: they touch neither the store nor any program-wide value.

#include <QString>

// Tree catalogs in display order.
QString SqlCatalogNodes();
// Columns of one list identity ("Today", "Expense", "AllExpense", ...).
QString SqlColumnHeaders(const QString &viewID);

// "All", "Revenue", "Expense" or "Creditcard" (exact case); empty text for
// anything else.
QString SqlAccountsByCatalog(const QString &catalog);
QString SqlAccountByID(const QString &accountID);
QString SqlAccountIDsDescending();
QString SqlAccountsWithBudget();

QString SqlInsertAccount(const QString &catalog, const QString &name, const QString &budget);
QString SqlUpdateAccount(const QString &accountID, const QString &name, const QString &budget);
QString SqlRenameAccount(const QString &accountID, const QString &name);
QString SqlDeleteAccount(const QString &accountID);
// The account's transactions; for "Creditcard" every expense charged to it.
// Empty text for a catalog other than "Revenue", "Expense" or "Creditcard".
QString SqlDeleteAccountTransactions(const QString &catalog, const QString &accountID);

QString SqlUserByName(const QString &userName);
QString SqlUpdatePassword(const QString &userName, const QString &newPassword);
