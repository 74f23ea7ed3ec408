/*
 * Opens a keyed SQLCipher connection with a page cache sized to the book. It runs statements by
 * stepping every row and reading every column, as the raw lower bound of a displayed result.
 * RawLogin does the same open and one read, then closes.
 */
#include "RawStore.h"

#include <QFileInfo>
#include <sqlcipher/sqlite3.h>
#include <cstdio>

namespace {

sqlite3 *openKeyed(const QString &path, const SecretText &key)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    return db;
}

qint64 step(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "raw: %s in %s\n", sqlite3_errmsg(db), sql.constData());
        return 0;
    }
    qint64 rows = 0;
    // Every value feeds sink, and sink's sign feeds the return value, so each column read counts
    // toward the result.
    double sink = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                sink += sqlite3_column_bytes(statement, c);
            else
                sink += sqlite3_column_double(statement, c);
        }
    }
    sqlite3_finalize(statement);
    return sink < 0 ? -rows : rows;
}

} // namespace

RawStore::RawStore(const QString &path, const SecretText &key) : db_(openKeyed(path, key))
{
    // The file size plus 1 MiB, capped at 64 MiB. For example, a 10,240 KiB file gives 11,264 KiB,
    // and the minus sign makes SQLite read it as KiB.
    const qint64 cacheKiB = std::min<qint64>(QFileInfo(path).size() / 1024 + 1024, 64 * 1024);
    step(db_, QByteArray("PRAGMA cache_size = -") + QByteArray::number(cacheKiB));
}

RawStore::~RawStore()
{
    sqlite3_close(db_);
}

qint64 RawStore::Run(const QStringList &statements)
{
    qint64 rows = 0;
    for (const QString &sql : statements)
        rows += step(db_, sql.toUtf8());
    return rows;
}

void RawLogin(const QString &path, const SecretText &key)
{
    sqlite3 *db = openKeyed(path, key);
    step(db, "SELECT pwd FROM sys_User WHERE user_name = 'administrator'");
    sqlite3_close(db);
}
