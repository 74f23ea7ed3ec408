#pragma once
// Automatic backups of the open book: a consistent copy, keyed like the book,
// written as <program folder>/Backup/<book>-yyyymmdd-hhmmss.mdb. The last ten
// are kept, and the newest of each month for a year; older ones are removed.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;

struct BackupFile {
    QString path;
    QString book;     // base name of the book it was taken from
    QDateTime taken;
    int sameSecond = 0;   // the N of a -N name: later than the one without
};

QString BackupFolder();

// The backups of BOOK (of every book when it is empty), newest first.
QList<BackupFile> ListBackups(const QString &book = {});

// Which of BACKUPS (newest first) the rotation removes on the day TODAY.
QStringList BackupsToRemove(const QList<BackupFile> &backups, const QDate &today);

// Copies the open BOOK, named NAME, into a new backup and rotates the
// backups of that book. The copy is made by the store from one consistent
// reading, never from the file's bytes. Gives the new file's path, or an
// empty text and the reason.
QString BackupBook(Connection &book, const QString &name, QString *error);

// Keeps the file of the book NAME at PATH byte for byte, its journal with it,
// as a new backup: a copy made so opens with the password of the book's day,
// whichever password is typed now. A DAMAGED book is kept under a name ending
// in "-damaged", which is neither listed nor rotated. Gives the new file's
// path, or an empty text and the reason.
QString KeepBookFile(const QString &path, const QString &name, bool damaged, QString *error);

// The program's backups of the open book (gConn, gDBName). A failure is
// reported once per run and otherwise only gives false: a backup never stops
// the program. The second only copies a book that changed since it was
// opened; the third only one written since its newest backup, so that a
// login does not copy a large book that nothing has changed.
bool BackupOpenBook();
bool BackupOpenBookIfChanged();
bool BackupOpenBookIfNewer();
