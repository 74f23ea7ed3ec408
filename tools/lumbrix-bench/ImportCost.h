#pragma once
// An import of a 100,000-line CSV into the open bench book, its undo and its
// redo, each next to its plain bound measured in the same run: the rows
// inserted with one prepared statement per table, the history recording, in
// one transaction; and one DELETE or INSERT ... SELECT per table from the
// history.

#include "BenchRow.h"

#include <vector>

// PATH is the open book (gConn, logged in); its rows are left as they were
// found.
std::vector<BenchRow> MeasureImport(const QString &path, int rounds);
