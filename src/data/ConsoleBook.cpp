/*
 * Reads the book password from the descriptor, unlocks the book at the path with it and wipes the
 * password text. On success the new connection becomes gConn; on any failure, reason holds a line
 * for the console.
 */
#include "data/ConsoleBook.h"

#include "core/BookPassword.h"
#include "core/SecretText.h"
#include "data/BookUnlock.h"
#include "data/ProgramState.h"

bool OpenBookForConsole(const QString &path, int passwordFd, QString *reason)
{
    // When the read fails, ReadBookPassword is the one that fills reason, so this returns false
    // without touching it.
    std::optional<QString> password = ReadBookPassword(passwordFd, reason);
    if (!password)
        return false;
    UnlockedBook book = UnlockBook(path, *password);
    WipeText(*password);
    switch (book.access) {
    case BookAccess::Opened:
        gConn = std::move(book.connection);
        return true;
    case BookAccess::WrongPassword:
        *reason = path + QStringLiteral(": 密碼錯誤，無法開啟帳本。");
        return false;
    case BookAccess::Failed:
        *reason = path + QStringLiteral(": ") + book.error.description;
        return false;
    // Every other access outcome takes its line from BookAccessMessage, which is given the path.
    default:
        *reason = BookAccessMessage(book.access, path);
        return false;
    }
}
