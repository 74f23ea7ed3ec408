#pragma once
// How a list reads an amount and a yes/no cell, in one place for the rows a
// list steps and for the aggregate that adds them up in the store.

#include <QByteArrayView>
#include <QtGlobal>
#include <sqlcipher/sqlite3.h>

// What the two readings need of a cell, taken from a stepped row or from an
// aggregate's argument, each through its own SQLite calls.
struct StoreCell {
    int type = SQLITE_NULL;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView text;   // for a text (or blob) cell
};

StoreCell CellOfColumn(sqlite3_stmt *statement, int column);
StoreCell CellOfValue(sqlite3_value *value);

// The cell as an amount: a fraction is kept to the cent, a text is read as
// a number (0 when it is none). The cell must not be NULL.
double CellAmount(const StoreCell &cell);

// The cell as a yes/no value; the cell must not be NULL.
bool CellIsTrue(const StoreCell &cell);
