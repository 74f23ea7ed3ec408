#pragma once
// The records of a separated-values text: its separator, and its cells with
// quoted separators, doubled quotes and quoted line breaks kept.

#include "import/ImportedFile.h"

struct CsvRecord {
    int line = 0;   // where the record starts
    QStringList cells;
};

// The separator that splits the first lines most often and most evenly.
QChar DetectSeparator(const QString &text);

// Nothing when PROGRESS asked to stop.
std::optional<std::vector<CsvRecord>> SplitRecords(const QString &text, QChar separator,
                                                   const ImportProgress &progress);
