/*
 * The outermost ChangeGroup on gConn opens a savepoint and writes its kind into HistoryState.
 * Inner groups only count depth. Close clears that state and releases the savepoint, or rolls the
 * savepoint back if the release is refused. Abandon rolls it back. Each instance adjusts depth
 * once, guarded by open_.
 */
#include "data/ChangeGroup.h"

#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/SqlText.h"

namespace {

// Groups open on any connection; zero means the next one constructed is outermost.
int depth = 0;

} // namespace

ChangeGroup::ChangeGroup(const QString &kind)
{
    if (!gConn)
        return;
    open_ = true;
    outermost_ = depth++ == 0;
    if (!outermost_)
        return;
    StoreError error;
    if (!gConn->Execute(QStringLiteral("SAVEPOINT ChangeGroup"), &error)) {
        // Once the savepoint is refused, Close and Abandon have nothing to release or roll back.
        outermost_ = false;
        return;
    }
    // A book from before the history has no state to set; it is simply not
    // recorded.
    gConn->Execute(QStringLiteral("UPDATE HistoryState SET Kind = '") + SqlText(kind)
                       + QStringLiteral("', EntryID = NULL"),
                   &error);
}

ChangeGroup::~ChangeGroup()
{
    StoreError ignored;
    Close(&ignored);
}

bool ChangeGroup::Close(StoreError *error)
{
    if (!open_)
        return true;
    open_ = false;
    --depth;
    if (!outermost_ || !gConn)
        return true;
    StoreError ignored;
    gConn->Execute(QStringLiteral("UPDATE HistoryState SET Kind = NULL, EntryID = NULL"), &ignored);
    if (gConn->Execute(QStringLiteral("RELEASE ChangeGroup"), error))
        return true;
    gConn->Execute(QStringLiteral("ROLLBACK TO ChangeGroup"), &ignored);
    gConn->Execute(QStringLiteral("RELEASE ChangeGroup"), &ignored);
    return false;
}

void ChangeGroup::Abandon()
{
    if (!open_)
        return;
    open_ = false;
    --depth;
    if (!outermost_ || !gConn)
        return;
    StoreError ignored;
    gConn->Execute(QStringLiteral("ROLLBACK TO ChangeGroup"), &ignored);
    gConn->Execute(QStringLiteral("RELEASE ChangeGroup"), &ignored);
}
