#pragma once
// The raw lower bound: the same displayed results computed with direct
// sqlite3 calls, the best query shape we know and the book's own indexes.

#include "core/SecretText.h"

#include <QString>
#include <QStringList>

struct sqlite3;

class RawStore
{
public:
    RawStore(const QString &path, const SecretText &key);
    ~RawStore();
    RawStore(const RawStore &) = delete;
    RawStore &operator=(const RawStore &) = delete;

    // Steps every row of each statement, reading every column as the
    // program would show it; returns the rows read.
    qint64 Run(const QStringList &statements);
    // For a bound that prepares its own statements.
    sqlite3 *Handle() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
};

// Opens, keys and reads the user row: the store's share of a login.
void RawLogin(const QString &path, const SecretText &key);
