/*
 * Wraps BEGIN IMMEDIATE and COMMIT on the global connection, reporting each failure through
 * ShowError, and rolls back in the destructor while the transaction is still open.
 */
#include "data/StoreTransaction.h"

#include "core/ShowError.h"
#include "data/Connection.h"
#include "data/ProgramState.h"

namespace {

bool run(const char *statement, const char *procedure)
{
    StoreError error;
    // A missing connection is reported as an application error rather than as a store error.
    if (gConn && gConn->Execute(QString::fromLatin1(statement), &error))
        return true;
    ShowError(QString::fromLatin1(procedure), QStringLiteral("modSQL"),
              gConn ? QString::number(error.number) : AppErrorNumber,
              gConn ? error.description : QStringLiteral("資料庫連線尚未開啟！"));
    return false;
}

} // namespace

StoreTransaction::StoreTransaction()
    : begun_(run("BEGIN IMMEDIATE", "StoreTransaction()"))
    , open_(begun_)
{
}

StoreTransaction::~StoreTransaction()
{
    if (open_ && gConn) {
        StoreError ignored;
        gConn->Execute(QStringLiteral("ROLLBACK"), &ignored);
    }
}

bool StoreTransaction::Commit()
{
    if (!open_)
        return false;
    // A failed COMMIT leaves open_ set, so the destructor still rolls back.
    if (!run("COMMIT", "Commit()"))
        return false;
    open_ = false;
    return true;
}
