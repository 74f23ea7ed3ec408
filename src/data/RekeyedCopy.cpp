#include "data/RekeyedCopy.h"

#include "data/BookKey.h"
#include "data/Connection.h"
#include "data/RecordSet.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <sqlcipher/sqlite3.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString diskFull = QStringLiteral("磁碟空間不足，無法寫完以新金鑰加密的帳本副本。");

StoreError systemError(const QString &path)
{
    if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)
        return {errno, diskFull};
    return {errno, path + QStringLiteral("：") + QString::fromLocal8Bit(std::strerror(errno))};
}

// The store says so in English and only of "the database"; a write that
// failed is most likely a full disk. sqlcipher_export passes on the failure
// of the statement inside it as a plain error with that statement's text,
// so the text is compared too.
bool isStoreError(const StoreError &error, int code)
{
    return error.number == code || error.description == QString::fromUtf8(sqlite3_errstr(code));
}

bool storeWriteFailed(bool done, StoreError *error)
{
    if (!done && isStoreError(*error, SQLITE_FULL))
        error->description = diskFull;
    else if (!done && isStoreError(*error, SQLITE_IOERR))
        error->description = QStringLiteral("讀寫磁碟時發生錯誤（磁碟空間可能不足），無法寫完以新金鑰加密的帳本副本。");
    return !done;
}

// Waits until what was written to PATH (a file or a folder) is on the disk.
bool flushToDisk(const QString &path, int flags, StoreError *error)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        *error = systemError(path);
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    ::close(descriptor);
    return true;
}

} // namespace

std::unique_ptr<RekeyedCopy> RekeyedCopy::Write(Connection &book, const QString &target, SecretText key,
                                                StoreError *error)
{
    if (key.isEmpty()) {
        *error = {SQLITE_NOMEM, KeyUnavailable};
        return nullptr;
    }
    const QFileInfo place(target);
    // A hidden name the login never lists, made 0600 by QTemporaryFile; SQLite
    // takes the empty file for an empty database.
    QTemporaryFile reserved(place.absolutePath() + QStringLiteral("/.") + place.fileName() + QStringLiteral(".XXXXXX"));
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        *error = {0, target + QStringLiteral("：") + reserved.errorString()};
        return nullptr;
    }
    std::unique_ptr<RekeyedCopy> copy(new RekeyedCopy(reserved.fileName(), place.absoluteFilePath(), std::move(key)));
    reserved.close();

    RecordSet version;
    if (!book.Query(QStringLiteral("PRAGMA user_version"), version, error)
        || storeWriteFailed(book.AttachKeyed(copy->path_, QStringLiteral("rekeyed"), copy->key_, error), error))
        return nullptr;
    // sqlcipher_export copies tables, rows and sequences but not the version.
    const QString script = QStringLiteral("SELECT sqlcipher_export('rekeyed');\n"
                                          "PRAGMA rekeyed.user_version = %1;\n")
                               .arg(version.Row(0).front().Value.toLongLong());
    const bool written = !storeWriteFailed(book.ExecuteScript(script, error), error);
    StoreError detachError;
    const bool detached = book.ExecuteScript(QStringLiteral("DETACH DATABASE rekeyed;"), &detachError);
    if (!written)
        return nullptr;
    if (!detached) {
        *error = detachError;
        return nullptr;
    }
    return copy;
}

bool RekeyedCopy::Replace(std::unique_ptr<Connection> book, const QString &target, SecretText key,
                          StoreError *error)
{
    auto copy = Write(*book, target, std::move(key), error);
    book.reset();
    return copy && copy->TakePlace(error);
}

RekeyedCopy::~RekeyedCopy()
{
    if (!placed_)
        QFile::remove(path_);
}

std::unique_ptr<Connection> RekeyedCopy::Open(StoreError *error) const
{
    return Connection::Open(path_, key_, error);
}

SecretText RekeyedCopy::TakeKey()
{
    return std::move(key_);
}

bool RekeyedCopy::TakePlace(StoreError *error)
{
    if (!flushToDisk(path_, O_RDONLY, error))
        return false;
    if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) != 0) {
        *error = systemError(target_);
        return false;
    }
    placed_ = true;
    // The rename itself is only lasting once the folder is on the disk.
    return flushToDisk(QFileInfo(target_).absolutePath(), O_RDONLY | O_DIRECTORY, error);
}
