#pragma once
// The program's folders and the person's books, backups and settings are
// theirs alone, also when they were made or copied in by other means.

// Takes the group's and others' rights from the program folder, its Backup
// and Today folders and the settings folder, and from the books, backups and
// settings file in them. Links are never followed, and nothing else is
// touched.
void MakeOwnFilesPrivate();
