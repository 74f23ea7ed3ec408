#pragma once
// One row of a SELECT while the store steps it: a reader that walks many
// rows takes each cell as the store gave it, with no copy of the result.

#include "data/RecordSet.h"

#include <QByteArrayView>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3_stmt;

class StoreRow
{
public:
    enum class CellType : std::uint8_t { Null, Integer, Real, Text };

    StoreRow(sqlite3_stmt *statement, QStringList columns, std::vector<RecordSet::ColumnKind> kinds);

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    const QStringList &ColumnNames() const { return columns_; }
    // The position of the named column (letter case ignored), or -1.
    int ColumnIndex(const QString &name) const;
    RecordSet::ColumnKind Kind(int column) const { return kinds_[static_cast<size_t>(column)]; }
    const std::vector<RecordSet::ColumnKind> &Kinds() const { return kinds_; }

    // Typed reads of the current row; the column must be in range. Real()
    // is rounded to the cent, Text() is valid until the next row.
    CellType TypeAt(int column) const;
    qint64 Integer(int column) const;
    double Real(int column) const;
    QByteArrayView Text(int column) const;
    // The cell as a list reads an amount and a yes/no flag (see
    // StoreCells.h); the cell must not be NULL.
    double Amount(int column) const;
    bool IsTrue(int column) const;
    // The cell as a record set's Fields() gives it.
    QVariant Value(int column) const;

private:
    sqlite3_stmt *statement_;
    QStringList columns_;
    std::vector<RecordSet::ColumnKind> kinds_;
};

// Sees each row in turn; answering false stops the statement there.
using RowVisitor = std::function<bool(const StoreRow &row)>;

// "yyyy-mm-dd" as a Julian day, or nullopt: the stored form of a day, read by
// hand since a list may hold a million of them.
std::optional<qint64> StoredDay(QByteArrayView text);
