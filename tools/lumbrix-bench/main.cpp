// Times the program on large generated books: the start-up, the login and
// every tree click of the real main window (offscreen, 1200 x 800), each next
// to the plain-SQLite lower bound of the same displayed result.
//   lumbrix-bench [--million] [--rounds N] [--skip TEXT]...
// It works in a temporary program folder and touches no real book or setting.
//
// Each book is made in a process of its own and measured in another, so a
// table's peak memory is that book's session alone, not what making it or
// measuring the other book left in the heap. The program runs itself for
// both, with the internal arguments --make-book NAME and --measure-book NAME.

#include "BenchBook.h"
#include "BookSession.h"
#include "HistoryCost.h"

#include "core/ProgramFolder.h"
#include "data/ProgramState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Book {
    const char *name;
    int scale;
    const char *title;
};

const Book books[] = {
    {"Bench100k", 1, "100k book: 100,000 expenses, 20,000 revenues"},
    {"Bench1M", 10, "1M book: 1,000,000 expenses, 200,000 revenues"},
};

const Book *bookNamed(const QString &name)
{
    for (const Book &book : books)
        if (name == QLatin1String(book.name))
            return &book;
    return nullptr;
}

struct Options {
    bool million = false;
    int rounds = 5;
    QStringList skipped;           // operations whose name holds one of these are left out
    const Book *make = nullptr;    // internal: make this book, then exit
    const Book *measure = nullptr; // internal: measure this book, print its table, then exit
};

bool parse(int argc, char **argv, Options &options)
{
    for (int a = 1; a < argc; ++a) {
        const QByteArray argument(argv[a]);
        const bool hasValue = a + 1 < argc;
        if (argument == "--million")
            options.million = true;
        else if (argument == "--rounds" && hasValue)
            options.rounds = std::max(1, QByteArray(argv[++a]).toInt());
        else if (argument == "--skip" && hasValue)
            options.skipped << QString::fromLocal8Bit(argv[++a]);
        else if ((argument == "--make-book" || argument == "--measure-book") && hasValue) {
            const Book *book = bookNamed(QString::fromLocal8Bit(argv[++a]));
            if (!book)
                return false;
            (argument == "--make-book" ? options.make : options.measure) = book;
        } else
            return false;
    }
    return true;
}

int makeBook(const Book &book)
{
    std::fprintf(stderr, "making %s (%d transactions)...\n", book.name, 120000 * book.scale);
    QElapsedTimer making;
    making.start();
    if (!MakeBenchBook(ProgramFolder() + QLatin1Char('/') + QLatin1String(book.name) + QStringLiteral(".mdb"),
                       book.scale))
        return 1;
    std::fprintf(stderr, "made in %.1f s\n", making.nsecsElapsed() / 1e9);
    return 0;
}

int measureBook(const Book &book, const Options &options)
{
    PrintTable(QStringLiteral("%1 (ms, medians of %2)").arg(QLatin1String(book.title)).arg(options.rounds),
               MeasureBook(QLatin1String(book.name), options.rounds, options.skipped));
    return 0;
}

// Runs this program again with ARGUMENTS, its output going straight to ours.
bool runSelf(const QStringList &arguments)
{
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return true;
    std::fprintf(stderr, "lumbrix-bench %s failed\n", arguments.join(QLatin1Char(' ')).toLocal8Bit().constData());
    return false;
}

bool makeAndMeasure(const Book &book, int rounds, const QStringList &skipped)
{
    QStringList measuring{QStringLiteral("--measure-book"), QLatin1String(book.name), QStringLiteral("--rounds"),
                          QString::number(rounds)};
    for (const QString &skip : skipped)
        measuring << QStringLiteral("--skip") << skip;
    return runSelf({QStringLiteral("--make-book"), QLatin1String(book.name)}) && runSelf(measuring);
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--million] [--rounds N] [--skip TEXT]...\n", argv[0]);
        return 2;
    }
    // The processes this one runs find the program folder and settings
    // through the environment they inherit.
    std::unique_ptr<QTemporaryDir> folder;
    if (!options.make && !options.measure) {
        folder = std::make_unique<QTemporaryDir>();
        qputenv("LUMBRIX_HOME", folder->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (folder->path() + QStringLiteral("/config")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumbrix"));
    gAppTitle = QStringLiteral("Lumbrix");
    if (options.make)
        return makeBook(*options.make);
    if (options.measure)
        return measureBook(*options.measure, options);

    InstallProgramFiles();
    if (!makeAndMeasure(books[0], options.rounds, options.skipped))
        return 1;
    if (options.million && !makeAndMeasure(books[1], std::min(options.rounds, 3), options.skipped))
        return 1;
    std::printf("\nThe book's history, on a book of 100,000 changes\n");
    for (const HistoryCostRow &row : MeasureHistoryCost(folder->path()))
        std::printf("%-48s %10.3f %s\n", row.what.toUtf8().constData(), row.value, row.unit.toUtf8().constData());
    return 0;
}
