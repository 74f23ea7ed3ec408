#include "data/Connection.h"

#include "data/RecordSet.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <sqlcipher/sqlite3.h>
#include <utility>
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

void readField(sqlite3_stmt *statement, int column, RecordSet &records)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        records.AppendNull();
        break;
    case SQLITE_INTEGER:
        records.AppendInteger(sqlite3_column_int64(statement, column));
        break;
    case SQLITE_FLOAT:
        records.AppendReal(toCents(sqlite3_column_double(statement, column)));
        break;
    default:
        records.AppendText(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                           sqlite3_column_bytes(statement, column));
        break;
    }
}

// Hands a kept statement back clean for its next use.
struct Reset {
    sqlite3_stmt *handle;
    ~Reset()
    {
        sqlite3_reset(handle);
        sqlite3_clear_bindings(handle);
    }
};

bool bind(sqlite3_stmt *statement, int position, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, value.toDouble()) == SQLITE_OK;
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, position, text.constData(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    }
}

// Enough kept statements for every shape one screen runs; a program that
// builds more shapes than this starts over rather than growing.
constexpr qsizetype keptStatements = 64;

} // namespace

Connection::~Connection()
{
    forgetStatements();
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

std::unique_ptr<Connection> Connection::Open(const QString &path, const QString &key, StoreError *error)
{
    auto connection = openWith(path, key, SQLITE_OPEN_READWRITE, error);
    RecordSet probe;
    if (connection && !connection->Query(QStringLiteral("SELECT count(*) FROM sqlite_master"), probe, error))
        return nullptr;
    if (connection)
        connection->sizePageCache(path);
    return connection;
}

std::unique_ptr<Connection> Connection::Create(const QString &path, const QString &key, StoreError *error)
{
    return openWith(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
}

// Every page SQLite drops from its cache is decrypted again on the next
// read: a cache the size of the book (up to a bound that keeps a large book
// within memory) makes each page cost that once.
void Connection::sizePageCache(const QString &path)
{
    constexpr qint64 largestKiB = 64 * 1024;
    const qint64 bookKiB = QFileInfo(path).size() / 1024 + 1024;
    StoreError ignored;
    Execute(QStringLiteral("PRAGMA cache_size = -%1").arg(std::min(bookKiB, largestKiB)), &ignored);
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

void Connection::forgetStatements()
{
    for (sqlite3_stmt *statement : std::as_const(statements_))
        sqlite3_finalize(statement);
    statements_.clear();
}

sqlite3_stmt *Connection::prepared(const QString &sql, StoreError *error)
{
    if (sqlite3_stmt *kept = statements_.value(sql))
        return kept;
    const QByteArray text = sql.toUtf8();
    Statement statement;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &statement.handle, &tail)
        != SQLITE_OK) {
        *error = lastError();
        return nullptr;
    }
    if (tail && QByteArray(tail).trimmed().size() > 0) {
        *error = {SQLITE_ERROR, QStringLiteral("一次只能執行一個 SQL 指令")};
        return nullptr;
    }
    if (!statement.handle) {
        *error = {SQLITE_ERROR, QStringLiteral("沒有 SQL 指令")};
        return nullptr;
    }
    if (statements_.size() >= keptStatements)
        forgetStatements();
    statements_.insert(sql, statement.handle);
    return std::exchange(statement.handle, nullptr);
}

bool Connection::Query(const QString &sql, RecordSet &records, StoreError *error, const QVariantList &parameters)
{
    sqlite3_stmt *statement = prepared(sql, error);
    if (!statement)
        return false;
    const Reset reset{statement};
    for (qsizetype p = 0; p < parameters.size(); ++p) {
        if (!bind(statement, static_cast<int>(p + 1), parameters[p])) {
            *error = lastError();
            return false;
        }
    }
    const int columnCount = sqlite3_column_count(statement);
    QStringList columns;
    std::vector<RecordSet::ColumnKind> kinds;
    for (int c = 0; c < columnCount; ++c) {
        columns << QString::fromUtf8(sqlite3_column_name(statement, c));
        kinds.push_back(kindOf(statement, c, columns.back()));
    }
    records.Open(std::move(columns), std::move(kinds));
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columnCount; ++c)
            readField(statement, c, records);
    }
    if (status != SQLITE_DONE) {
        *error = lastError();
        records.Close();
        return false;
    }
    return true;
}
