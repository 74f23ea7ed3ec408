#pragma once
// The rows of one transaction list as they come from the store: those read
// so far, kept compact, and the store's cursor on the rest. A list of a
// million rows shows its first screen while the rest is still to be read.

#include "ui/main/ListEntries.h"

#include <QString>
#include <functional>
#include <memory>

class RowCursor;

class ListFeed
{
public:
    ~ListFeed();
    ListFeed(const ListFeed &) = delete;
    ListFeed &operator=(const ListFeed &) = delete;

    // Starts reading the rows STATEMENT selects and reads the first ROWS of
    // them. Null when the store failed (reported); REPORTFAILURE is called
    // then, and again if a later part cannot be read.
    static std::unique_ptr<ListFeed> Open(const QString &statement, size_t rows, std::function<void()> reportFailure);

    const ListEntries &Entries() const { return entries_; }
    // Makes room for ROWS at once: a list that grows by doubling holds
    // half as much again while it moves.
    void Reserve(size_t rows) { entries_.Reserve(rows); }
    bool Complete() const;
    // Reads on until ROWS are read or none are left; false when the store
    // failed (reported).
    bool ReadTo(size_t rows);
    bool ReadAll();

private:
    class Reader;
    explicit ListFeed(std::function<void()> reportFailure);
    bool read(qint64 count);

    ListEntries entries_;
    std::unique_ptr<Reader> reader_;
    std::unique_ptr<RowCursor> cursor_;
    std::function<void()> reportFailure_;
    bool failed_ = false;
};
