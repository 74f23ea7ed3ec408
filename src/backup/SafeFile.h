#pragma once
// File steps that survive a crash at any moment: a file is written in full
// under a temporary name, pushed to the disk, and only then renamed into
// place, so its final name never stands for a half-written file.

#include <QString>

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
bool ReplaceFile(const QString &from, const QString &to, QString *error);
