#include "data/BookUnlock.h"

#include "core/PasswordHash.h"
#include "data/BookKey.h"
#include "data/BookMigration.h"
#include "data/RecordSet.h"
#include "data/RekeyedCopy.h"

#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

namespace {

// SQLCipher 3 writes whole pages of this size; the first bytes of a plain
// SQLite file are its header in the clear.
const qint64 pageSize = 1024;
const QByteArray plainHeader("SQLite format 3\0", 16);

// Why the file at PATH cannot be read at all; empty when it can. Without
// this a missing file or a folder would only show as a salt that could not
// be read, and so as a key that could not be made.
QString unreadable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("檔案不存在。");
    if (!info.isFile())
        return QStringLiteral("這不是一個檔案（可能是資料夾），無法當作帳本開啟。");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("無法讀取這個檔案：") + file.errorString();
    return {};
}

bool mayBeABook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const qint64 size = file.size();
    return size > 0 && size % pageSize == 0 && !file.read(plainHeader.size()).startsWith(plainHeader);
}

std::unique_ptr<Connection> openWithFormerKey(const QString &path)
{
    for (const QString &key : FormerBookKeys()) {
        StoreError ignored;
        if (auto connection = Connection::Open(path, SecretText::Utf8(key), &ignored))
            return connection;
    }
    return nullptr;
}

// -1 when the store refused to say.
int userTables(Connection &book, StoreError *error)
{
    RecordSet tables;
    if (!book.Query(QStringLiteral("SELECT count(*) FROM sqlite_master "
                                   "WHERE type = 'table' AND name = 'sys_User' COLLATE NOCASE"),
                    tables, error))
        return -1;
    return static_cast<int>(tables.Row(0).front().Value.toLongLong());
}

bool storedHashMatches(Connection &book, const QString &password)
{
    RecordSet user;
    StoreError ignored;
    return book.Query(QStringLiteral("SELECT pwd FROM sys_User WHERE user_name = 'administrator'"), user, &ignored)
        && !user.AtEOF() && VerifyPassword(user.Fields(QStringLiteral("pwd")).Value, password);
}

bool takeOver(UnlockedBook &book, const QString &path, const QString &password)
{
    auto copy = RekeyedCopy::Write(*book.connection, path, NewBookKey(password), &book.error);
    book.connection.reset();
    if (!copy || !copy->TakePlace(&book.error))
        return false;
    book.key = copy->TakeKey();
    book.connection = Connection::Open(path, book.key, &book.error);
    if (!book.connection)
        return false;
    ForgetFormerKeyUnlessNeeded();
    return true;
}

BookAccess unlock(UnlockedBook &book, const QString &path, const QString &password, const KeepFormerBook &keep)
{
    if (const QString why = unreadable(path); !why.isEmpty()) {
        book.error = {SQLITE_CANTOPEN, why};
        return BookAccess::Failed;
    }
    if (!mayBeABook(path))
        return BookAccess::NotABook;
    book.key = BookKey(password, BookSalt(path));
    if (book.key.isEmpty()) {
        book.error = {SQLITE_NOMEM, KeyUnavailable};
        return BookAccess::Failed;
    }
    book.connection = Connection::Open(path, book.key, &book.error);
    const bool former = !book.connection;
    if (former) {
        if (book.error.number != SQLITE_NOTADB)
            return BookAccess::Failed;
        book.connection = openWithFormerKey(path);
        if (!book.connection)
            return BookAccess::WrongPassword;
    }
    switch (userTables(*book.connection, &book.error)) {
    case -1:
        return BookAccess::Failed;
    case 0:
        return BookAccess::NotABook;
    default:
        break;
    }
    if (former && !keep)
        return BookAccess::FormerKey;
    // The former key is no secret: only the stored hash vouches for the
    // password. Anyone could have written that hash, so the file is kept as it
    // is before anything in it changes.
    if (former && !storedHashMatches(*book.connection, password))
        return BookAccess::WrongPassword;
    if (former && !keep(path, &book.error))
        return BookAccess::Failed;
    switch (MigrateBook(*book.connection, &book.error)) {
    case MigrationResult::TooNew:
        return BookAccess::TooNew;
    case MigrationResult::Failed:
        return BookAccess::Failed;
    case MigrationResult::Ready:
        break;
    }
    if (former && !takeOver(book, path, password))
        return BookAccess::Failed;
    return BookAccess::Opened;
}

} // namespace

UnlockedBook UnlockBook(const QString &path, const QString &password, const KeepFormerBook &keep)
{
    UnlockedBook book;
    book.access = unlock(book, path, password, keep);
    if (book.access != BookAccess::Opened) {
        book.connection.reset();
        book.key = SecretText();
    }
    return book;
}

QString BookAccessMessage(BookAccess access, const QString &path)
{
    switch (access) {
    case BookAccess::NotABook:
        return path + QStringLiteral(" 不是 Lumbrix 帳本，或檔案已經損壞，無法開啟！");
    case BookAccess::TooNew:
        return path + QStringLiteral(" 是較新版本的 Lumbrix 所建立的帳本，這個版本無法開啟它；檔案沒有任何變更。");
    case BookAccess::FormerKey:
        return path + QStringLiteral(" 仍以舊版的公開金鑰加密，這個工具不會更動它。請先以 Lumbrix 程式登入這個帳本一次，"
                                     "程式會先保留原檔的備份，再改以您的密碼加密；之後就能使用這個工具。");
    default:
        return {};
    }
}
