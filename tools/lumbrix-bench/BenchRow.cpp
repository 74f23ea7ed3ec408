/*
 * Times the benchmark's operations and prints them as a table. Measure runs a step for some rounds
 * while a PeakSampler thread tracks resident memory. MeasureRaw keeps the fastest of its runs as
 * the plain-store bound. PrintTable reports, for each row, the minimum, median and maximum times
 * and the median's ratio to that bound.
 */
#include "BenchRow.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

// Reads the resident page count, the second field of /proc/self/statm, and converts it to MiB. For
// example, 25,600 pages of 4 KiB give 100 MiB. It gives 0 when the file cannot be read or parsed.
double residentMiB()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0 : 0;
}

// The highest resident size seen while it lives, sampled every 5 ms: the
// kernel's own high-water mark cannot be reset everywhere.
class PeakSampler
{
public:
    // The thread starts inside the constructor. stop_ and peak_ are declared before sampler_, so
    // they are set up before the thread first reads them.
    PeakSampler()
        : sampler_([this] {
              while (!stop_) {
                  peak_ = std::max(peak_.load(), residentMiB());
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    double Stop()
    {
        stop_ = true;
        sampler_.join();
        // One more sample after the join catches the memory still held at the end of the last
        // round.
        return std::max(peak_.load(), residentMiB());
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<double> peak_{0};
    std::thread sampler_;
};

// Takes its argument by value, so sorting leaves the caller's times in their order. For example,
// {3, 1, 2} gives 2 and {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

BenchRow Measure(const QString &operation, int rounds, const std::function<qint64()> &step,
                 const std::function<void()> &between)
{
    BenchRow row;
    row.operation = operation;
    PeakSampler peak;
    QElapsedTimer total;
    total.start();
    // A step that takes many seconds is not run again: its median would say
    // nothing the first round does not.
    for (int r = 0; r < rounds && (r == 0 || total.elapsed() < 10000); ++r) {
        if (r > 0)
            between();
        QElapsedTimer timer;
        timer.start();
        // Only the last round's count is kept.
        row.rows = step();
        row.ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    row.peakMiB = peak.Stop();
    std::fprintf(stderr, "  %s: %.1f ms\n", operation.toUtf8().constData(), median(row.ms));
    return row;
}

double MeasureRaw(int rounds, const std::function<void()> &step)
{
    // Starts far above any real time, so the first run always replaces it.
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        step();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void PrintTable(const QString &title, const std::vector<BenchRow> &rows)
{
    std::printf("\n%s\n", title.toUtf8().constData());
    std::printf("| %-34s | %9s | %9s | %9s | %9s | %9s | %6s | %8s |\n", "operation", "rows", "min ms", "median ms",
                "max ms", "raw ms", "ratio", "peak MiB");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|\n", "------------------------------------", "-----------",
                "-----------", "-----------", "-----------", "-----------", "--------", "----------");
    for (const BenchRow &row : rows) {
        const double mid = median(row.ms);
        const auto [low, high] = std::minmax_element(row.ms.begin(), row.ms.end());
        const QString rowsText = row.rows < 0 ? QStringLiteral("-") : QString::number(row.rows);
        const QString raw = row.rawMs < 0 ? QStringLiteral("-") : QString::number(row.rawMs, 'f', 1);
        // The ratio needs a positive bound. For example, a median of 12.0 ms over a raw 4.0 ms
        // prints 3.0.
        const QString ratio = row.rawMs <= 0 ? QStringLiteral("-") : QString::number(mid / row.rawMs, 'f', 1);
        std::printf("| %-34s | %9s | %9.1f | %9.1f | %9.1f | %9s | %6s | %8.0f |\n",
                    row.operation.toUtf8().constData(), rowsText.toUtf8().constData(), *low, mid, *high,
                    raw.toUtf8().constData(), ratio.toUtf8().constData(), row.peakMiB);
    }
    std::fflush(stdout);
}
