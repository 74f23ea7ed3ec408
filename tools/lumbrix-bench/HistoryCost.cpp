/*
 * Measures what history recording costs. Two books are copied from the template and given 100,000
 * expenses, one with recording on during the fill and one with it off. Their sizes are taken
 * first. Each book then gets 200 timed single-row changes through DoSQL, once with full disk sync
 * and once with none. The result is the time per change, both book sizes and the size difference
 * per change.
 */
#include "HistoryCost.h"

#include "core/ProgramFolder.h"
#include "core/PasswordHash.h"
#include "data/BookKey.h"
#include "data/BookMigration.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"
#include "data/modSQLTableExpense.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

const int changesInBook = 100000;
const int timedChanges = 200;

// %1 becomes changesInBook. The account is inserted with ID 1 because every expense row names
// AccountID 1.
const char *fillExpenses = R"(
INSERT INTO Account (ID, Name, CatalogID) VALUES (1, 'food', 'Expense');
INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
  SELECT 1, date('2001-01-01', '+' || (i % 1826) || ' days'), (i % 977) + 0.25, 'expense ' || i, 0, 1 FROM n;
)";

// A book in FOLDER with 100,000 expenses added one row per change, the
// history recording them or not.
bool makeBook(const QString &path, bool recording)
{
    // Removed first because QFile::copy will not overwrite a file that already exists.
    QFile::remove(path);
    if (!QFile::copy(ShareFolder() + QStringLiteral("/Lumbrix_template"), path))
        return false;
    // The copy keeps the template's permissions, so owner read and write are set to let the book
    // be changed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    StoreError error;
    auto book = Connection::Open(path, BookKey(InitialPassword, BookSalt(path)), &error);
    // The whole fill runs in one transaction. Recording is set back to 1 before the commit, so
    // both books end with recording on, and timeChanges sets it explicitly.
    return book && MigrateBook(*book, &error) == MigrationResult::Ready
        && book->ExecuteScript(QStringLiteral("BEGIN; UPDATE HistoryState SET Recording = %1; ").arg(recording ? 1 : 0)
                                   + QString::fromUtf8(fillExpenses).arg(changesInBook)
                                   + QStringLiteral("UPDATE HistoryState SET Recording = 1; COMMIT;"),
                               &error);
}

// Milliseconds per single-row change through DoSQL, each its own committed
// entry, alternating an update and an insert. Without waiting for the disk
// the time is the store's own work, the history's included.
double timeChanges(const QString &path, bool recording, bool waitForDisk)
{
    StoreError error;
    // DoSQL in the loop runs on this global connection. It is reset at the end so the next call
    // opens its own book.
    gConn = Connection::Open(path, BookKey(InitialPassword, BookSalt(path)), &error);
    if (!gConn)
        return -1;
    gConn->Execute(QStringLiteral("UPDATE HistoryState SET Recording = %1").arg(recording ? 1 : 0), &error);
    // In SQLite, synchronous 2 is FULL and 0 is OFF. With 0 the disk's flush time drops out of the
    // figure.
    gConn->Execute(QStringLiteral("PRAGMA synchronous = %1").arg(waitForDisk ? 2 : 0), &error);
    QElapsedTimer timer;
    timer.start();
    for (int change = 0; change < timedChanges; ++change) {
        const QString amount = QString::number(100 + change);
        // Odd changes update expense 1 + change × 97 (IDs 98 up to 19,304) and even changes
        // insert, so the 200 changes are 100 of each. A failed change returns -1.
        const QString statement = change % 2
            ? SqlUpdateExpense(QString::number(1 + change * 97), QStringLiteral("1"), QStringLiteral("2005/01/02"),
                               amount, QStringLiteral("changed"), QStringLiteral("0"), QStringLiteral("True"))
            : SqlInsertExpense(QStringLiteral("1"), QStringLiteral("2005/01/01"), amount, QStringLiteral("added"),
                               QStringLiteral("0"), QStringLiteral("True"));
        if (!DoSQL(statement))
            return -1;
    }
    // The total time in ms divided by the 200 changes.
    const double perChange = timer.nsecsElapsed() / 1e6 / timedChanges;
    gConn->Execute(QStringLiteral("UPDATE HistoryState SET Recording = 1"), &error);
    gConn.reset();
    return perChange;
}

} // namespace

std::vector<HistoryCostRow> MeasureHistoryCost(const QString &folder)
{
    const QString withHistory = folder + QStringLiteral("/HistoryOn.mdb");
    const QString without = folder + QStringLiteral("/HistoryOff.mdb");
    if (!makeBook(withHistory, true) || !makeBook(without, false))
        return {};
    // The sizes are read before any timed change adds rows, so they show only the filled books.
    const double onBytes = QFileInfo(withHistory).size();
    const double offBytes = QFileInfo(without).size();
    // Each book is timed twice. The rows added by the first run remain for the second.
    const double on = timeChanges(withHistory, true, true);
    const double off = timeChanges(without, false, true);
    const double onWork = timeChanges(withHistory, true, false);
    const double offWork = timeChanges(without, false, false);
    // The last row is the size difference spread over the 100,000 filled changes. For example, a 5
    // MB difference gives 50 bytes per change.
    return {
        {QStringLiteral("single-row change, history on, 100k changes"), on, QStringLiteral("ms")},
        {QStringLiteral("single-row change, history off"), off, QStringLiteral("ms")},
        {QStringLiteral("same, not waiting for the disk, history on"), onWork, QStringLiteral("ms")},
        {QStringLiteral("same, not waiting for the disk, history off"), offWork, QStringLiteral("ms")},
        {QStringLiteral("book with 100k changes, history on"), onBytes / 1e6, QStringLiteral("MB")},
        {QStringLiteral("book with the same rows, history off"), offBytes / 1e6, QStringLiteral("MB")},
        {QStringLiteral("history's growth per change"), (onBytes - offBytes) / changesInBook, QStringLiteral("bytes")},
    };
}
