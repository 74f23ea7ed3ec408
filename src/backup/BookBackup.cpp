#include "backup/BookBackup.h"

#include "backup/BookCheck.h"
#include "core/SafeFile.h"
#include "core/MessageBox.h"
#include "core/ProgramFolder.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"
#include "data/RecordSet.h"
#include "data/SqlText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

const int keptNewest = 10;
const int keptMonths = 12;
const QString stampFormat = QStringLiteral("yyyyMMdd-HHmmss");
// A backup in the making, hidden beside its final name; never listed, and
// removed at the next start when a crash left it.
const QString partialSuffix = QStringLiteral(".partial");
const QString journalSuffix = QStringLiteral("-journal");
const QString damagedTail = QStringLiteral("-damaged");

bool reportedFailure = false;

// <book>-yyyymmdd-hhmmss.mdb, with -N after the time when two come in the
// same second.
const QRegularExpression &backupName()
{
    static const QRegularExpression pattern(QStringLiteral("^(.+)-(\\d{8}-\\d{6})(?:-(\\d+))?\\.mdb$"));
    return pattern;
}

int monthNumber(const QDate &day)
{
    return day.year() * 12 + day.month() - 1;
}

// A name no other backup has, so an existing backup is never overwritten;
// TAIL marks a kept damaged book, which the list and the rotation leave out.
QString freeName(const QString &folder, const QString &book, const QString &tail = {})
{
    const QString stem = folder + QLatin1Char('/') + book + QLatin1Char('-') + Now().toString(stampFormat);
    QString path = stem + tail + QStringLiteral(".mdb");
    for (int n = 2; QFile::exists(path); ++n)
        path = stem + QLatin1Char('-') + QString::number(n) + tail + QStringLiteral(".mdb");
    return path;
}

QString partialOf(const QString &target)
{
    return BackupFolder() + QStringLiteral("/.") + QFileInfo(target).fileName() + partialSuffix;
}

bool run(Connection &book, const QString &statement, QString *error)
{
    StoreError failure;
    if (book.Execute(statement, &failure))
        return true;
    *error = failure.description;
    return false;
}

// The store writes the copy; without a KEY the attached file takes the
// book's own key.
bool exportBook(Connection &book, const QString &target, QString *error)
{
    RecordSet version;
    StoreError failure;
    if (!book.Query(QStringLiteral("PRAGMA user_version"), version, &failure)) {
        *error = failure.description;
        return false;
    }
    const QString userVersion = version.Row(0).front().Value.toString();
    if (!run(book, QStringLiteral("ATTACH DATABASE '") + SqlText(target) + QStringLiteral("' AS backup"), error))
        return false;
    bool exported = run(book, QStringLiteral("SELECT sqlcipher_export('backup')"), error)
        && run(book, QStringLiteral("PRAGMA backup.user_version = ") + userVersion, error);
    // A copy that does not pass the check is no backup.
    if (exported) {
        *error = BookDamage(book, QStringLiteral("backup"));
        exported = error->isEmpty();
    }
    QString ignored;
    run(book, QStringLiteral("DETACH DATABASE backup"), exported ? error : &ignored);
    return exported;
}

// A backup kept with its journal is never left without it, since the
// journal undoes a change the copy holds half-written: the backup goes
// before its journal, and a journal a crash leaves alone goes at the next
// start.
void rotate(const QString &book)
{
    for (const QString &path : BackupsToRemove(ListBackups(book), Today())) {
        QFile::remove(path);
        QFile::remove(path + journalSuffix);
    }
}

// For the same reason the journal is put in place before its copy.
bool placeCopy(const QString &partial, const QString &target, QString *error)
{
    if (QFile::exists(partial + journalSuffix)
        && (!SyncFile(partial + journalSuffix, error)
            || !RenameDurably(partial + journalSuffix, target + journalSuffix, error)))
        return false;
    return SyncFile(partial, error) && RenameDurably(partial, target, error);
}

} // namespace

