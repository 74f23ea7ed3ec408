#pragma once
// The statements of an import beyond the ones the dialogs use: what the book
// already holds, and which of its rows came from which file ID. Pure text
// builders; every value between quotes goes through SqlText.

#include <QString>

// "Expense" or "Revenue" rows of the days from..to (yyyy/mm/dd): day, amount
// and description, to find rows already in the book.
QString SqlImportCandidates(const QString &table, const QString &from, const QString &to);
// The file IDs of one kind whose rows are still in the book; an import taken
// back leaves its IDs behind, and they must not keep the rows out.
QString SqlImportedIDs(const QString &kind, const QString &table);
QString SqlNewestID(const QString &table);
QString SqlForgetImportedID(const QString &kind, const QString &externalID);
QString SqlRememberImportedID(const QString &kind, const QString &externalID, const QString &table,
                              const QString &rowID);
