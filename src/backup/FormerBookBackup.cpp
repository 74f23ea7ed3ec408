#include "backup/FormerBookBackup.h"

#include "backup/BookBackup.h"
#include "core/SafeFile.h"
#include "data/Clock.h"
#include "data/Connection.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString keptSuffix = QStringLiteral("-former-key.mdb");

// A name no other backup has: an earlier kept file is never overwritten.
QString freeName(const QString &book)
{
    const QString stem = BackupFolder() + QLatin1Char('/') + book + QLatin1Char('-')
        + Now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = stem + keptSuffix;
    for (int n = 2; QFile::exists(path); ++n)
        path = stem + QLatin1Char('-') + QString::number(n) + keptSuffix;
    return path;
}

} // namespace

bool KeepFormerBookAsBackup(const QString &path, StoreError *error)
{
    QString why;
    const QString kept = freeName(QFileInfo(path).completeBaseName());
    // Written under a hidden name first, which the backups' own clean-up
    // removes when a crash leaves it, and renamed whole.
    const QString partial = BackupFolder() + QStringLiteral("/.") + QFileInfo(kept).fileName() + QStringLiteral(".partial");
    if (MakePrivateFolder(BackupFolder(), &why) && CopyFileDurably(path, partial, &why)
        && RenameDurably(partial, kept, &why))
        return true;
    QFile::remove(partial);
    *error = {0, QStringLiteral("無法先保留帳本原檔的備份，帳本沒有變更：") + why};
    return false;
}
