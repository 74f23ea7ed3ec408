#pragma once
// Replacing a file whole, so that neither a full disk nor an interrupted run
// leaves a cut file where a good one was.

#include <QByteArray>
#include <QString>

// Writes BYTES to a hidden temporary file beside PATH (".NAME.XXXXXX",
// readable by its owner only), checks every write and the flush, and only
// then renames it over PATH. On failure PATH is left as it
// was, the temporary file is gone and ERROR names PATH and says why.
bool ReplaceFile(const QString &path, const QByteArray &bytes, QString &error);

// The hidden temporary name beside PATH that ReplaceFile writes under.
QString TemporaryNameTemplate(const QString &path);

// Removes what interrupted writes left in FOLDER: files named as
// ReplaceFile's temporary files are.
void RemoveLeftoverTemporaryFiles(const QString &folder);
