#include "history/UndoHistory.h"

#include "core/ShowError.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"

#include <QStringList>

namespace {

const QString Module = QStringLiteral("UndoHistory");

struct TrackedTable {
    const char *name;
    QStringList columns;   // besides ID
};

// The tables the history records, with the columns its rows keep.
const TrackedTable trackedTables[] = {
    {"Account", {"Name", "CatalogID", "Description", "Budget"}},
    {"Revenue", {"AccountID", "Date", "Amount", "Description"}},
    {"Expense", {"AccountID", "Date", "Amount", "Description", "Type", "Paid"}},
};

const TrackedTable *trackedTable(const QString &name)
{
    for (const TrackedTable &table : trackedTables) {
        if (name == QLatin1String(table.name))
            return &table;
    }
    return nullptr;
}

enum class Direction { Undo, Redo };

struct Position {
    qint64 top = 0;    // newest entry not undone; 0 for none
    qint64 next = 0;   // oldest undone entry; 0 for none
};

qint64 number(const Field &field)
{
    return field.Value.toLongLong();
}

bool readPosition(Position &position)
{
    if (!gConn)
        return false;
    RecordSet state;
    StoreError error;
    if (!gConn->Query(QStringLiteral("SELECT Top, (SELECT min(ID) FROM HistoryEntry WHERE ID > Top) AS Next "
                                     "FROM HistoryState"),
                      state, &error)
        || state.AtEOF())
        return false;
    position.top = number(state.Fields(QStringLiteral("Top")));
    position.next = number(state.Fields(QStringLiteral("Next")));
    return true;
}

bool run(const QString &sql, const QVariantList &parameters, StoreError *error)
{
    return gConn->QueryRows(sql, [](const StoreRow &) { return true; }, error, parameters);
}

// Takes the rows of ENTRY from one image to the other, one history row at a
// time: the image the direction leaves is removed by its ID, the one it comes
// to is copied back from the history row, ID included.
bool applyRowByRow(qint64 entry, Direction direction, StoreError *error)
{
    const bool undo = direction == Direction::Undo;
    RecordSet rows;
    if (!gConn->Query(QStringLiteral("SELECT ID, TableName, OldID, NewID FROM HistoryRow WHERE EntryID = %1 "
                                     "ORDER BY ID %2")
                          .arg(entry)
                          .arg(undo ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                      rows, error))
        return false;
    const QString from = undo ? QStringLiteral("NewID") : QStringLiteral("OldID");
    const QString to = undo ? QStringLiteral("Old") : QStringLiteral("New");
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const TrackedTable *table = trackedTable(rows.Fields(QStringLiteral("TableName")).Value.toString());
        if (!table) {
            *error = {1, QStringLiteral("變更紀錄含有不明的資料表")};
            return false;
        }
        const QString name = QLatin1String(table->name);
        const Field &leaving = rows.Fields(from);
        if (!leaving.Value.isNull()
            && !gConn->Execute(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(name).arg(number(leaving)), error))
            return false;
        if (rows.Fields(to + QStringLiteral("ID")).Value.isNull())
            continue;
        QStringList images{to + QStringLiteral("ID")};
        for (const QString &column : table->columns)
            images << to + column;
        const QString statement = QStringLiteral("INSERT INTO %1 (ID, %2) SELECT %3 FROM HistoryRow WHERE ID = %4")
                                      .arg(name, table->columns.join(QStringLiteral(", ")),
                                           images.join(QStringLiteral(", ")))
                                      .arg(number(rows.Fields(QStringLiteral("ID"))));
        if (!gConn->Execute(statement, error))
            return false;
    }
    return true;
}

// The same with a few statements per table, however many rows the entry
// holds. Whatever an entry did to one ID, undone the row is as the entry's
// first change of it found it (or absent, when that change added it), and
// redone as its last change left it: so every ID the direction leaves is
// removed, and the one image per ID that stands at the far end is copied
// back. Exact only while no change moved a row to another ID.
bool applySetBased(qint64 entry, Direction direction, StoreError *error)
{
    const bool undo = direction == Direction::Undo;
    const QString from = undo ? QStringLiteral("NewID") : QStringLiteral("OldID");
    const QString to = undo ? QStringLiteral("Old") : QStringLiteral("New");
    const QString farEnd = undo ? QStringLiteral("min") : QStringLiteral("max");
    for (const TrackedTable &table : trackedTables) {
        const QString name = QLatin1String(table.name);
        if (!run(QStringLiteral("DELETE FROM %1 WHERE ID IN (SELECT %2 FROM HistoryRow WHERE EntryID = ? "
                                "AND TableName = ? AND %2 IS NOT NULL)")
                     .arg(name, from),
                 {entry, name}, error))
            return false;
    }
    for (const TrackedTable &table : trackedTables) {
        const QString name = QLatin1String(table.name);
        QStringList images{to + QStringLiteral("ID")};
        for (const QString &column : table.columns)
            images << to + column;
        if (!run(QStringLiteral("INSERT INTO %1 (ID, %2) SELECT %3 FROM HistoryRow WHERE ID IN "
                                "(SELECT %4(ID) FROM HistoryRow WHERE EntryID = ? AND TableName = ? "
                                "GROUP BY coalesce(OldID, NewID)) AND %5ID IS NOT NULL")
                     .arg(name, table.columns.join(QStringLiteral(", ")), images.join(QStringLiteral(", ")), farEnd,
                          to),
                 {entry, name}, error))
            return false;
    }
    return true;
}

// Takes ENTRY across set-based, unless one of its changes moved a row to
// another ID (nothing the program does, but a statement may): then row by row.
bool applyEntry(qint64 entry, Direction direction, StoreError *error)
{
    QStringList known;
    for (const TrackedTable &table : trackedTables)
        known << QLatin1Char('\'') + QLatin1String(table.name) + QLatin1Char('\'');
    RecordSet shape;
    if (!gConn->Query(QStringLiteral("SELECT EXISTS (SELECT 1 FROM HistoryRow WHERE EntryID = ?1 AND OldID <> NewID) "
                                     "AS Moved, EXISTS (SELECT 1 FROM HistoryRow WHERE EntryID = ?1 "
                                     "AND TableName NOT IN (%1)) AS Unknown")
                          .arg(known.join(QStringLiteral(", "))),
                      shape, error, {entry}))
        return false;
    if (number(shape.Fields(QStringLiteral("Unknown")))) {
        *error = {1, QStringLiteral("變更紀錄含有不明的資料表")};
        return false;
    }
    return number(shape.Fields(QStringLiteral("Moved"))) ? applyRowByRow(entry, direction, error)
                                                          : applySetBased(entry, direction, error);
}

// Applies ENTRY with the history not recording, and moves the top to NEWTOP,
// all in one transaction.
bool move(qint64 entry, Direction direction, qint64 newTop, StoreError *error)
{
    if (!gConn->Execute(QStringLiteral("SAVEPOINT HistoryMove"), error))
        return false;
    // The book may have grown by thousands of rows since it was opened.
    gConn->MakeRoomInPageCache(0);
    StoreError ignored;
    const bool moved = gConn->Execute(QStringLiteral("UPDATE HistoryState SET Recording = 0"), error)
        && applyEntry(entry, direction, error)
        && gConn->Execute(QStringLiteral("UPDATE HistoryState SET Recording = 1, Kind = NULL, EntryID = NULL, "
                                         "Top = %1")
                              .arg(newTop),
                          error)
        && gConn->Execute(QStringLiteral("RELEASE HistoryMove"), error);
    if (!moved) {
        gConn->Execute(QStringLiteral("ROLLBACK TO HistoryMove"), &ignored);
        gConn->Execute(QStringLiteral("RELEASE HistoryMove"), &ignored);
    }
    return moved;
}

qint64 entryBefore(qint64 entry, StoreError *error)
{
    RecordSet previous;
    if (!gConn->Query(QStringLiteral("SELECT max(ID) AS ID FROM HistoryEntry WHERE ID < %1").arg(entry), previous,
                      error))
        return -1;
    return number(previous.Fields(QStringLiteral("ID")));
}

bool undoOne(StoreError *error)
{
    Position position;
    if (!readPosition(position) || position.top == 0)
        return false;
    const qint64 previous = entryBefore(position.top, error);
    return previous >= 0 && move(position.top, Direction::Undo, previous, error);
}

bool report(const QString &procedure, const StoreError &error)
{
    ShowError(procedure, Module, QString::number(error.number), error.description);
    return false;
}

} // namespace

