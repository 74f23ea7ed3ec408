#pragma once
// What writes cut short by an earlier run left in the program's folders.

// Removes the files named exactly as the program's own unfinished writes
// are: the hidden copies of books, pages, pictures and the settings being
// replaced, a restore's copy, a backup in the making and a backup's journal
// left without its backup. Anything else, however alike, is the user's.
// Only at the start: with one copy running, no such write is under way.
void RemoveLeftovers();
