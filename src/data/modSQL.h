#pragma once
// The one connection to the open book and the two doors every statement
// passes through: DoSQL for changes, RunSQL for reads.

#include <QString>

class RecordSet;

// True when a plain file (not a folder, not hidden) exists at the path.
bool CheckDBFile(const QString &path);

// The file of the book named by gDBName in the program folder.
QString BookPath();

// Opens gConn on the book named by gDBName with the database password.
// A missing, damaged or wrongly keyed file is reported through ShowError and
// leaves gConn absent; the result says whether it is open.
bool CreateConnection();
void CloseConnection();

// Runs an UPDATE, DELETE or INSERT; true when it ran. Anything else is
// refused silently; a store failure is reported from "DoSQL()".
bool DoSQL(const QString &statement);

// Opens a SELECT into the caller's record set; true when it is open.
// Anything else is refused silently; a store failure is reported from
// "RunSQL()".
bool RunSQL(const QString &statement, RecordSet &records);
