#pragma once
// Account names and IDs as the tree holds them.

#include <QString>

// An account node's key without its catalog: "Expense12" under "Expense"
// gives "12".
QString AccountIdOf(const QString &key, const QString &parentKey);

// The first 20 characters (not UTF-16 units) of NAME: what the book keeps
// of a name typed into the tree.
QString CutAccountName(const QString &name);
