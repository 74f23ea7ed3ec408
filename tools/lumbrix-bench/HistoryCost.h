#pragma once
// What the book's history costs: the time of a single-row change with the
// history recording, on a book that already holds 100,000 changes, against
// the same change with the recording off; and how much the history adds to
// the book's file.

#include <QString>
#include <vector>

struct HistoryCostRow {
    QString what;
    double value = 0;
    QString unit;
};

// Works in FOLDER (a scratch program folder holding the template); gives no
// rows when a book cannot be made there.
std::vector<HistoryCostRow> MeasureHistoryCost(const QString &folder);
