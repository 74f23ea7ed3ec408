/*
 * Times an import of a generated 100,000-line CSV into the open book, then its undo and its redo,
 * each through the program's own calls, and sets a raw bound beside each. The raw bounds always
 * run on a byte copy of the book. makeLines builds the lines once. writeCsv turns them into the
 * file the importer reads, while rawImport inserts the same lines directly with prepared
 * statements. Byte copies taken before the import, after it and after the undo are the starting
 * points of the three bounds, so each bound begins where its measured step begins. The run ends
 * with one more Undo and the removal of the four scratch files.
 */
#include "ImportCost.h"

#include "BenchBook.h"
#include "RawStore.h"

#include "core/ProgramFolder.h"
#include "history/UndoHistory.h"
#include "import/ImportFile.h"
#include "import/ImportPlan.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <sqlcipher/sqlite3.h>

namespace {

// The line count, also used in sizing the raw import's page cache at half a KiB per line.
const int lines = 100000;

// Every fifth line is money in, the rest purchases; descriptions are unique,
// so none is a duplicate of a row of the book.
struct Line {
    QString day;          // yyyy-mm-dd
    // Signed: positive is money in, negative a purchase; the sign alone picks Revenue or Expense
    // in rawImport.
    qint64 cents = 0;
    QString description;
};

// Dates cycle through 1,500 days, and the size is 100 + (i*37) mod 200000 cents. For example, i =
// 1 gives -137 cents (a purchase), and i = 5 gives +285 because 5 % 5 == 0.
std::vector<Line> makeLines()
{
    std::vector<Line> made;
    made.reserve(lines);
    const QDate first(2020, 1, 1);
    for (int i = 0; i < lines; ++i)
        made.push_back({first.addDays(i % 1500).toString(Qt::ISODate),
                        (i % 5 == 0 ? 1 : -1) * (100 + (i * 37) % 200000), QStringLiteral("匯入測試 %1").arg(i)});
    return made;
}

// A header, then one line per entry: the day with slashes for dashes, the description, and the
// amount in currency units to two places (-137 cents becomes -1.37). The text is built whole and
// written once; a short write counts as failure.
bool writeCsv(const QString &path, const std::vector<Line> &made)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = QByteArrayLiteral("日期,說明,金額\n");
    for (const Line &line : made)
        text += QString(line.day).replace(QLatin1Char('-'), QLatin1Char('/')).toUtf8() + ','
            + line.description.toUtf8() + ',' + QByteArray::number(line.cents / 100.0, 'f', 2) + '\n';
    return file.write(text) == text.size();
}

// The best of ROUNDS runs of TIMED, each on a fresh byte copy of FROM (the
// copy and its opening are not timed).
double bestOnCopy(const QString &from, const SecretText &key, int rounds, const std::function<void(RawStore &)> &timed)
{
    // Each round replaces this copy, so every timed run starts from FROM's bytes, not from what
    // the previous round changed.
    const QString scratch = ProgramFolder() + QStringLiteral("/ImportRaw.mdb");
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QFile::remove(scratch);
        // A failed copy gives -1 in place of a time.
        if (!QFile::copy(from, scratch))
            return -1;
        RawStore raw(scratch, key);
        // An untimed first read, so opening and keying the store is not counted in the timed part.
        raw.Run({QStringLiteral("SELECT Top FROM HistoryState")});
        QElapsedTimer timer;
        timer.start();
        timed(raw);
        // Nanoseconds over 1e6 is milliseconds. Starting from 1e300 makes the first round always
        // the best so far.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    QFile::remove(scratch);
    return best;
}

void bindText(sqlite3_stmt *statement, int position, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which matters because the UTF-8 array is gone
    // when this function returns.
    sqlite3_bind_text(statement, position, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

// Whole amounts bind as integers and others as doubles: 28500 cents binds 285, and 285 cents binds
// 2.85.
void bindAmount(sqlite3_stmt *statement, int position, qint64 cents)
{
    if (cents % 100)
        sqlite3_bind_double(statement, position, cents / 100.0);
    else
        sqlite3_bind_int64(statement, position, cents / 100);
}

// The lines inserted as the importer would, with one prepared INSERT per
// table and the history recording them as one entry.
void rawImport(RawStore &raw, const std::vector<Line> &made, qint64 cacheKiB)
{
    sqlite3 *db = raw.Handle();
    // The negative cache_size is read by SQLite as KiB. BEGIN makes all the inserts a single
    // transaction.
    raw.Run({QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKiB), QStringLiteral("BEGIN"), QStringLiteral("UPDATE HistoryState SET Kind = '匯入', EntryID = NULL")});
    sqlite3_stmt *expense = nullptr;
    sqlite3_stmt *revenue = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid) "
                           "VALUES (9, ?, ?, ?, 0, 1)", -1, &expense, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Revenue (AccountID, Date, Amount, Description) VALUES (1, ?, ?, ?)", -1,
                       &revenue, nullptr);
    for (const Line &line : made) {
        // Amounts go in positive through llabs; the sign only chooses the statement.
        sqlite3_stmt *insert = line.cents < 0 ? expense : revenue;
        bindText(insert, 1, line.day);
        bindAmount(insert, 2, std::llabs(line.cents));
        bindText(insert, 3, line.description);
        // A failed step is reported and the loop goes on. The reset lets the same statement take
        // the next line's bindings.
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::fprintf(stderr, "raw import: %s\n", sqlite3_errmsg(db));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(expense);
    sqlite3_finalize(revenue);
    // Kind is cleared inside the same transaction as the inserted rows.
    raw.Run({QStringLiteral("UPDATE HistoryState SET Kind = NULL, EntryID = NULL"), QStringLiteral("COMMIT")});
}

