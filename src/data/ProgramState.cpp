/*
 * Defines each shared value declared in the header with the starting value ResetProgramState
 * restores, so a fresh start and a reset begin alike.
 */
#include "data/ProgramState.h"

#include "data/Connection.h"
#include "data/SessionKey.h"

QString gAppTitle;
bool gLoginOK = false;
QString gDBName;
QString gUserName;
QString TodayFile;

std::unique_ptr<Connection> gConn;

long PeriodMode = PeriodAll;
QString Parameter1;
QString Parameter2;

bool TransactionChanged = false;
bool AccountAdded = false;
bool AccountUpdated = false;
bool AccountDeleted = false;
QString ChangedAccountName;
QString ChangedAccountCatalog;
QString ChangedAccountID;

QString LastNodeKey;

void ResetProgramState()
{
    gAppTitle.clear();
    gLoginOK = false;
    gDBName.clear();
    gUserName.clear();
    TodayFile.clear();
    // Resetting gConn closes the open book's connection before its remembered key is forgotten.
    gConn.reset();
    ForgetBookKey();
    PeriodMode = PeriodAll;
    Parameter1.clear();
    Parameter2.clear();
    TransactionChanged = false;
    AccountAdded = false;
    AccountUpdated = false;
    AccountDeleted = false;
    ChangedAccountName.clear();
    ChangedAccountCatalog.clear();
    ChangedAccountID.clear();
    LastNodeKey.clear();
}
