/*
 * Keeps a result as flat row-major arrays: one Cell and one CellType per cell, with texts packed
 * into one byte string by offset and size. The connection calls Open, then appends cells column by
 * column, row after row; a cell's index is row times columns plus column. position_ is the cursor
 * that AtEOF, Fields and MoveNext share.
 */
#include "data/RecordSet.h"

#include "data/StoreRow.h"

#include <QDate>

bool RecordSet::AtEOF() const
{
    // An empty result has count 0, so it is at EOF at once.
    return position_ >= static_cast<size_t>(RecordCount());
}

int RecordSet::ColumnIndex(const QString &name) const
{
    for (qsizetype column = 0; column < columns_.size(); ++column) {
        if (columns_[column].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(column);
    }
    return -1;
}

Field RecordSet::Fields(const QString &name) const
{
    const int column = ColumnIndex(name);
    if (AtEOF() || column < 0)
        return {};
    return {Value(static_cast<int>(position_), column)};
}

std::vector<Field> RecordSet::Row(int index) const
{
    std::vector<Field> row;
    row.reserve(static_cast<size_t>(columns_.size()));
    for (int column = 0; column < columns_.size(); ++column)
        row.push_back({Value(index, column)});
    return row;
}

QByteArrayView RecordSet::Text(int row, int column) const
{
    const Cell &value = cell(row, column);
    return QByteArrayView(texts_.data() + value.text.offset, value.text.size);
}

QVariant RecordSet::Value(int row, int column) const
{
    switch (TypeAt(row, column)) {
    case CellType::Null:
        return {};
    case CellType::Integer:
        // A Boolean column reads any nonzero integer as true, so 5 gives true.
        if (kinds_[static_cast<size_t>(column)] == ColumnKind::Boolean)
            return QVariant(Integer(row, column) != 0);
        return QVariant(static_cast<qlonglong>(Integer(row, column)));
    case CellType::Real:
        return QVariant(Real(row, column));
    case CellType::Day:
        // A Day cell holds the Julian day StoredDay gave for its text.
        return QVariant(QDate::fromJulianDay(Day(row, column)));
    case CellType::Text:
        return QVariant(QString::fromUtf8(Text(row, column)));
    }
    return {};
}

void RecordSet::MoveNext()
{
    if (!AtEOF())
        ++position_;
}

int RecordSet::RecordCount() const
{
    // Integer division leaves a half-appended row out: 3 columns and 14 cells give 4 rows.
    return columns_.isEmpty() ? 0 : static_cast<int>(types_.size() / static_cast<size_t>(columns_.size()));
}

void RecordSet::Close()
{
    open_ = false;
    columns_.clear();
    kinds_.clear();
    // Swapping with empty containers frees their memory, which clear would keep.
    std::vector<Cell>().swap(cells_);
    std::vector<CellType>().swap(types_);
    std::string().swap(texts_);
    position_ = 0;
}

void RecordSet::Open(QStringList columns, std::vector<ColumnKind> kinds)
{
    // Close first, so a reused set starts from empty buffers at row 0.
    Close();
    columns_ = std::move(columns);
    kinds_ = std::move(kinds);
    open_ = true;
}

void RecordSet::Reserve(int rows)
{
    // Only cells and types are reserved; texts_ grows as texts arrive.
    const size_t cells = static_cast<size_t>(rows) * static_cast<size_t>(columns_.size());
    cells_.reserve(cells);
    types_.reserve(cells);
}

void RecordSet::append(CellType type, Cell value)
{
    cells_.push_back(value);
    types_.push_back(type);
}

void RecordSet::AppendNull()
{
    append(CellType::Null, Cell{0});
}

void RecordSet::AppendInteger(qint64 value)
{
    append(CellType::Integer, Cell{value});
}

void RecordSet::AppendReal(double value)
{
    Cell cell;
    cell.real = value;
    append(CellType::Real, cell);
}

void RecordSet::AppendText(const char *utf8, int size)
{
    // The next cell's column follows from the cells so far: with 3 columns and 7 cells it is
    // column 1. Needs at least one column.
    const size_t column = types_.size() % static_cast<size_t>(columns_.size());
    if (kinds_[column] == ColumnKind::Date) {
        // A Date column's text becomes a Day cell only when StoredDay reads it; any other text
        // stays text.
        if (const auto day = StoredDay(QByteArrayView(utf8, size))) {
            append(CellType::Day, Cell{*day});
            return;
        }
    }
    Cell cell;
    // Offset and size are kept as 32-bit values.
    cell.text = {static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(size)};
    texts_.append(utf8, static_cast<size_t>(size));
    append(CellType::Text, cell);
}
