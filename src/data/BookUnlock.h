#pragma once
// Opening a book with the password the user typed: the key comes from the
// password, a book of the former kind is taken over, and an older book is
// brought to the program's schema version.

#include "core/SecretText.h"
#include "data/Connection.h"

#include <QString>
#include <functional>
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
    // Still locked with a former key, and the caller may not take it over;
    // left untouched.
    FormerKey,
};

// Keeps the untouched file at PATH of a book of the former kind before it is
// taken over; false, with ERROR saying why, when it could not.
using KeepFormerBook = std::function<bool(const QString &path, StoreError *error)>;

struct UnlockedBook {
    BookAccess access = BookAccess::Failed;
    std::unique_ptr<Connection> connection; // open only when Opened
    SecretText key;                         // the key it is open with
    StoreError error;
};

// Opens the book at PATH with PASSWORD. A book still locked with a former key
// whose stored hash matches PASSWORD is kept by KEEP and then re-keyed to
// PASSWORD under a fresh salt, so that the user just logs in as usual;
// without KEEP such a book is refused as FormerKey, whatever the password.
UnlockedBook UnlockBook(const QString &path, const QString &password, const KeepFormerBook &keep = {});

// What to tell the user about the book at PATH when it is NotABook, TooNew
// or FormerKey.
QString BookAccessMessage(BookAccess access, const QString &path);
