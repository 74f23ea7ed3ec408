#pragma once
// Where the books live and where the program's own shipped files are.

#include <QString>

// The folder of the books, the template and the Today folder: LUMBRIX_HOME
// when set, else $XDG_DATA_HOME/Lumbrix. Made when missing.
QString ProgramFolder();

// The program folder's Today folder, where the dashboard's pages and pictures
// are written.
QString TodayFolder();

// Where the build or the install put the template and the Today assets.
QString ShareFolder();

// Makes FOLDER, when missing, for its owner only; false when it is no folder.
bool MakePrivateFolder(const QString &folder);

// Puts a missing template and missing Today assets into the program folder.
// Books are never touched, and files already there are left as they are.
void InstallProgramFiles();

// Stored paths use "\" as their separator; the file system here wants "/".
QString RealPath(const QString &storedPath);
