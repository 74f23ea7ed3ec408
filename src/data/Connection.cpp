#include "data/Connection.h"

#include "core/SecretText.h"
#include "data/ListTotals.h"
#include "data/RecordSet.h"
#include "data/RowCursor.h"
#include "data/StatementSteps.h"
#include "data/StoreRow.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <sqlcipher/sqlite3.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>
#include <vector>

namespace {

struct Statement {
    sqlite3_stmt *handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// Copies the row's cells into the record set, as the store typed them.
void appendRow(const StoreRow &row, RecordSet &records)
{
    for (int c = 0; c < row.ColumnCount(); ++c) {
        switch (row.TypeAt(c)) {
        case StoreRow::CellType::Null:
            records.AppendNull();
            break;
        case StoreRow::CellType::Integer:
            records.AppendInteger(row.Integer(c));
            break;
        case StoreRow::CellType::Real:
            records.AppendReal(row.Real(c));
            break;
        case StoreRow::CellType::Text: {
            const QByteArrayView text = row.Text(c);
            records.AppendText(text.data(), static_cast<int>(text.size()));
            break;
        }
        }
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
    if (!value.isValid())
        return sqlite3_bind_null(statement, position) == SQLITE_OK;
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

// A cursor read a large part at a time walks a whole table: the pages it
// leaves in the cache are wanted by no other statement, and would push the
// program's size up by the cache's full size on top of the rows it keeps.
constexpr qint64 largePart = 4096;

// The C library keeps what was freed for later; the pages a long read let
// go of are given back to the system.
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Enough kept statements for every shape one screen runs; a program that
// builds more shapes than this starts over rather than growing.
constexpr qsizetype keptStatements = 64;

} // namespace

Connection::Connection(sqlite3 *db) : db_(db)
{
    static quint64 opened = 0;
    serial_ = ++opened;
}

Connection::~Connection()
{
    finishCursors();
    forgetStatements();
    sqlite3_finalize(dataVersion_);
    sqlite3_close(db_);
}

std::unique_ptr<Connection> Connection::openWith(const QString &path, const SecretText &key, int flags,
                                                 StoreError *error)
{
    sqlite3 *db = nullptr;
    const QByteArray file = path.toUtf8();
    // A connection is only ever used by the thread that opened it: SQLite
    // need not lock it around every call (a list steps millions of cells).
    if (sqlite3_open_v2(file.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        *error = {sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Connection> connection(new Connection(db));
    if (sqlite3_key(db, key.data(), static_cast<int>(key.size())) != SQLITE_OK || !RegisterListTotals(db)) {
        *error = connection->lastError();
        return nullptr;
    }
    return connection;
}

std::unique_ptr<Connection> Connection::openProved(const QString &path, const SecretText &key, int flags,
                                                   StoreError *error)
{
    auto connection = openWith(path, key, flags, error);
    RecordSet probe;
    if (connection && !connection->Query(QStringLiteral("SELECT count(*) FROM sqlite_master"), probe, error))
        return nullptr;
    if (connection)
        connection->sizePageCache(path);
    return connection;
}

std::unique_ptr<Connection> Connection::Open(const QString &path, const SecretText &key, StoreError *error)
{
    return openProved(path, key, SQLITE_OPEN_READWRITE, error);
}

std::unique_ptr<Connection> Connection::OpenReadOnly(const QString &path, const SecretText &key, StoreError *error)
{
    return openProved(path, key, SQLITE_OPEN_READONLY, error);
}

std::unique_ptr<Connection> Connection::Create(const QString &path, const SecretText &key, StoreError *error)
{
    return openWith(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
}

// Every page SQLite drops from its cache is decrypted again on the next
// read: a cache the size of the book (up to a bound that keeps a large book
// within memory) makes each page cost that once.
void Connection::sizePageCache(const QString &path, qint64 extraKiB)
{
    constexpr qint64 largestKiB = 64 * 1024;
    const qint64 bookKiB = QFileInfo(path).size() / 1024 + 1024 + extraKiB;
    StoreError ignored;
    Execute(QStringLiteral("PRAGMA cache_size = -%1").arg(std::min(bookKiB, largestKiB)), &ignored);
}

void Connection::MakeRoomInPageCache(qint64 kib)
{
    sizePageCache(QString::fromUtf8(sqlite3_db_filename(db_, "main")), kib);
}

StoreError Connection::lastError() const
{
    return {sqlite3_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_))};
}

bool Connection::AttachKeyed(const QString &path, const QString &name, const SecretText &key, StoreError *error)
{
    Statement attach;
    attach.handle = prepare(QStringLiteral("ATTACH DATABASE ? AS ? KEY ?"), error);
    if (!attach.handle)
        return false;
    const QByteArray file = path.toUtf8();
    const QByteArray schema = name.toUtf8();
    finishCursors();
    ++changes_;
    if (sqlite3_bind_text(attach.handle, 1, file.constData(), static_cast<int>(file.size()), SQLITE_STATIC)
            != SQLITE_OK
        || sqlite3_bind_text(attach.handle, 2, schema.constData(), static_cast<int>(schema.size()), SQLITE_STATIC)
            != SQLITE_OK
        || sqlite3_bind_blob(attach.handle, 3, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) != SQLITE_OK
        || sqlite3_step(attach.handle) != SQLITE_DONE) {
        *error = lastError();
        return false;
    }
    return true;
}

bool Connection::Execute(const QString &sql, StoreError *error)
{
    RecordSet ignored;
    return Query(sql, ignored, error);
}

bool Connection::ExecuteScript(const QString &sql, StoreError *error)
{
    finishCursors();
    ++changes_;
    versionHeld_ = false;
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

sqlite3_stmt *Connection::prepare(const QString &sql, StoreError *error)
{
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
    return std::exchange(statement.handle, nullptr);
}

sqlite3_stmt *Connection::kept(const QString &sql, StoreError *error)
{
    if (sqlite3_stmt *known = statements_.value(sql))
        return known;
    sqlite3_stmt *fresh = prepare(sql, error);
    if (!fresh)
        return nullptr;
    if (statements_.size() >= keptStatements)
        forgetStatements();
    statements_.insert(sql, fresh);
    return fresh;
}

bool Connection::Query(const QString &sql, RecordSet &records, StoreError *error, const QVariantList &parameters)
{
    const auto append = [&](const StoreRow &row) {
        appendRow(row, records);
        return true;
    };
    const auto open = [&](const StoreRow &row) {
        records.Open(row.ColumnNames(), row.Kinds());
        return true;
    };
    if (QueryRows(sql, append, error, parameters, open))
        return true;
    records.Close();
    return false;
}

bool Connection::QueryRows(const QString &sql, const RowVisitor &visit, StoreError *error,
                           const QVariantList &parameters, const RowVisitor &begin)
{
    // Only a text with its values taken out comes again and again (a chart's
    // days and accounts); a one-off text is not kept.
    Statement oneOff;
    sqlite3_stmt *statement = parameters.isEmpty() ? (oneOff.handle = prepare(sql, error)) : kept(sql, error);
    if (!statement)
        return false;
    const Reset reset{statement};
    if (!bindAll(statement, parameters, error))
        return false;
    if (!sqlite3_stmt_readonly(statement)) {
        finishCursors();
        ++changes_;
    }
    const StatementColumns columns = DescribeColumns(statement);
    if (begin)
        begin(columns.row);
    const bool stepped = StepRows(db_, statement, columns, visit, -1, error) != StepEnd::Failed;
    if (sqlite3_get_autocommit(db_))
        versionHeld_ = false;
    return stepped;
}

std::optional<quint64> Connection::OthersVersion()
{
    if (versionHeld_)
        return version_;
    version_.reset();
    if (!dataVersion_)
        sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &dataVersion_, nullptr);
    if (dataVersion_ && sqlite3_step(dataVersion_) == SQLITE_ROW)
        version_ = static_cast<quint64>(sqlite3_column_int64(dataVersion_, 0));
    if (dataVersion_)
        sqlite3_reset(dataVersion_);
    // The pragma took the transaction's read lock: until the transaction
    // ends, no other connection's commit can show here.
    versionHeld_ = version_.has_value() && !sqlite3_get_autocommit(db_);
    return version_;
}

bool Connection::bindAll(sqlite3_stmt *statement, const QVariantList &parameters, StoreError *error)
{
    for (qsizetype p = 0; p < parameters.size(); ++p) {
        if (!bind(statement, static_cast<int>(p + 1), parameters[p])) {
            *error = lastError();
            return false;
        }
    }
    return true;
}

std::unique_ptr<RowCursor> Connection::OpenCursor(const QString &sql, const RowVisitor &visit, StoreError *error,
                                                  const QVariantList &parameters)
{
    Statement statement;
    statement.handle = prepare(sql, error);
    if (!statement.handle || !bindAll(statement.handle, parameters, error))
        return nullptr;
    if (!sqlite3_stmt_readonly(statement.handle)) {
        *error = {SQLITE_MISUSE, QStringLiteral("只能逐步讀取查詢指令")};
        return nullptr;
    }
    StatementColumns columns = DescribeColumns(statement.handle);
    std::unique_ptr<RowCursor> cursor(
        new RowCursor(*this, std::exchange(statement.handle, nullptr), std::move(columns), visit));
    cursors_.push_back(cursor.get());
    return cursor;
}

bool Connection::readCursor(RowCursor &cursor, qint64 count, StoreError *error)
{
    switch (StepRows(db_, cursor.statement_, cursor.columns_, cursor.visit_, count, error)) {
    case StepEnd::Limit:
        letGoOfWalkedPages(count);
        return true;
    case StepEnd::Done:
    case StepEnd::Stopped:
        cursor.close();
        letGoOfWalkedPages(count);
        return true;
    case StepEnd::Failed:
        cursor.close();
        return false;
    }
    return false;
}

void Connection::letGoOfWalkedPages(qint64 count)
{
    if (count >= 0 && count < largePart)
        return;
    sqlite3_db_release_memory(db_);
    returnFreedMemory();
}

void Connection::forgetCursor(RowCursor *cursor)
{
    cursors_.erase(std::remove(cursors_.begin(), cursors_.end(), cursor), cursors_.end());
}

void Connection::finishCursors()
{
    // Reading one may not open or close another, but keep to a copy anyway.
    const std::vector<RowCursor *> open = cursors_;
    for (RowCursor *cursor : open)
        cursor->ReadAll();
}
