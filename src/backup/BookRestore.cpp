#include "backup/BookRestore.h"

#include "backup/BookBackup.h"
#include "backup/BookCheck.h"
#include "core/ProgramFolder.h"
#include "core/SafeFile.h"
#include "data/BookKey.h"
#include "data/Connection.h"
#include "data/RecordSet.h"

#include <QFile>
#include <QFileInfo>
#include <map>

namespace {

const QString journalSuffix = QStringLiteral("-journal");

// Each file is keyed with the password and its own salt: a backup taken
// before a password change still opens with the password of its day.
SecretText keyOf(const QString &path, const QString &password)
{
    return BookKey(password, BookSalt(path));
}

std::unique_ptr<Connection> openBackup(const QString &path, const SecretText &key)
{
    StoreError ignored;
    return key.isEmpty() ? nullptr : Connection::OpenReadOnly(path, key, &ignored);
}

// Why the backup at PATH cannot be put back with PASSWORD; empty when it can.
QString damageOf(const QString &path, const QString &password)
{
    auto copy = openBackup(path, keyOf(path, password));
    if (!copy)
        return LockedBackupNote;
    return BookDamage(*copy);
}

// The book as it is now, kept as a backup before it is replaced, so that the
// restore can itself be taken back. Opening it settles any change a crash
// left half-done, so the store can copy it as usual. A book the typed
// password does not open was most likely locked with another password (a
// wrong key and a damaged first page look alike to the store), so its bytes
// are kept as an ordinary backup, which opens with that password. Only a book
// that opens and then fails the check is kept as damaged.
bool keepCurrentBook(const QString &path, const QString &name, const QString &password, QString *error)
{
    if (!QFile::exists(path))
        return true;
    bool damaged = false;
    {
        StoreError failure;
        auto book = Connection::Open(path, keyOf(path, password), &failure);
        if (book) {
            damaged = !BookDamage(*book).isEmpty();
            QString ignored;
            if (!damaged && !BackupBook(*book, name, &ignored).isEmpty())
                return true;
        }
    }
    return !KeepBookFile(path, name, damaged, error).isEmpty();
}

} // namespace

QList<bool> OpenWithPassword(const QList<BackupFile> &backups, const QString &password)
{
    // Backups taken between two password changes share the book's salt.
    std::map<QByteArray, SecretText> keys;
    QList<bool> opening;
    for (const BackupFile &backup : backups) {
        const QByteArray salt = BookSalt(backup.path);
        auto key = keys.find(salt);
        if (key == keys.end())
            key = keys.emplace(salt, BookKey(password, salt)).first;
        opening << (openBackup(backup.path, key->second) != nullptr);
    }
    return opening;
}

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
