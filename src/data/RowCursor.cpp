/*
 * Read hands batches of rows to the connection, which steps the statement; close finalizes it and
 * unregisters the cursor.
 */
#include "data/RowCursor.h"

#include <sqlcipher/sqlite3.h>

RowCursor::RowCursor(Connection &connection, sqlite3_stmt *statement, StatementColumns columns, RowVisitor visit)
    : connection_(&connection), statement_(statement), columns_(std::move(columns)), visit_(std::move(visit))
{
}

RowCursor::~RowCursor()
{
    close();
}

bool RowCursor::Read(qint64 count)
{
    // A failure sticks: later reads report it again without touching the store.
    if (error_)
        return false;
    if (AtEnd())
        return true;
    StoreError error;
    if (connection_->readCursor(*this, count, &error))
        return true;
    error_ = error;
    return false;
}

void RowCursor::close()
{
    if (!statement_)
        return;
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    // Unregistering after finalizing means the connection no longer reads this cursor to its end
    // before a change or a close.
    connection_->forgetCursor(this);
}
