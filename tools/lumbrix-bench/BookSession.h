#pragma once
// One book's measured session: the start-up, the login, every tree click
// and the search box, in the process that calls it.

#include "BenchRow.h"

#include <QString>
#include <QStringList>
#include <vector>

// Times the program on the book named NAME in the program folder, ROUNDS
// rounds each; operations whose name holds one of SKIPPED are left out.
std::vector<BenchRow> MeasureBook(const QString &name, int rounds, const QStringList &skipped);