// The newest entry taken back or put back with one statement per table.
void rawMove(RawStore &raw, bool undo)
{
    // Every statement finds the newest entry by this subquery; it is not read once beforehand.
    const QString entry = QStringLiteral("(SELECT max(ID) FROM HistoryEntry)");
    QStringList statements{QStringLiteral("BEGIN"), QStringLiteral("UPDATE HistoryState SET Recording = 0")};
    if (undo) {
        // Undo deletes, from each table, the rows whose IDs the entry's HistoryRow records list as
        // NewID. It then points Top at the entry before the newest.
        for (const char *table : {"Expense", "Revenue"})
            statements << QStringLiteral("DELETE FROM %1 WHERE ID IN (SELECT NewID FROM HistoryRow WHERE EntryID = "
                                         "%2 AND TableName = '%1')")
                              .arg(QLatin1String(table), entry);
        statements << QStringLiteral("UPDATE HistoryState SET Recording = 1, Top = (SELECT max(ID) FROM HistoryEntry "
                                     "WHERE ID < %1)")
                          .arg(entry);
    } else {
        // Redo puts the rows back from the New columns with their recorded IDs, and sets Top to
        // the newest entry again.
        statements << QStringLiteral("INSERT INTO Expense (ID, AccountID, Date, Amount, Description, Type, Paid) "
                                     "SELECT NewID, NewAccountID, NewDate, NewAmount, NewDescription, NewType, "
                                     "NewPaid FROM HistoryRow WHERE EntryID = %1 AND TableName = 'Expense'")
                          .arg(entry)
                   << QStringLiteral("INSERT INTO Revenue (ID, AccountID, Date, Amount, Description) SELECT NewID, "
                                     "NewAccountID, NewDate, NewAmount, NewDescription FROM HistoryRow "
                                     "WHERE EntryID = %1 AND TableName = 'Revenue'")
                          .arg(entry)
                   << QStringLiteral("UPDATE HistoryState SET Recording = 1, Top = %1").arg(entry);
    }
    raw.Run(statements << QStringLiteral("COMMIT"));
}

// STEP, its process CPU time told on stderr: on a shared machine the wall
// time alone says little.
qint64 withCpu(const char *what, const std::function<qint64()> &step)
{
    // std::clock counts process CPU time; the difference times 1000 over CLOCKS_PER_SEC is
    // milliseconds.
    const std::clock_t start = std::clock();
    const qint64 rows = step();
    std::fprintf(stderr, "  %s: %.1f ms CPU\n", what, (std::clock() - start) * 1000.0 / CLOCKS_PER_SEC);
    return rows;
}

// A byte copy of the open book as it is now.
bool snapshot(const QString &path, const QString &copy)
{
    // QFile::copy does not overwrite, so the old copy goes first.
    QFile::remove(copy);
    return QFile::copy(path, copy);
}

} // namespace

std::vector<BenchRow> MeasureImport(const QString &path, int rounds)
{
    const QString folder = ProgramFolder();
    const QString csv = folder + QStringLiteral("/bench-import.csv");
    const QString before = folder + QStringLiteral("/ImportBefore.mdb");
    const QString imported = folder + QStringLiteral("/ImportDone.mdb");
    const QString undone = folder + QStringLiteral("/ImportUndone.mdb");
    const std::vector<Line> made = makeLines();
    const SecretText key = BenchBookKey(path);
    // Without the CSV or the starting copy nothing is measured, and an empty list comes back.
    if (!writeCsv(csv, made) || !snapshot(path, before))
        return {};
    qint64 count = 0;
    // A failed read, plan or apply is only reported. The plan's row count is still returned and
    // kept in count, which the undo and redo steps report as their rows.
    const auto importOnce = [&] {
        const ImportReading reading = ReadImportFile(csv, {});
        const ImportPlan plan = PlanImport(reading.file, {QStringLiteral("支出1"), QStringLiteral("收入1"), {}});
        if (!reading.ok || !plan.ok || !ApplyImport(plan))
            std::fprintf(stderr, "import failed: %s %s\n", reading.error.toUtf8().constData(),
                         plan.error.toUtf8().constData());
        count = static_cast<qint64>(plan.rows.size());
        return count;
    };
    BenchRow import = Measure(QStringLiteral("import: 100k-line CSV"), rounds,
                              [&] { return withCpu("import", importOnce); }, [] { Undo(); });
    // The bound's page cache holds the book and what the import adds, as the
    // program's does.
    const qint64 cacheKiB = std::min<qint64>(QFileInfo(before).size() / 1024 + 1024 + lines / 2, 64 * 1024);
    import.rawMs = bestOnCopy(before, key, rounds, [&](RawStore &raw) { rawImport(raw, made, cacheKiB); });
    // This after-import copy is where the undo bound starts, as the undo copy below is where the
    // redo bound starts.
    snapshot(path, imported);
    // A refused Undo or Redo reports zero rows.
    const auto undoOnce = [&] { return Undo() ? count : 0; };
    const auto redoOnce = [&] { return Redo() ? count : 0; };
    BenchRow undo = Measure(QStringLiteral("undo of that import"), rounds, [&] { return withCpu("undo", undoOnce); },
                            [] { Redo(); });
    undo.rawMs = bestOnCopy(imported, key, rounds, [](RawStore &raw) { rawMove(raw, true); });
    snapshot(path, undone);
    BenchRow redo = Measure(QStringLiteral("redo of that import"), rounds, [&] { return withCpu("redo", redoOnce); },
                            [] { Undo(); });
    redo.rawMs = bestOnCopy(undone, key, rounds, [](RawStore &raw) { rawMove(raw, false); });
    Undo();
    for (const QString &file : {csv, before, imported, undone})
        QFile::remove(file);
    return {import, undo, redo};
}
