#include "core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString systemError(const QString &what, const QString &path)
{
    return what + QStringLiteral("「") + path + QStringLiteral("」失敗：") + QString::fromLocal8Bit(std::strerror(errno));
}

bool syncPath(const QString &path, int flags, QString *error)
{
    const int handle = ::open(QFile::encodeName(path).constData(), flags);
    if (handle < 0) {
        *error = systemError(QStringLiteral("開啟"), path);
        return false;
    }
    const bool synced = ::fsync(handle) == 0;
    if (!synced)
        *error = systemError(QStringLiteral("寫入磁碟"), path);
    ::close(handle);
    return synced;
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

void RestrictToOwner(const QString &path)
{
    // Opened without following a link, so that a link planted in the folder
    // never hands its target's rights over; O_NONBLOCK keeps a pipe from
    // holding the start.
    const int handle = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat status {};
    if (::fstat(handle, &status) == 0 && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        && status.st_uid == ::geteuid() && (status.st_mode & 077) != 0)
        ::fchmod(handle, status.st_mode & 07700);
    ::close(handle);
}

bool MakePrivateFolder(const QString &folder, QString *error)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        *error = QStringLiteral("無法建立資料夾「") + folder + QStringLiteral("」");
        return false;
    }
    return true;
}

bool CreatePrivateFile(const QString &path, QString *error)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (handle < 0) {
        *error = systemError(QStringLiteral("建立"), path);
        return false;
    }
    ::close(handle);
    return true;
}

bool CopyFileDurably(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("無法讀取「") + from + QStringLiteral("」：") + source.errorString();
        return false;
    }
    if (!CreatePrivateFile(to, error))
        return false;
    QFile target(to);
    bool copied = target.open(QIODevice::WriteOnly);
    while (copied && !source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        copied = !block.isEmpty() && target.write(block) == block.size();
    }
    copied = copied && target.flush() && ::fsync(target.handle()) == 0;
    if (!copied) {
        *error = QStringLiteral("無法寫入「") + to + QStringLiteral("」：") + target.errorString();
        target.close();
        QFile::remove(to);
    }
    return copied;
}

bool SyncFile(const QString &path, QString *error)
{
    return syncPath(path, O_RDONLY | O_CLOEXEC, error);
}

bool RenameDurably(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *error = systemError(QStringLiteral("更名為"), to);
        return false;
    }
    return syncPath(QFileInfo(to).absolutePath(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, error);
}
