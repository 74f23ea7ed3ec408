#pragma once
// One open, keyed book file. Knows SQLite, not the Jet dialect: the runner
// translates before it calls in.

#include "data/StoreRow.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class RecordSet;
class RowCursor;
class SecretText;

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
    static std::unique_ptr<Connection> Open(const QString &path, const SecretText &key, StoreError *error);

    // The same, without ever writing to the file (a backup is only read).
    static std::unique_ptr<Connection> OpenReadOnly(const QString &path, const SecretText &key, StoreError *error);

    // Creates a new keyed file (the template maker's job).
    static std::unique_ptr<Connection> Create(const QString &path, const SecretText &key, StoreError *error);

    // Tells this connection from any other opened in this run.
    quint64 Serial() const { return serial_; }
    // Grows with every statement that may change the book: what was read
    // before is known to still hold while it stays the same.
    quint64 ChangeCount() const { return changes_; }
    // What other connections to the file (the console tools take no lock
    // the program would notice) have committed, as SQLite counts it: what
    // was read before still holds while this and ChangeCount() stay the
    // same. Inside a transaction it cannot change and is asked once. None
    // when the store does not say.
    std::optional<quint64> OthersVersion();

    // Attaches the file at PATH as NAME, locked with KEY. The key is bound to
    // the statement from where it is kept, never written into its text.
    bool AttachKeyed(const QString &path, const QString &name, const SecretText &key, StoreError *error);

    bool Execute(const QString &sql, StoreError *error);
    // Runs a script of several statements (the template maker's job).
    bool ExecuteScript(const QString &sql, StoreError *error);
    // Runs one statement; each "?" in it takes the next parameter (a text, a
    // whole number, a double, or NULL for an invalid QVariant). With
    // parameters, the prepared statement is kept for the next call with the
    // same text.
    bool Query(const QString &sql, RecordSet &records, StoreError *error, const QVariantList &parameters = {});
    // The same, handing each row to VISIT as it is stepped instead of
    // keeping it; BEGIN (if given) sees the columns before the first row.
    // The statement is reset before this returns: no read stays open.
    bool QueryRows(const QString &sql, const RowVisitor &visit, StoreError *error,
                   const QVariantList &parameters = {}, const RowVisitor &begin = {});
    // Lets the page cache hold about KIB more than the book, within its
    // usual ceiling, for one transaction that writes that much: pages it
    // must spill are encrypted, written and read back again.
    void MakeRoomInPageCache(qint64 kib);
    // Opens a SELECT whose rows go to VISIT as the cursor is read (see
    // RowCursor.h); null, with ERROR set, when it cannot run.
    std::unique_ptr<RowCursor> OpenCursor(const QString &sql, const RowVisitor &visit, StoreError *error,
                                          const QVariantList &parameters = {});

private:
    friend class RowCursor;
    explicit Connection(sqlite3 *db);
    static std::unique_ptr<Connection> openWith(const QString &path, const SecretText &key, int flags,
                                                StoreError *error);
    static std::unique_ptr<Connection> openProved(const QString &path, const SecretText &key, int flags,
                                                  StoreError *error);
    StoreError lastError() const;
    sqlite3_stmt *prepare(const QString &sql, StoreError *error);
    sqlite3_stmt *kept(const QString &sql, StoreError *error);
    void forgetStatements();
    void sizePageCache(const QString &path, qint64 extraKiB = 0);
    bool bindAll(sqlite3_stmt *statement, const QVariantList &parameters, StoreError *error);
    bool readCursor(RowCursor &cursor, qint64 count, StoreError *error);
    // Empties the page cache after a cursor read a large part of COUNT rows
    // (all when negative).
    void letGoOfWalkedPages(qint64 count);
    void forgetCursor(RowCursor *cursor);
    // Reads every open cursor to its end: before a change, and before the
    // book closes.
    void finishCursors();

    sqlite3 *db_;
    QHash<QString, sqlite3_stmt *> statements_;
    std::vector<RowCursor *> cursors_;
    quint64 serial_;
    quint64 changes_ = 0;
    sqlite3_stmt *dataVersion_ = nullptr;
    std::optional<quint64> version_;
    // The version was asked inside the transaction still open.
    bool versionHeld_ = false;
};
