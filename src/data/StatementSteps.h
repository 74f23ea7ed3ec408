#pragma once
// Stepping a prepared SELECT, shared by the connection's one-go reads and its
// cursors: the columns described once, every amount checked as it passes.

#include "data/Connection.h"
#include "data/StoreRow.h"

#include <vector>

struct sqlite3;

struct StatementColumns {
    StoreRow row;
    std::vector<bool> wholeAmounts;   // per column: a whole number is an amount
};

StatementColumns DescribeColumns(sqlite3_stmt *statement);

enum class StepEnd {
    Limit,     // COUNT rows were handed over; more may follow
    Done,      // the statement has no more rows
    Stopped,   // the visitor asked to stop
    Failed,    // ERROR says why
};

// Hands up to COUNT rows (every row when COUNT is negative) to VISIT.
StepEnd StepRows(sqlite3 *db, sqlite3_stmt *statement, const StatementColumns &columns, const RowVisitor &visit,
                 qint64 count, StoreError *error);
