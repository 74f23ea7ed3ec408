/*
 * Finds and prepares the per-user program folder and copies shipped files into it. ProgramFolder
 * takes LUMBRIX_HOME or a folder under the generic data location, trims trailing slashes and
 * creates it owner-only when missing. InstallProgramFiles copies the template and each file of the
 * shipped Today folder from ShareFolder, but only where the target is missing.
 */
#include "core/ProgramFolder.h"

#include "core/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder()
{
    QString folder = qEnvironmentVariable("LUMBRIX_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Lumbrix");
    // "/data/books//" becomes "/data/books", while a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    // The result is ignored, so the path is returned even when it could not be made.
    MakePrivateFolder(folder);
    return folder;
}

bool MakePrivateFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    // The books, pages and pictures in it are a person's amounts and budgets.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // Parents are made with default rights; only the last folder is owner-only.
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ShareFolder()
{
    // Resolved against the executable's own folder through a build-time macro.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/")
                           + QStringLiteral(LUMBRIX_SHARE_RELATIVE));
}

namespace {

void copyIfMissing(const QString &source, const QString &target)
{
    if (QFileInfo::exists(target) || !QFileInfo::exists(source))
        return;
    MakePrivateFolder(QFileInfo(target).absolutePath());
    // Rights are narrowed only after a successful copy.
    if (QFile::copy(source, target))
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

void InstallProgramFiles()
{
    const QString share = ShareFolder();
    const QString folder = ProgramFolder();
    copyIfMissing(share + QStringLiteral("/Lumbrix_template"), folder + QStringLiteral("/Lumbrix_template"));
    const QDir assets(share + QStringLiteral("/Today"));
    for (const QString &name : assets.entryList(QDir::Files))
        copyIfMissing(assets.filePath(name), folder + QStringLiteral("/Today/") + name);
}

QString RealPath(const QString &storedPath)
{
    QString path = storedPath;
    // "Today\a.png" becomes "Today/a.png".
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString TodayFolder()
{
    return ProgramFolder() + QStringLiteral("/Today");
}
