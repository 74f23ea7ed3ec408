/*
 * Reads the cells of the row a statement currently holds, straight from SQLite with no copy.
 * CellOfColumn and CellOfValue turn a stepped column or an aggregate's argument into the same
 * StoreCell, so CellAmount and CellIsTrue give a list and the store's sum the same reading. Value
 * maps each cell to a QVariant by the column kinds fixed at construction, and StoredDay parses the
 * stored form of a day.
 */
#include "data/StoreRow.h"

#include "data/StoreCells.h"

#include <QDate>
#include <cmath>
#include <sqlcipher/sqlite3.h>

StoreRow::StoreRow(sqlite3_stmt *statement, QStringList columns, std::vector<RecordSet::ColumnKind> kinds)
    : statement_(statement), columns_(std::move(columns)), kinds_(std::move(kinds))
{
}

int StoreRow::ColumnIndex(const QString &name) const
{
    // A linear scan; of two names that differ only in letter case, the first wins.
    for (qsizetype column = 0; column < columns_.size(); ++column) {
        if (columns_[column].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(column);
    }
    return -1;
}

StoreRow::CellType StoreRow::TypeAt(int column) const
{
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL:
        return CellType::Null;
    case SQLITE_INTEGER:
        return CellType::Integer;
    case SQLITE_FLOAT:
        return CellType::Real;
    // Blob cells fall here too and are read as text.
    default:
        return CellType::Text;
    }
}

qint64 StoreRow::Integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

namespace {

// Amounts are kept to the cent: a sum of many such values comes back as the
// nearest double to its exact two-decimal result.
double toCent(double value)
{
    // Example: 0.1 + 0.2 gives 0.30000000000000004; times 100 that is 30.000000000000004, which
    // rounds to 30 and comes back as 0.3.
    return std::round(value * 100.0) / 100.0;
}

} // namespace

StoreCell CellOfColumn(sqlite3_stmt *statement, int column)
{
    StoreCell cell;
    cell.type = sqlite3_column_type(statement, column);
    switch (cell.type) {
    case SQLITE_INTEGER:
        cell.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        cell.real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_NULL:
        break;
    default:
        // The view points into SQLite's buffer and lasts only while this row stays current.
        cell.text = QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                   sqlite3_column_bytes(statement, column));
    }
    return cell;
}

StoreCell CellOfValue(sqlite3_value *value)
{
    StoreCell cell;
    cell.type = sqlite3_value_type(value);
    switch (cell.type) {
    case SQLITE_INTEGER:
        cell.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        cell.real = sqlite3_value_double(value);
        break;
    case SQLITE_NULL:
        break;
    default:
        // The view points into SQLite's buffer and lasts only while this argument stays current.
        cell.text = QByteArrayView(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                   sqlite3_value_bytes(value));
    }
    return cell;
}

double CellAmount(const StoreCell &cell)
{
    switch (cell.type) {
    case SQLITE_FLOAT:
        return toCent(cell.real);
    case SQLITE_INTEGER:
        // Whole numbers are taken as they are, with no rounding.
        return static_cast<double>(cell.integer);
    default:
        return QString::fromUtf8(cell.text).toDouble();
    }
}

bool CellIsTrue(const StoreCell &cell)
{
    switch (cell.type) {
    case SQLITE_INTEGER:
        return cell.integer != 0;
    case SQLITE_FLOAT:
        // A real is rounded to the cent first, so 0.004 becomes 0 and reads as false, while 0.02
        // reads as true.
        return QVariant(toCent(cell.real)).toBool();
    default:
        // QVariant's string-to-bool conversion reads an empty text, "0" or "false" as false and
        // any other text as true.
        return QVariant(QString::fromUtf8(cell.text)).toBool();
    }
}

double StoreRow::Real(int column) const
{
    // Rounded like a fractional amount, so Value gives the same cents that Amount does.
    return toCent(sqlite3_column_double(statement_, column));
}

double StoreRow::Amount(int column) const
{
    return CellAmount(CellOfColumn(statement_, column));
}

bool StoreRow::IsTrue(int column) const
{
    return CellIsTrue(CellOfColumn(statement_, column));
}

QByteArrayView StoreRow::Text(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement_, column));
    return QByteArrayView(text, sqlite3_column_bytes(statement_, column));
}

QVariant StoreRow::Value(int column) const
{
    switch (TypeAt(column)) {
    case CellType::Null:
        return {};
    case CellType::Integer:
        // Only integer cells of a BOOLEAN column become bools; a real or a text in such a column
        // takes the branches below.
        if (Kind(column) == RecordSet::ColumnKind::Boolean)
            return QVariant(Integer(column) != 0);
        return QVariant(static_cast<qlonglong>(Integer(column)));
    case CellType::Real:
        return QVariant(Real(column));
    case CellType::Text:
        if (Kind(column) == RecordSet::ColumnKind::Date) {
            // A text in a DATE column that is not a well-formed day stays a string instead of
            // failing.
            if (const auto day = StoredDay(Text(column)))
                return QVariant(QDate::fromJulianDay(*day));
        }
        return QVariant(QString::fromUtf8(Text(column)));
    }
    return {};
}

std::optional<qint64> StoredDay(QByteArrayView text)
{
    // Only the exact ten-character form is taken, so a one-digit month or day, or a time after the
    // day, is refused here.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            // The digits build each part by place value: a month written as 0 then 7 gives 7.
            parts[p] = parts[p] * 10 + (text[i] - '0');
        }
    }
    // QDate checks month lengths and leap years, so month 02 with day 30 is refused.
    const QDate day(parts[0], parts[1], parts[2]);
    if (!day.isValid())
        return std::nullopt;
    return day.toJulianDay();
}
