#pragma once
// Rows measured outside the tree clicks (the cost of a change with history
// on, for one). Each gets the open main window's book and the rounds to run.

#include "BenchRow.h"

class WindowClicks;

struct BenchContext {
    WindowClicks &window;
    QString bookPath;
    int rounds;
};

std::vector<BenchRow> ExtraRows(const BenchContext &context);
