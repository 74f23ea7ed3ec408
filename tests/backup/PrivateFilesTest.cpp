/*
 * Checks that MakeOwnFilesPrivate narrows the program's folders, books, journals, backups and
 * settings file to their owner. It leaves other files, subfolders and anything reached through a
 * symbolic link as they were. The helpers create each path with an exact mode and read it back
 * with lstat, so a link's own mode is measured and not its target's. The whole tree is built
 * first, then one call is checked against every case. Finally the settings folder is swapped for a
 * link and the call is made again.
 */
#include "LumbrixTest.h"

#include "backup/BookBackup.h"
#include "backup/PrivateFiles.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

class PrivateFilesTest : public LumbrixTest
{
protected:
    // The mode is set with chmod after the file is created because the mode given at creation is
    // narrowed by the process umask.
    static void Put(const QString &path, mode_t mode)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.close();
        // An ASSERT in a void helper returns only from the helper, so a failure here is reported
        // but the calling test goes on.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    static void MakeFolder(const QString &path, mode_t mode)
    {
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    static mode_t ModeOf(const QString &path)
    {
        struct stat status {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        // Masking with 07777 drops the file-type bits, so a regular file's 0100644 compares as
        // 0644.
        return status.st_mode & 07777;
    }
};

// Folders and books made or copied in by other means, open to everyone, are
// made the person's alone; what is not ours, and what a link points at, is
// left as it was.
TEST_F(PrivateFilesTest, OurFoldersAndFilesAreTheOwnersAlone)
{
    // The targets live in a separate temporary folder, so links to them reach outside every folder
    // the program treats as its own.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outsideFile = elsewhere.path() + QStringLiteral("/shared.mdb");
    const QString outsideFolder = elsewhere.path() + QStringLiteral("/shared");
    Put(outsideFile, 0644);
    MakeFolder(outsideFolder, 0755);
    const QString settings = SettingsFile();

    // Only group and other bits are taken away and the owner's bits are kept, so 0664 becomes 0600
    // and 0444 becomes 0400.
    const struct {
        QString path;
        mode_t before;
        mode_t after;
        bool folder;
    } cases[] = {
        {Folder(), 0755, 0700, true},
        {BackupFolder(), 0755, 0700, true},
        {Folder() + QStringLiteral("/Today"), 0775, 0700, true},
        {QFileInfo(settings).absolutePath(), 0755, 0700, true},
        {Folder() + QStringLiteral("/Home.mdb"), 0644, 0600, false},
        {Folder() + QStringLiteral("/Home.mdb-journal"), 0664, 0600, false},
        {Folder() + QStringLiteral("/ReadOnly.mdb"), 0444, 0400, false},   // never given a right it lacked
        {BackupFolder() + QStringLiteral("/Home-20261213-101500.mdb"), 0644, 0600, false},
        {BackupFolder() + QStringLiteral("/Home-20261213-101501-damaged.mdb"), 0666, 0600, false},
        {settings, 0644, 0600, false},
        {Folder() + QStringLiteral("/notes.txt"), 0644, 0644, false},
        {Folder() + QStringLiteral("/Today/Today.htm"), 0644, 0644, false},
        {Folder() + QStringLiteral("/Old"), 0755, 0755, true},
        {Folder() + QStringLiteral("/Old/Home.mdb"), 0644, 0644, false},
    };
    for (const auto &c : cases) {
        if (c.folder)
            MakeFolder(c.path, c.before);
        else
            Put(c.path, c.before);
    }
    // One link sits in the program folder and one is named like a backup; the check on outsideFile
    // below shows that neither was followed.
    ASSERT_TRUE(QFile::link(outsideFile, Folder() + QStringLiteral("/Linked.mdb")));
    ASSERT_TRUE(QFile::link(outsideFile, BackupFolder() + QStringLiteral("/Home-20261213-101502.mdb")));

    MakeOwnFilesPrivate();

    for (const auto &c : cases)
        EXPECT_EQ(ModeOf(c.path), c.after) << c.path.toStdString();
    EXPECT_EQ(ModeOf(outsideFile), 0644u) << "a link is never followed";

    // A settings folder that is a link elsewhere keeps that folder's rights.
    ASSERT_TRUE(QDir(QFileInfo(settings).absolutePath()).removeRecursively());
    // The second call meets a settings folder that is a link, and the folder it points at must
    // stay 0755.
    ASSERT_TRUE(QFile::link(outsideFolder, QFileInfo(settings).absolutePath()));
    MakeOwnFilesPrivate();
    EXPECT_EQ(ModeOf(outsideFolder), 0755u);
}

} // namespace
