#pragma once
// Account IDs as the tree holds them.

#include <QString>

// An account node's key without its catalog: "Expense12" under "Expense"
// gives "12".
QString AccountIdOf(const QString &key, const QString &parentKey);
