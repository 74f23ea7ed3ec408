#pragma once
// Replacing a file whole, so that neither a full disk nor an interrupted run
// leaves a cut file where a good one was; and the file steps of books and
// backups, which must also survive a crash at any moment, so each is pushed
// to the disk before its final name stands for it.

#include <QByteArray>
#include <QString>

// Writes BYTES to a hidden temporary file beside PATH (".NAME.XXXXXX",
// readable by its owner only), checks every write and the flush, and only
// then renames it over PATH. On failure PATH is left as it
// was, the temporary file is gone and ERROR names PATH and says why.
bool ReplaceFile(const QString &path, const QByteArray &bytes, QString &error);

// The hidden temporary name beside PATH that ReplaceFile writes under.
QString TemporaryNameTemplate(const QString &path);

// Takes every right of the group and of others from the file or folder at
// PATH when it is the user's own. A link is never followed, and a missing
// path or another kind of file is left alone.
void RestrictToOwner(const QString &path);

// Makes FOLDER (readable by the owner only) when missing.
bool MakePrivateFolder(const QString &folder, QString *error);

// Creates an empty file only the owner can read and write; false when it
// already exists.
bool CreatePrivateFile(const QString &path, QString *error);

// Copies FROM to a new private file TO and pushes it to the disk. FROM is
// only read.
bool CopyFileDurably(const QString &from, const QString &to, QString *error);

// Pushes a written file's contents to the disk.
bool SyncFile(const QString &path, QString *error);

// Renames FROM to TO in one step, replacing TO, and makes the rename itself
// durable.
bool RenameDurably(const QString &from, const QString &to, QString *error);
