#include "BookSession.h"

#include "BenchBook.h"
#include "ImportCost.h"
#include "Operations.h"
#include "RawStore.h"
#include "WindowClicks.h"

#include "core/PasswordHash.h"
#include "core/ProgramFolder.h"
#include "data/BookKey.h"
#include "data/Clock.h"

#include <algorithm>

std::vector<BenchRow> MeasureBook(const QString &name, int rounds, const QStringList &skipped)
{
    const QString path = ProgramFolder() + QLatin1Char('/') + name + QStringLiteral(".mdb");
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
    // The three import rows come as one: each needs the one before. Every
    // one of their names holds "import".
    const auto importSkipped = [](const QString &s) { return QStringLiteral("import").contains(s); };
    if (std::none_of(skipped.begin(), skipped.end(), importSkipped)) {
        for (BenchRow &row : MeasureImport(path, rounds))
            rows.push_back(std::move(row));
    }
    return rows;
}
