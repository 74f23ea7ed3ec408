#pragma once
// One line of the benchmark table and the measuring around it.

#include <QString>
#include <functional>
#include <vector>

struct BenchRow {
    QString operation;
    qint64 rows = -1;            // what the operation shows; -1 when not a count
    std::vector<double> ms;      // one per round
    double rawMs = -1;           // the plain-SQLite lower bound; -1 when none
    double peakMiB = 0;          // peak resident memory during the rounds
};

// Runs STEP ROUNDS times (fewer once ten seconds have passed) and keeps the
// times; STEP returns its row count. BETWEEN runs untimed before each round
// after the first. The peak resident memory is the highest seen during these
// rounds.
BenchRow Measure(const QString &operation, int rounds, const std::function<qint64()> &step,
                 const std::function<void()> &between = [] {});

// The best of ROUNDS runs of the raw lower bound, in ms.
double MeasureRaw(int rounds, const std::function<void()> &step);

void PrintTable(const QString &title, const std::vector<BenchRow> &rows);
