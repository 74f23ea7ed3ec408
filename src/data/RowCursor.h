#pragma once
// A SELECT read a part at a time: a list of a million rows shows its first
// screen at once and reads the rest while the user looks at it.
//
// The rows go to the visitor given when it opened. The connection reads a
// cursor to its end before it changes anything and before it closes, so a
// reader never sees a book that changed under it, nor loses its rows.

#include "data/StatementSteps.h"

#include <optional>

class Connection;

class RowCursor
{
public:
    ~RowCursor();
    RowCursor(const RowCursor &) = delete;
    RowCursor &operator=(const RowCursor &) = delete;

    // Hands up to COUNT more rows to the visitor; false when the store failed
    // now or earlier (Error() says how).
    bool Read(qint64 count);
    bool ReadAll() { return Read(-1); }
    bool AtEnd() const { return !statement_; }
    const std::optional<StoreError> &Error() const { return error_; }

private:
    friend class Connection;
    RowCursor(Connection &connection, sqlite3_stmt *statement, StatementColumns columns, RowVisitor visit);
    // Lets go of the statement: the rows are all read, or cannot be.
    void close();

    Connection *connection_;
    sqlite3_stmt *statement_;
    StatementColumns columns_;
    RowVisitor visit_;
    std::optional<StoreError> error_;
};
