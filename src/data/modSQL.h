#pragma once
// The one connection to the open book and the two doors every statement
// passes through: DoSQL for changes, RunSQL for reads.

#include "data/BookUnlock.h"
#include "data/ListTotals.h"
#include "data/StoreRow.h"

#include <QString>
#include <memory>
#include <optional>

class RecordSet;
class RowCursor;

// True when a plain file (not a folder, not hidden) exists at the path.
bool CheckDBFile(const QString &path);

// The file of the book named by gDBName in the program folder.
QString BookPath();

// Opens gConn on the book named by gDBName with the key remembered when the
// user logged into it (the main window's connection), bringing the book to
// the program's schema version. A missing, damaged or unknown book is
// reported through ShowError and leaves gConn absent; the result says
// whether it is open.
bool CreateConnection();
void CloseConnection();

// Opens gConn on the book named by gDBName with the password the user typed
// and remembers its key for this run (see BookUnlock.h). A missing file and a
// refusal of the store are reported from "CreateConnection()"; what the
// other outcomes mean to the user is the caller's to say. KEEP is how a book
// of the former kind is kept before it is taken over; without it such a
// book is refused (see UnlockBook).
BookAccess OpenBookWithPassword(const QString &password, const KeepFormerBook &keep = {});

// Re-keys the book open on gConn to PASSWORD under a fresh salt. A copy is
// written beside the book, CHANGE (a statement, may be empty) runs on that
// copy through DoSQL, and only then the copy takes the book's place; the
// book is then open again on gConn. False when anything failed (reported):
// the book is unchanged and gConn still open on it.
bool RekeyBook(const QString &password, const QString &change);

// Runs an UPDATE, DELETE or INSERT; true when it ran. Anything else is
// refused silently; a store failure is reported from "DoSQL()".
bool DoSQL(const QString &statement);

// The store's number (SQLite's result code) of the last failure DoSQL or
// RunSQL reported, for a caller that tells the person more than the store's
// words: 13 is a full disk. 0 when none has failed.
int LastStoreFailure();

// Opens a SELECT into the caller's record set; true when it is open.
// Anything else is refused silently; a store failure is reported from
// "RunSQL()".
bool RunSQL(const QString &statement, RecordSet &records);

// The same for a reader of many rows: each row goes to VISIT as the store
// steps it, and none is kept. Failures are reported as RunSQL's are; the
// statement is finished when this returns.
bool RunSQLRows(const QString &statement, const RowVisitor &visit);

// The same for a reader that takes the rows a part at a time (RowCursor.h):
// null when the statement could not start (reported as RunSQL's failures).
std::unique_ptr<RowCursor> OpenSQLCursor(const QString &statement, const RowVisitor &visit);
// Reads up to COUNT more rows of the cursor (all when negative); a store
// failure, now or while the connection read it, is reported as RunSQL's.
bool ReadSQLCursor(RowCursor &cursor, qint64 count);

// The totals of the rows the list SELECT statement gives, added up in the
// store (ListTotals.h). False when the store failed (reported as RunSQL's
// failures); TOTALS stays empty when the statement is not a list the store
// can total, and the caller adds its rows up itself.
bool RunSQLListTotals(const QString &statement, bool withUnpaid, std::optional<ListTotals> &totals);
