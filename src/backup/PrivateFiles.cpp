/*
 * Walks a fixed table of the program's folders and restricts each existing folder to its owner,
 * then each plain file in it whose name matches one of that entry's patterns.
 */
#include "backup/PrivateFiles.h"

#include "backup/BookBackup.h"
#include "core/ProgramFolder.h"
#include "core/SafeFile.h"
#include "core/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct OwnFolder {
    QString (*folder)();
    // The files of ours in it; a journal holds pages of its book.
    QStringList files;
};

const OwnFolder ownFolders[] = {
    {ProgramFolder, {QStringLiteral("*.mdb"), QStringLiteral("*.mdb-journal")}},
    {BackupFolder, {QStringLiteral("*.mdb"), QStringLiteral("*.mdb-journal")}},
    {TodayFolder, {}},
    {SettingsFolder, {QStringLiteral("Lumbrix.ini")}},
};

} // namespace

void MakeOwnFilesPrivate()
{
    for (const OwnFolder &own : ownFolders) {
        const QDir folder(own.folder());
        if (!folder.exists())
            continue;
        RestrictToOwner(folder.path());
        // The Today folder lists no patterns, so only the folder itself is restricted and its
        // files are left as they are.
        if (own.files.isEmpty())
            continue;
        // Matching is case-sensitive and links are skipped, so a link named like a book is left
        // alone and its target is not touched.
        for (const QString &name : folder.entryList(own.files, QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive))
            RestrictToOwner(folder.filePath(name));
    }
}