QString BackupFolder()
{
    return ProgramFolder() + QStringLiteral("/Backup");
}

QList<BackupFile> ListBackups(const QString &book)
{
    QList<BackupFile> backups;
    const QString folder = BackupFolder();
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        const QRegularExpressionMatch match = backupName().match(name);
        if (!match.hasMatch() || (!book.isEmpty() && match.captured(1) != book))
            continue;
        const QDateTime taken = QDateTime::fromString(match.captured(2), stampFormat);
        if (taken.isValid())
            backups.append({folder + QLatin1Char('/') + name, match.captured(1), taken, match.captured(3).toInt()});
    }
    std::stable_sort(backups.begin(), backups.end(), [](const BackupFile &a, const BackupFile &b) {
        return a.taken != b.taken ? a.taken > b.taken : a.sameSecond > b.sameSecond;
    });
    return backups;
}

QStringList BackupsToRemove(const QList<BackupFile> &backups, const QDate &today)
{
    QStringList removed;
    QSet<int> monthsKept;
    for (qsizetype index = 0; index < backups.size(); ++index) {
        const int month = monthNumber(backups[index].taken.date());
        const int age = monthNumber(today) - month;
        const bool newestOfItsMonth = age >= 0 && age < keptMonths && !monthsKept.contains(month);
        if (newestOfItsMonth)
            monthsKept.insert(month);
        if (index >= keptNewest && !newestOfItsMonth)
            removed << backups[index].path;
    }
    return removed;
}

QString BackupBook(Connection &book, const QString &name, QString *error)
{
    const QString folder = BackupFolder();
    if (!MakePrivateFolder(folder, error))
        return {};
    const QString target = freeName(folder, name);
    const QString partial = partialOf(target);
    // Made first so that the copy is private from its first byte.
    if (!CreatePrivateFile(partial, error))
        return {};
    if (!exportBook(book, partial, error) || !placeCopy(partial, target, error)) {
        QFile::remove(partial);
        return {};
    }
    rotate(name);
    return target;
}

QString KeepBookFile(const QString &path, const QString &name, bool damaged, QString *error)
{
    const QString folder = BackupFolder();
    if (!MakePrivateFolder(folder, error))
        return {};
    const QString target = freeName(folder, name, damaged ? damagedTail : QString());
    const QString partial = partialOf(target);
    const bool copied = CopyFileDurably(path, partial, error)
        && (!QFile::exists(path + journalSuffix) || CopyFileDurably(path + journalSuffix, partial + journalSuffix, error))
        && placeCopy(partial, target, error);
    if (!copied) {
        QFile::remove(partial + journalSuffix);
        QFile::remove(partial);
        return {};
    }
    if (!damaged)
        rotate(name);
    return target;
}

bool BackupOpenBook()
{
    QString error;
    if (gConn && !BackupBook(*gConn, gDBName, &error).isEmpty())
        return true;
    if (!reportedFailure) {
        reportedFailure = true;
        ShowMessage(QStringLiteral("無法備份資料檔「") + gDBName + QStringLiteral("」，程式會繼續執行。\r\n\r\n")
                        + (gConn ? error : QStringLiteral("資料庫連線尚未開啟。")),
                    QStringLiteral("自動備份"), MsgIcon::Exclamation);
    }
    return false;
}

bool BackupOpenBookIfChanged()
{
    RecordSet changes;
    StoreError error;
    if (!gConn || !gConn->Query(QStringLiteral("SELECT total_changes() AS N"), changes, &error)
        || changes.Fields(QStringLiteral("N")).Value.toLongLong() == 0)
        return false;
    return BackupOpenBook();
}

bool BackupOpenBookIfNewer()
{
    const QList<BackupFile> backups = ListBackups(gDBName);
    if (!backups.isEmpty()
        && QFileInfo(BookPath()).lastModified() <= QFileInfo(backups.front().path).lastModified())
        return true;
    return BackupOpenBook();
}
