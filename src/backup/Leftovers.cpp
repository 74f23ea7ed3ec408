#include "backup/Leftovers.h"

#include "backup/BookBackup.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct Leftover {
    QString (*folder)();
    const char *name;
    // Left over only when the file named by the first group is gone.
    bool withoutItsFile = false;
};

// A file replaced whole is written first as ".NAME.XXXXXX" beside it, the six
// X made up by the temporary file.
const Leftover leftovers[] = {
    // A book re-keyed by a password change or made from the template, with
    // the journal the store keeps for it while writing.
    {ProgramFolder, R"(^\..+\.mdb\.[A-Za-z0-9]{6}(-journal)?$)"},
    {ProgramFolder, R"(^\.Lumbrix_template\.[A-Za-z0-9]{6}(-journal)?$)"},
    // The backup being put in place of a book.
    {ProgramFolder, R"(^\..+\.mdb\.restoring$)"},
    {TodayFolder, R"(^\..+\.(htm|gif)\.[A-Za-z0-9]{6}$)"},
    // A backup in the making, and its journal.
    {BackupFolder, R"(^\..+-[0-9]{8}-[0-9]{6}(-[0-9]+)?(-damaged|-former-key)?\.mdb\.partial(-journal)?$)"},
    // A kept journal is put in place before its backup and removed after it.
    {BackupFolder, R"(^(.+-[0-9]{8}-[0-9]{6}(-[0-9]+)?(-damaged)?\.mdb)-journal$)", true},
    // The settings' own copy; the settings library writes that copy through
    // a temporary file and a lock file of its own.
    {SettingsFolder, R"(^\.Lumbrix\.ini\.[A-Za-z0-9]{6}(\.[A-Za-z0-9]{6}|\.lock)?$)"},
};

} // namespace

void RemoveLeftovers()
{
    for (const Leftover &leftover : leftovers) {
        const QRegularExpression pattern(QString::fromLatin1(leftover.name));
        const QDir folder(leftover.folder());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QRegularExpressionMatch match = pattern.match(name);
            if (match.hasMatch() && !(leftover.withoutItsFile && folder.exists(match.captured(1))))
                QFile::remove(folder.filePath(name));
        }
    }
}
