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

QString literal(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

StoreError systemError(const QString &path)
{
    return {errno, path + QStringLiteral("：") + QString::fromLocal8Bit(std::strerror(errno))};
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

std::unique_ptr<RekeyedCopy> RekeyedCopy::Write(Connection &book, const QString &target, const QString &key,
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
    std::unique_ptr<RekeyedCopy> copy(new RekeyedCopy(reserved.fileName(), place.absoluteFilePath(), key));
    reserved.close();

    RecordSet version;
    if (!book.Query(QStringLiteral("PRAGMA user_version"), version, error))
        return nullptr;
    // sqlcipher_export copies tables, rows and sequences but not the version.
    const QString script = QStringLiteral("ATTACH DATABASE %1 AS rekeyed KEY %2;\n"
                                          "SELECT sqlcipher_export('rekeyed');\n"
                                          "PRAGMA rekeyed.user_version = %3;\n")
                               .arg(literal(copy->path_), literal(key))
                               .arg(version.Row(0).front().Value.toLongLong());
    const bool written = book.ExecuteScript(script, error);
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

bool RekeyedCopy::Replace(std::unique_ptr<Connection> book, const QString &target, const QString &key,
                          StoreError *error)
{
    auto copy = Write(*book, target, key, error);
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
