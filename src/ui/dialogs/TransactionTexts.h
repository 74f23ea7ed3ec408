#pragma once
// What tells the revenue dialog and the expense dialog apart in their common
// part: captions, hints, messages, the catalog they list and the statement
// that reads one of their transactions.

#include <QString>

struct TransactionTexts {
    QString module;              // reported as the failing module
    QString catalog;             // account catalog listed in cmbAccountName
    QString accountCaption;      // lblAccountName
    QString amountCaption;       // lblAmount
    QString newTitle;
    QString editTitle;
    QString openingHint;         // lblHelp when the dialog opens
    QString backgroundHint;      // lblHelp when the pointer is over the background
    QString accountHint;
    QString amountHint;
    QString dateHint;
    QString descriptionHint;
    QString accountsFailed;      // the account list cannot be read
    QString newFailed;           // OK could not store a new transaction
    QString editFailed;          // OK could not store a changed one
    QString noAccounts;          // OK with an empty account list
    QString noAccountSelected;   // OK with no account chosen
    QString transactionMissing;  // edit opened on a transaction that is gone
    QString (*recordByID)(const QString &id);
};
