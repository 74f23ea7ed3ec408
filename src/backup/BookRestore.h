#pragma once
// Checking a book and putting a backup back in its place.

#include "backup/BookCheck.h"

#include <QString>

class Connection;

// The newest backup of BOOK that opens with PASSWORD and passes the check;
// empty when there is none. Backups are only ever opened for reading.
QString NewestGoodBackup(const QString &book, const QString &password);

// Puts the backup at FROM in place of the book NAME (which must not be open):
// the backup is checked first, the current book is kept as a backup of its
// own, and the copy replaces it in one step. FROM is only read. False, with
// the reason, leaves the book as it was.
bool RestoreBackup(const QString &from, const QString &name, const QString &password, QString *error);
