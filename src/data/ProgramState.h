#pragma once
// The program-wide values every subsystem shares. They live here and nowhere
// else so that a test can put the whole program back to its starting state
// with one call.

#include <QString>
#include <memory>

class Connection;

// Display-period modes kept in PeriodMode.
enum : long { PeriodAll = 0, PeriodYear = 1, PeriodMonth = 2, PeriodDay = 3, PeriodRange = 4 };

// Start-up and login.
extern QString gAppTitle;      // always "Lumbrix" once Main has run
extern bool gLoginOK;          // the last login succeeded
extern QString gDBName;        // base name of the open book, no folder, no ".mdb"
extern QString gUserName;      // user of the password change
extern QString TodayFile;      // dashboard start page; absolute while running

// The one connection to the open book; null while none is open.
extern std::unique_ptr<Connection> gConn;

// The active display period.
extern long PeriodMode;
extern QString Parameter1;
extern QString Parameter2;

// Pending changes left by dialogs and commands for the main window to apply
// on its next activation.
extern bool TransactionChanged;
extern bool AccountAdded;
extern bool AccountUpdated;
extern bool AccountDeleted;
extern QString ChangedAccountName;
extern QString ChangedAccountCatalog;
extern QString ChangedAccountID;

// Key of the tree node whose view is showing; a click on it again does not
// re-query unless a change is pending.
extern QString LastNodeKey;

// Closes any connection, forgets the remembered book key and returns every
// value above to its starting state.
void ResetProgramState();
