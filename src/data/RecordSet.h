#pragma once
// The rows of one SELECT, fetched in full when it is opened. Cells are kept
// as the store gave them (numbers, days and UTF-8 texts in one buffer); a
// QVariant is only made when a value is read, so a list of a million rows
// costs a few tens of bytes per row.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>

// One column of the current row. Value is null (an invalid QVariant), a
// number (qlonglong or double), a QString, a QDate or a bool.
struct Field {
    QVariant Value;
};

class RecordSet
{
public:
    // How a column's integers and texts are read: a Boolean column gives
    // bools, a Date column gives QDates for its valid "yyyy-mm-dd" texts.
    enum class ColumnKind : std::uint8_t { Plain, Boolean, Date };
    enum class CellType : std::uint8_t { Null, Integer, Real, Text, Day };

    // EOF is a C macro, hence the longer name: true past the last row, and at
    // once for an empty result.
    bool AtEOF() const;
    // The named column of the current row; names are compared without regard
    // to letter case. An unknown name or a position past the end gives null.
    Field Fields(const QString &name) const;
    void MoveNext();
    int RecordCount() const;
    void Close();
    bool IsOpen() const { return open_; }

    const QStringList &ColumnNames() const { return columns_; }
    // The position of the named column (letter case ignored), or -1.
    int ColumnIndex(const QString &name) const;
    std::vector<Field> Row(int index) const;

    // Typed reads of one cell for callers that walk many rows; row and column
    // must be in range. Integer() is also the value of a Boolean cell, Day()
    // the Julian day of a Day cell, Text() the UTF-8 bytes of a Text cell.
    CellType TypeAt(int row, int column) const { return types_[at(row, column)]; }
    qint64 Integer(int row, int column) const { return cell(row, column).integer; }
    double Real(int row, int column) const { return cell(row, column).real; }
    qint64 Day(int row, int column) const { return cell(row, column).integer; }
    QByteArrayView Text(int row, int column) const;
    QVariant Value(int row, int column) const;

    // Used by the connection to fill it, one row at a time, column by column.
    void Open(QStringList columns, std::vector<ColumnKind> kinds);
    void AppendNull();
    void AppendInteger(qint64 value);
    void AppendReal(double value);
    void AppendText(const char *utf8, int size);
    void Reserve(int rows);

private:
    // Eight bytes a cell, its type kept apart in one byte.
    union Cell {
        qint64 integer;           // Integer, Day
        double real;
        struct {
            std::uint32_t offset; // into texts_
            std::uint32_t size;
        } text;
    };
    size_t at(int row, int column) const
    {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_.size()) + static_cast<size_t>(column);
    }
    const Cell &cell(int row, int column) const { return cells_[at(row, column)]; }
    void append(CellType type, Cell value);

    bool open_ = false;
    QStringList columns_;
    std::vector<ColumnKind> kinds_;
    std::vector<Cell> cells_;
    std::vector<CellType> types_;
    std::string texts_;
    size_t position_ = 0;
};
