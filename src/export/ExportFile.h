#pragma once
// An exported file is written whole or not at all: the bytes go to a hidden
// file beside the target, every write and the push to the disk are checked,
// and only then it takes the target's name. When that fails the person reads
// why (a full disk above all) and what became of the file they named.

#include <QByteArray>
#include <QString>

// Writes BYTES to PATH, readable by its owner only. False, with ERROR saying
// why and whether an older file of that name was kept unchanged or nothing
// was written, when the file could not be written whole.
bool WriteExportFile(const QString &path, const QByteArray &bytes, QString *error);

// The sentence for a write to PATH that the system refused with ERRNUMBER;
// KEPT tells that an older file of that name is still there, unchanged.
QString ExportFailure(int errnum, const QString &path, bool kept);
