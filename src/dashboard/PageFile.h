#pragma once
// Putting a finished page on disk.

#include <QString>

// Writes the text in Big5 to a temporary file beside the path and renames it
// into place, so a reader never sees half a page and a failure (a full disk
// included) leaves the previous page whole. On failure error names the file
// and says why, and false is returned.
bool WritePageFile(const QString &path, const QString &text, QString &error);

// Makes the file reachable under the lower-case name the tab links use, for
// file systems that mind letter case: a relative link beside it. Nothing is
// done when that name already leads somewhere.
void LinkLowerCaseName(const QString &path);
