#pragma once
// Checking a book and putting a backup back in its place.

#include "backup/BookBackup.h"
#include "backup/BookCheck.h"

#include <QList>
#include <QString>

class Connection;

// Why a backup the typed password does not open is no use with it: each is
// locked with the password the book had on its day.
inline const QString LockedBackupNote = QStringLiteral("需要備份當時的密碼");

// For each of BACKUPS, whether PASSWORD opens it. Only the key is proved; the
// check is left for the restore.
QList<bool> OpenWithPassword(const QList<BackupFile> &backups, const QString &password);

// The newest backup of BOOK that opens with PASSWORD and passes the check;
// empty when there is none. Backups are only ever opened for reading.
QString NewestGoodBackup(const QString &book, const QString &password);

// Puts the backup at FROM in place of the book NAME (which must not be open):
// the backup is checked first, the current book is kept as an ordinary
// backup (listed and restorable, also when PASSWORD does not open it), and
// the copy replaces it in one step. FROM is only read. False, with the
// reason, leaves the book as it was.
bool RestoreBackup(const QString &from, const QString &name, const QString &password, QString *error);
