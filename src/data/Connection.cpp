#include "data/Connection.h"

#include "data/NumberFormat.h"
#include "data/RecordSet.h"

#include <QDate>
#include <cmath>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace {

struct Statement {
    sqlite3_stmt *handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// Amounts are kept to the cent: a sum of many such values comes back as the
// nearest double to its exact two-decimal result.
double toCents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

bool endsWithDate(const QString &name)
{
    return name.endsWith(QLatin1String("Date"), Qt::CaseInsensitive);
}

// Amounts are added up in 64-bit cents. A fraction, or a whole number in a
// CURRENCY column or a computed total, beyond that (a book edited with
// another tool) cannot be read as an amount.
bool amountInRange(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_FLOAT:
        return IsAmountInRange(sqlite3_column_double(statement, column));
    case SQLITE_INTEGER: {
        const char *declared = sqlite3_column_decltype(statement, column);
        return (declared && qstricmp(declared, "CURRENCY") != 0)
            || IsAmountInRange(static_cast<double>(sqlite3_column_int64(statement, column)));
    }
    default:
        return true;
    }
}

// Values are typed by the declared column type where the column has one, and
// by name for computed columns such as Max(Expense.Date) AS MaxDate.
Field readField(sqlite3_stmt *statement, int column, const QString &name)
{
    const char *declared = sqlite3_column_decltype(statement, column);
    const QByteArray type = declared ? QByteArray(declared).toUpper() : QByteArray();
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qlonglong value = sqlite3_column_int64(statement, column);
        if (type == "BOOLEAN")
            return {QVariant(value != 0)};
        return {QVariant(value)};
    }
    case SQLITE_FLOAT:
        return {QVariant(toCents(sqlite3_column_double(statement, column)))};
    default: {
        const QString text = QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
        if (type == "DATE" || (type.isEmpty() && endsWithDate(name))) {
            const QDate day = QDate::fromString(text, Qt::ISODate);
            if (day.isValid())
                return {QVariant(day)};
        }
        return {QVariant(text)};
    }
    }
}

} // namespace

Connection::~Connection()
{
    sqlite3_close(db_);
}

std::unique_ptr<Connection> Connection::openWith(const QString &path, const QString &key, int flags,
                                                 StoreError *error)
{
    sqlite3 *db = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, flags, nullptr) != SQLITE_OK) {
        *error = {sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Connection> connection(new Connection(db));
    const QByteArray secret = key.toUtf8();
    if (sqlite3_key(db, secret.constData(), secret.size()) != SQLITE_OK) {
        *error = connection->lastError();
        return nullptr;
    }
    return connection;
}

std::unique_ptr<Connection> Connection::openProved(const QString &path, const QString &key, int flags,
                                                   StoreError *error)
{
    auto connection = openWith(path, key, flags, error);
    RecordSet probe;
    if (connection && !connection->Query(QStringLiteral("SELECT count(*) FROM sqlite_master"), probe, error))
        return nullptr;
    return connection;
}

std::unique_ptr<Connection> Connection::Open(const QString &path, const QString &key, StoreError *error)
{
    return openProved(path, key, SQLITE_OPEN_READWRITE, error);
}

std::unique_ptr<Connection> Connection::OpenReadOnly(const QString &path, const QString &key, StoreError *error)
{
    return openProved(path, key, SQLITE_OPEN_READONLY, error);
}

std::unique_ptr<Connection> Connection::Create(const QString &path, const QString &key, StoreError *error)
{
    return openWith(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
}

StoreError Connection::lastError() const
{
    return {sqlite3_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_))};
}

bool Connection::Execute(const QString &sql, StoreError *error)
{
    RecordSet ignored;
    return Query(sql, ignored, error);
}

bool Connection::ExecuteScript(const QString &sql, StoreError *error)
{
    char *message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    *error = {sqlite3_errcode(db_), QString::fromUtf8(message ? message : "")};
    sqlite3_free(message);
    return false;
}

bool Connection::Query(const QString &sql, RecordSet &records, StoreError *error)
{
    const QByteArray text = sql.toUtf8();
    Statement statement;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &statement.handle, &tail)
        != SQLITE_OK) {
        *error = lastError();
        return false;
    }
    if (tail && QByteArray(tail).trimmed().size() > 0) {
        *error = {SQLITE_ERROR, QStringLiteral("一次只能執行一個 SQL 指令")};
        return false;
    }
    if (!statement.handle) {
        *error = {SQLITE_ERROR, QStringLiteral("沒有 SQL 指令")};
        return false;
    }
    const int columnCount = sqlite3_column_count(statement.handle);
    QStringList columns;
    for (int c = 0; c < columnCount; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(statement.handle, c));
    std::vector<std::vector<Field>> rows;
    int status;
    while ((status = sqlite3_step(statement.handle)) == SQLITE_ROW) {
        std::vector<Field> row;
        row.reserve(static_cast<size_t>(columnCount));
        for (int c = 0; c < columnCount; ++c) {
            if (!amountInRange(statement.handle, c)) {
                *error = {SQLITE_RANGE, QStringLiteral("欄位 %1 的金額超出程式能計算的範圍。").arg(columns[c])};
                return false;
            }
            row.push_back(readField(statement.handle, c, columns[c]));
        }
        rows.push_back(std::move(row));
    }
    if (status != SQLITE_DONE) {
        *error = lastError();
        return false;
    }
    records.Open(std::move(columns), std::move(rows));
    return true;
}
