#pragma once
// Account names as a person tells accounts apart: the entry dialogs and the
// lists pick an account by what it is called, so within one catalog no two
// accounts may share a name, and blanks around a name never make it another.

#include "data/Connection.h"

#include <QString>
#include <optional>

// NAME without the blanks around it (full-width and no-break ones too).
QString PlainAccountName(const QString &name);

// True when NAME holds a line break, which a tree node, a list cell and a
// drop-down entry cannot show.
bool HasLineBreak(const QString &name);

// Whether an account of CATALOG other than the one numbered EXCEPTID (0 for
// none) is called NAME, blanks around either name ignored. Empty, with
// ERROR set, when the open book could not be read.
std::optional<bool> AccountNameTaken(const QString &catalog, const QString &name, qlonglong exceptID,
                                     StoreError *error);
