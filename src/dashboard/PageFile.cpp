#include "dashboard/PageFile.h"

#include "core/SafeFile.h"
#include "dashboard/Big5Text.h"

#include <QFile>
#include <QFileInfo>

bool WritePageFile(const QString &path, const QString &text, QString &error)
{
    const std::optional<QByteArray> bytes = EncodeBig5(text);
    if (!bytes) {
        error = QStringLiteral("無法轉換為 Big5 編碼：") + path;
        return false;
    }
    return ReplaceFile(path, *bytes, error);
}

void LinkLowerCaseName(const QString &path)
{
    const QFileInfo info(path);
    const QString lower = info.fileName().toLower();
    if (lower == info.fileName())
        return;
    const QString linkPath = info.absolutePath() + QLatin1Char('/') + lower;
    // exists() follows links: a dangling link is replaced, a real file or a
    // case-blind file system's own answer is left alone.
    if (QFileInfo::exists(linkPath))
        return;
    QFile::remove(linkPath);
    QFile::link(info.fileName(), linkPath);
}
