#include "core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString TemporaryNameTemplate(const QString &path)
{
    const QFileInfo target(path);
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX");
}

bool ReplaceFile(const QString &path, const QByteArray &bytes, QString &error)
{
    const auto fail = [&error, &path](const QString &why) {
        error = path + QStringLiteral("：") + why;
        return false;
    };
    // In the target's own folder, so that the rename cannot cross file
    // systems; QTemporaryFile creates it for the owner only.
    QTemporaryFile partial(TemporaryNameTemplate(path));
    if (!partial.open())
        return fail(partial.errorString());
    // QFileDevice buffers small writes and QSaveFile::commit() overlooks a
    // failed flush, so a full disk used to leave an empty file behind: each
    // step is checked here instead.
    // No sync to disk: ext4 reports a full disk at the write, and a sync per
    // file would make each dashboard click wait a tenth of a second longer
    // for files it rewrites anyway.
    if (partial.write(bytes) != bytes.size() || !partial.flush())
        return fail(partial.errorString());
    if (std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(systemError());
    partial.setAutoRemove(false);
    return true;
}

void RemoveLeftoverTemporaryFiles(const QString &folder)
{
    // QTemporaryFile fills the six X with letters and digits.
    static const QRegularExpression temporary(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporary.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
}
