// Prints the history's cost rows on their own, until the benchmark program
// takes them into its table.

#include "HistoryCost.h"

#include "data/ProgramState.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("LUMBRIX_HOME", folder.path().toLocal8Bit());
    gAppTitle = QStringLiteral("Lumbrix");
    const std::vector<BenchRow> rows = MeasureHistoryCost(folder.path());
    if (rows.empty()) {
        std::fprintf(stderr, "could not make the books\n");
        return 1;
    }
    for (const BenchRow &row : rows)
        std::printf("%-48s %10.3f %s\n", row.what.toUtf8().constData(), row.value, row.unit.toUtf8().constData());
    return 0;
}
