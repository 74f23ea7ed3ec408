#pragma once
// The file of a book still locked with a former key, kept byte for byte
// before the login takes the book over. Such a book's key was public, so the
// password hash in it may have been written by anyone; the kept file is the
// owner's way back, and opens the old way. It is named
// <book>-yyyymmdd-hhmmss-former-key.mdb in the backup folder, a name the
// rotation of the automatic backups never removes.

#include <QString>

struct StoreError;

// Copies the book file at PATH into the backup folder and makes the copy
// durable; false, with ERROR saying why, when it could not.
bool KeepFormerBookAsBackup(const QString &path, StoreError *error);