bool CanUndo()
{
    Position position;
    return readPosition(position) && position.top > 0;
}

bool CanRedo()
{
    Position position;
    return readPosition(position) && position.next > 0;
}

bool Undo()
{
    if (!CanUndo())
        return false;
    StoreError error;
    return undoOne(&error) || report(QStringLiteral("Undo()"), error);
}

bool Redo()
{
    Position position;
    if (!readPosition(position) || position.next == 0)
        return false;
    StoreError error;
    return move(position.next, Direction::Redo, position.next, &error) || report(QStringLiteral("Redo()"), error);
}

bool UndoTo(qint64 entry)
{
    Position position;
    if (!readPosition(position) || entry <= 0 || entry > position.top)
        return false;
    StoreError error;
    // One transaction for the whole way back: a failure half-way leaves the
    // book where it was.
    if (!gConn->Execute(QStringLiteral("SAVEPOINT HistoryUndoTo"), &error))
        return report(QStringLiteral("UndoTo()"), error);
    while (readPosition(position) && position.top >= entry) {
        if (!undoOne(&error)) {
            StoreError ignored;
            gConn->Execute(QStringLiteral("ROLLBACK TO HistoryUndoTo"), &ignored);
            gConn->Execute(QStringLiteral("RELEASE HistoryUndoTo"), &ignored);
            return report(QStringLiteral("UndoTo()"), error);
        }
    }
    return gConn->Execute(QStringLiteral("RELEASE HistoryUndoTo"), &error) || report(QStringLiteral("UndoTo()"), error);
}
