#include "backup/BookCheck.h"

#include "core/Settings.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The page size SQLCipher 3 writes books with.
const qint64 firstPageBytes = 1024;

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// One entry per book file, named by a digest of its path so that any path
// makes a plain settings key.
QString passKey(const QString &path)
{
    const QFileInfo info(path);
    const QString file = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    return QStringLiteral("CheckedBooks/") + hex(file.toUtf8()).left(32);
}

// Empty when the file cannot be read.
QString stamp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QFileInfo info(path);
    const auto msecs = [&info](QFileDevice::FileTime time) {
        return QString::number(info.fileTime(time).toMSecsSinceEpoch());
    };
    return QStringList{QString::number(info.size()), msecs(QFileDevice::FileModificationTime),
                       msecs(QFileDevice::FileMetadataChangeTime), hex(file.read(firstPageBytes))}
        .join(QLatin1Char(' '));
}

bool passedAs(const QString &path, const QString &stamped)
{
    return !stamped.isEmpty() && GetSetting(passKey(path)).toString() == stamped;
}

} // namespace

QString BookDamage(Connection &book, const QString &schema)
{
    RecordSet result;
    StoreError error;
    if (!book.Query(QStringLiteral("PRAGMA ") + schema + QStringLiteral(".quick_check"), result, &error))
        return error.description;
    QStringList problems;
    for (; !result.AtEOF(); result.MoveNext())
        problems << result.Fields(result.ColumnNames().front()).Value.toString();
    const QString found = problems.join(QLatin1Char('\n'));
    return found == QLatin1String("ok") ? QString() : found;
}

bool PassedUnchanged(const QString &path)
{
    return passedAs(path, stamp(path));
}

QString BookDamageSinceLastPass(Connection &book, const QString &path)
{
    // Taken before the check: a write in between leaves a stamp that no
    // longer matches, so the next open checks again.
    const QString before = stamp(path);
    if (passedAs(path, before))
        return {};
    const QString damage = BookDamage(book);
    if (damage.isEmpty() && !before.isEmpty())
        TrySaveSetting(passKey(path), before);
    return damage;
}

void CheckOpenBookForNextLogin()
{
    if (gConn)
        BookDamageSinceLastPass(*gConn, BookPath());
}
