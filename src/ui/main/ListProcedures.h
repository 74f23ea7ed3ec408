#pragma once
// Filling the transaction list: its columns from the book's ColumnHeader
// rows, then the rows of one of the six lists with their total rows.
// A statement that cannot be run is reported and ends the program; the
// functions then answer false.

#include <QString>

class TransactionListModel;

// Sets the list tag and builds the columns for the node KEY under PARENTKEY.
bool InitColumnHeader(TransactionListModel &list, const QString &key, const QString &parentKey);

// Each fills the rows for the clicked node; the columns must already exist.
bool ListRevenueAll(TransactionListModel &list, const QString &key, const QString &parentKey);
bool ListRevenueAccount(TransactionListModel &list, const QString &key, const QString &parentKey);
bool ListExpenseAll(TransactionListModel &list, const QString &key, const QString &parentKey);
bool ListExpenseAccount(TransactionListModel &list, const QString &key, const QString &parentKey);
bool ListCreditcardAll(TransactionListModel &list, const QString &key, const QString &parentKey);
bool ListCreditcardAccount(TransactionListModel &list, const QString &key, const QString &parentKey);

// "###,###,###,###,##0": thousands separators, no decimals.
QString FormatAmount(double amount);
