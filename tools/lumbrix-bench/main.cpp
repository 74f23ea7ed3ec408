// Times the program on large generated books: the start-up, the login and
// every tree click of the real main window (offscreen, 1200 x 800), each next
// to the plain-SQLite lower bound of the same displayed result.
//   lumbrix-bench [--million] [--rounds N] [--skip TEXT]...
// It works in a temporary program folder and touches no real book or setting.

#include "BenchBook.h"
#include "BenchRow.h"
#include "HistoryCost.h"
#include "Operations.h"
#include "RawStore.h"
#include "WindowClicks.h"

#include "core/PasswordHash.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "data/BookKey.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Operations whose name holds one of these are left out (--skip).
QStringList skipped;

std::vector<BenchRow> runBook(const QString &name, int scale, int rounds)
{
    const QString path = ProgramFolder() + QLatin1Char('/') + name + QStringLiteral(".mdb");
    std::fprintf(stderr, "making %s (%d transactions)...\n", name.toUtf8().constData(), 120000 * scale);
    QElapsedTimer making;
    making.start();
    if (!MakeBenchBook(path, scale))
        std::exit(1);
    std::fprintf(stderr, "made in %.1f s\n", making.nsecsElapsed() / 1e9);
    UseBenchBook(name);

    std::vector<BenchRow> rows;
    WindowClicks window;
    rows.push_back(Measure(QStringLiteral("start-up (login window shown)"), rounds, [&] { return window.ShowLogin(); }));
    BenchRow login = Measure(QStringLiteral("login to usable main window"), rounds, [&] {
        window.Close();
        return window.LogIn() ? 1 : 0;
    });
    login.rawMs = MeasureRaw(rounds, [&] {
        RawLogin(path, BookKey(InitialPassword, BookSalt(path)));
        VerifyPassword(HashPassword(InitialPassword), InitialPassword);
    });
    rows.push_back(login);

    RawStore raw(path, BenchBookKey(path));
    for (const Operation &operation : TreeOperations(Today().year(), Today().toString(Qt::ISODate))) {
        if (std::any_of(skipped.begin(), skipped.end(), [&](const QString &s) { return operation.name.contains(s); }))
            continue;
        // A user reaches a view from another one: each further round starts
        // from the cleared analysis node, as the first starts from the view
        // measured before it.
        BenchRow row = Measure(operation.name, rounds, [&] { return window.Click(operation.nodeKey); },
                               [&] { window.Click(QStringLiteral("Analysis")); });
        row.rawMs = MeasureRaw(rounds, [&] { raw.Run(operation.raw); });
        rows.push_back(row);
    }
    // The largest list shows its first screen at once and reads the rest
    // while the window idles: how long until every row is in.
    rows.push_back(Measure(QStringLiteral("list: all expenses, every row read"), rounds, [&] {
        window.Click(QStringLiteral("Expense"));
        return window.ReadListToTheEnd();
    }, [&] { window.Click(QStringLiteral("Analysis")); }));
    // Search as you type on the largest list, once it has every row: the
    // first keystroke filters every row, the one that clears the box shows
    // them all again.
    window.Click(QStringLiteral("Expense"));
    window.ReadListToTheEnd();
    rows.push_back(Measure(QStringLiteral("search: keystroke on all expenses"), rounds,
                           [&] { return window.Search(QStringLiteral("支出1")); }, [&] { window.Search({}); }));
    rows.push_back(Measure(QStringLiteral("search: clearing the box"), rounds, [&] { return window.Search({}); },
                           [&] { window.Search(QStringLiteral("支出1")); }));
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    bool million = false;
    int rounds = 5;
    for (int a = 1; a < argc; ++a) {
        const QByteArray argument(argv[a]);
        if (argument == "--million")
            million = true;
        else if (argument == "--rounds" && a + 1 < argc)
            rounds = std::max(1, QByteArray(argv[++a]).toInt());
        else if (argument == "--skip" && a + 1 < argc)
            skipped << QString::fromLocal8Bit(argv[++a]);
        else {
            std::fprintf(stderr, "usage: %s [--million] [--rounds N] [--skip TEXT]...\n", argv[0]);
            return 2;
        }
    }
    QTemporaryDir folder;
    qputenv("LUMBRIX_HOME", folder.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumbrix"));
    gAppTitle = QStringLiteral("Lumbrix");
    InstallProgramFiles();

    PrintTable(QStringLiteral("100k book: 100,000 expenses, 20,000 revenues (ms, medians of %1)").arg(rounds),
               runBook(QStringLiteral("Bench100k"), 1, rounds));
    if (million)
        PrintTable(QStringLiteral("1M book: 1,000,000 expenses, 200,000 revenues (ms, medians of %1)").arg(rounds),
                   runBook(QStringLiteral("Bench1M"), 10, std::min(rounds, 3)));
    std::printf("\nThe book's history, on a book of 100,000 changes\n");
    for (const HistoryCostRow &row : MeasureHistoryCost(folder.path()))
        std::printf("%-48s %10.3f %s\n", row.what.toUtf8().constData(), row.value, row.unit.toUtf8().constData());
    return 0;
}
