#pragma once
// The import's own statements, in SQLite: every value a file brings is a
// bound parameter, so no text of a file can change what a statement does.
// TABLE is always one of the program's own table names.

#include <QString>

// Day ("yyyy-mm-dd"), amount and description of the rows of TABLE between
// the two bound days, to find rows already in the book.
QString SqlImportCandidates(const QString &table);
// The file IDs of the bound kind whose rows of TABLE are still in the book;
// an import taken back leaves its IDs behind, and they must not keep the rows
// out.
QString SqlImportedIDs(const QString &table);
// Binds account ID, day, amount, description, type and paid.
QString SqlImportExpense();
// Binds account ID, day, amount and description.
QString SqlImportRevenue();
// Binds kind, file ID and table name; the row is the one just inserted. An
// ID already known from an import taken back now names the new row.
QString SqlRememberImportedID();
