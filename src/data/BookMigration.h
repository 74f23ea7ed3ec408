#pragma once
// Every change to a book's schema after the template goes through here, in
// order, each step inside one transaction together with the new
// PRAGMA user_version, so a book is always at exactly one known version.

#include <QString>

class Connection;
struct StoreError;

enum class MigrationResult {
    Ready,    // at the program's version (possibly after upgrading)
    TooNew,   // written by a newer program; left untouched
    Failed,   // a step was refused; the book stays at its last whole version
};

// The version the running program writes and expects.
int CurrentBookVersion();

// Upgrades an open, keyed book to CurrentBookVersion(). On Failed the error
// says which step and why.
MigrationResult MigrateBook(Connection &book, StoreError *error);
