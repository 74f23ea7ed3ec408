/*
 * Holds a BEGIN for the scope's life and commits only if that BEGIN succeeded; a refused BEGIN, as
 * inside an open transaction, leaves nothing to commit.
 */
#include "data/ReadScope.h"

#include "data/Connection.h"
#include "data/ProgramState.h"

ReadScope::ReadScope()
{
    StoreError refused;
    open_ = gConn && gConn->Execute(QStringLiteral("BEGIN"), &refused);
}

ReadScope::~ReadScope()
{
    StoreError ignored;
    if (open_ && gConn)
        gConn->Execute(QStringLiteral("COMMIT"), &ignored);
}
