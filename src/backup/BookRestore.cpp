#include "backup/BookRestore.h"

#include "backup/BookBackup.h"
#include "backup/BookCheck.h"
#include "core/SafeFile.h"
#include "core/ProgramFolder.h"
#include "data/Clock.h"
#include "data/BookKey.h"
#include "data/Connection.h"
#include "data/RecordSet.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString journalSuffix = QStringLiteral("-journal");

// Each file is keyed with the password and its own salt: a backup taken
// before a password change still opens with the password of its day.
SecretText keyOf(const QString &path, const QString &password)
{
    return BookKey(password, BookSalt(path));
}

QString damageOf(const QString &path, const QString &password)
{
    StoreError error;
    auto copy = Connection::OpenReadOnly(path, keyOf(path, password), &error);
    if (!copy)
        return error.description;
    return BookDamage(*copy);
}

// The book as it is now, kept before it is replaced. Opening it settles any
// change a crash left half-done, so the store can copy it as usual; a book the
// store cannot read is kept byte for byte, its journal with it, under a name
// the rotation never removes.
bool keepCurrentBook(const QString &path, const QString &name, const QString &password, QString *error)
{
    if (!QFile::exists(path))
        return true;
    {
        StoreError failure;
        auto book = Connection::Open(path, keyOf(path, password), &failure);
        QString ignored;
        if (book && BookDamage(*book).isEmpty() && !BackupBook(*book, name, &ignored).isEmpty())
            return true;
    }
    if (!MakePrivateFolder(BackupFolder(), error))
        return false;
    const QString kept = BackupFolder() + QLatin1Char('/') + name + QLatin1Char('-')
        + Now().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("-damaged.mdb");
    if (QFile::exists(path + journalSuffix)
        && !CopyFileDurably(path + journalSuffix, kept + journalSuffix, error))
        return false;
    return CopyFileDurably(path, kept, error);
}

} // namespace

QString NewestGoodBackup(const QString &book, const QString &password)
{
    for (const BackupFile &backup : ListBackups(book)) {
        if (damageOf(backup.path, password).isEmpty())
            return backup.path;
    }
    return {};
}

bool RestoreBackup(const QString &from, const QString &name, const QString &password, QString *error)
{
    const QString damage = damageOf(from, password);
    if (!damage.isEmpty()) {
        *error = QStringLiteral("備份檔「") + QFileInfo(from).fileName() + QStringLiteral("」無法使用：") + damage;
        return false;
    }
    const QString book = ProgramFolder() + QLatin1Char('/') + name + QStringLiteral(".mdb");
    const QString partial = ProgramFolder() + QStringLiteral("/.") + name + QStringLiteral(".mdb.restoring");
    QFile::remove(partial);
    if (!CopyFileDurably(from, partial, error))
        return false;
    if (!keepCurrentBook(book, name, password, error)) {
        QFile::remove(partial);
        return false;
    }
    // A journal left by the replaced book would be played into the restored
    // one; it has been kept above.
    QFile::remove(book + journalSuffix);
    if (!RenameDurably(partial, book, error)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}
