#pragma once
// One open, keyed book file. Knows SQLite, not the Jet dialect: the runner
// translates before it calls in.

#include <QHash>
#include <QString>
#include <QVariantList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class RecordSet;

// What the store said when it refused something.
struct StoreError {
    int number = 0;
    QString description;
};

class Connection
{
public:
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens an existing file with the key and proves the key with a read: a
    // wrong key, a damaged file or a plain SQLite file is refused here rather
    // than looking like an empty book later.
    static std::unique_ptr<Connection> Open(const QString &path, const QString &key, StoreError *error);

    // Creates a new keyed file (the template maker's job).
    static std::unique_ptr<Connection> Create(const QString &path, const QString &key, StoreError *error);

    bool Execute(const QString &sql, StoreError *error);
    // Runs a script of several statements (the template maker's job).
    bool ExecuteScript(const QString &sql, StoreError *error);
    // Runs one statement; each "?" in it takes the next parameter (a text, a
    // whole number or a double). The prepared statement is kept for the next
    // call with the same text.
    bool Query(const QString &sql, RecordSet &records, StoreError *error, const QVariantList &parameters = {});

private:
    explicit Connection(sqlite3 *db) : db_(db) {}
    static std::unique_ptr<Connection> openWith(const QString &path, const QString &key, int flags,
                                                StoreError *error);
    StoreError lastError() const;
    sqlite3_stmt *prepared(const QString &sql, StoreError *error);
    void forgetStatements();
    void sizePageCache(const QString &path);

    sqlite3 *db_;
    QHash<QString, sqlite3_stmt *> statements_;
};
