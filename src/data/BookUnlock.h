#pragma once
// Opening a book with the password the user typed: the key comes from the
// password, a book of the former kind is taken over, and an older book is
// brought to the program's schema version.

#include "data/Connection.h"

#include <QString>
#include <memory>

enum class BookAccess {
    Opened,
    // Neither the password nor a former key opens it, or a former book's
    // stored hash does not match the password.
    WrongPassword,
    // Empty, a plain SQLite file, not whole pages, or without sys_User.
    NotABook,
    // Written by a newer program; left untouched.
    TooNew,
    // The store or the file system refused; the error says why.
    Failed,
};

struct UnlockedBook {
    BookAccess access = BookAccess::Failed;
    std::unique_ptr<Connection> connection; // open only when Opened
    QString key;                            // the key it is open with
    StoreError error;
};

// Opens the book at PATH with PASSWORD. A book still locked with a former key
// whose stored hash matches PASSWORD is first re-keyed to PASSWORD under a
// fresh salt, so that the user just logs in as usual.
UnlockedBook UnlockBook(const QString &path, const QString &password);

// What to tell the user about the book at PATH when it is NotABook or TooNew.
QString BookAccessMessage(BookAccess access, const QString &path);
