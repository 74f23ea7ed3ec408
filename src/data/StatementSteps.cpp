#include "data/StatementSteps.h"

#include "data/NumberFormat.h"

#include <sqlcipher/sqlite3.h>

namespace {

bool endsWithDate(const QString &name)
{
    return name.endsWith(QLatin1String("Date"), Qt::CaseInsensitive);
}

// Amounts are added up in 64-bit cents. A fraction, or a whole number in a
// CURRENCY column or a computed total, beyond that (a book edited with
// another tool) cannot be read as an amount.
bool amountInRange(sqlite3_stmt *statement, int column, bool wholeNumbersAreAmounts)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_FLOAT:
        return IsAmountInRange(sqlite3_column_double(statement, column));
    case SQLITE_INTEGER:
        return !wholeNumbersAreAmounts
            || IsAmountInRange(static_cast<double>(sqlite3_column_int64(statement, column)));
    default:
        return true;
    }
}

// Whole numbers are amounts in a CURRENCY column and in a computed one (a
// total); IDs, types and flags are not.
bool holdsWholeAmounts(sqlite3_stmt *statement, int column)
{
    const char *declared = sqlite3_column_decltype(statement, column);
    return !declared || qstricmp(declared, "CURRENCY") == 0;
}

// Values are typed by the declared column type where the column has one, and
// by name for computed columns such as Max(Expense.Date) AS MaxDate.
RecordSet::ColumnKind kindOf(sqlite3_stmt *statement, int column, const QString &name)
{
    const char *declared = sqlite3_column_decltype(statement, column);
    if (!declared)
        return endsWithDate(name) ? RecordSet::ColumnKind::Date : RecordSet::ColumnKind::Plain;
    if (qstricmp(declared, "BOOLEAN") == 0)
        return RecordSet::ColumnKind::Boolean;
    return qstricmp(declared, "DATE") == 0 ? RecordSet::ColumnKind::Date : RecordSet::ColumnKind::Plain;
}

} // namespace

StatementColumns DescribeColumns(sqlite3_stmt *statement)
{
    const int columnCount = sqlite3_column_count(statement);
    QStringList names;
    std::vector<RecordSet::ColumnKind> kinds;
    std::vector<bool> wholeAmounts;
    for (int c = 0; c < columnCount; ++c) {
        names << QString::fromUtf8(sqlite3_column_name(statement, c));
        kinds.push_back(kindOf(statement, c, names.back()));
        wholeAmounts.push_back(holdsWholeAmounts(statement, c));
    }
    return {StoreRow(statement, std::move(names), std::move(kinds)), std::move(wholeAmounts)};
}

StepEnd StepRows(sqlite3 *db, sqlite3_stmt *statement, const StatementColumns &columns, const RowVisitor &visit,
                 qint64 count, StoreError *error)
{
    const int columnCount = columns.row.ColumnCount();
    for (qint64 handed = 0; count < 0 || handed < count; ++handed) {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_DONE)
            return StepEnd::Done;
        if (status != SQLITE_ROW) {
            *error = {sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
            return StepEnd::Failed;
        }
        for (int c = 0; c < columnCount; ++c) {
            if (!amountInRange(statement, c, columns.wholeAmounts[static_cast<size_t>(c)])) {
                *error = {SQLITE_RANGE,
                          QStringLiteral("欄位 %1 的金額超出程式能計算的範圍。").arg(columns.row.ColumnNames()[c])};
                return StepEnd::Failed;
            }
        }
        if (!visit(columns.row))
            return StepEnd::Stopped;
    }
    return StepEnd::Limit;
}
