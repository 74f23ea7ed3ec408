#pragma once
// Undo and redo over the history the book keeps of itself: undoing an entry
// puts every row it changed back as it was, with its ID; redoing puts the
// rows back as the entry left them. Entries are undone newest first and
// redone oldest first, so each one finds the book as it left it. All of it
// works on gConn; a book without history has nothing to undo.

#include <QtGlobal>

bool CanUndo();
bool CanRedo();

// Each is one transaction; a failure is reported through ShowError, changes
// nothing and gives false.
bool Undo();
bool Redo();
// Undoes every entry from the newest one down to ENTRY, ENTRY included.
bool UndoTo(qint64 entry);
