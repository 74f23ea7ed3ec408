#pragma once
// One open, keyed book file. Knows SQLite, not the Jet dialect: the runner
// translates before it calls in.

#include <QString>
#include <memory>

struct sqlite3;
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

    // The same, without ever writing to the file (a backup is only read).
    static std::unique_ptr<Connection> OpenReadOnly(const QString &path, const QString &key, StoreError *error);

    // Creates a new keyed file (the template maker's job).
    static std::unique_ptr<Connection> Create(const QString &path, const QString &key, StoreError *error);

    bool Execute(const QString &sql, StoreError *error);
    // Runs a script of several statements (the template maker's job).
    bool ExecuteScript(const QString &sql, StoreError *error);
    bool Query(const QString &sql, RecordSet &records, StoreError *error);

private:
    explicit Connection(sqlite3 *db) : db_(db) {}
    static std::unique_ptr<Connection> openWith(const QString &path, const QString &key, int flags,
                                                StoreError *error);
    static std::unique_ptr<Connection> openProved(const QString &path, const QString &key, int flags,
                                                  StoreError *error);
    StoreError lastError() const;

    sqlite3 *db_;
};
