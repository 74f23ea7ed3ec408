#pragma once
// How a list reads an amount and a yes/no cell, in one place for the rows a
// list steps and for the aggregate that adds them up in the store.

#include <sqlcipher/sqlite3.h>

// The cell as an amount: a fraction is kept to the cent, a text is read as
// a number (0 when it is none). The cell must not be NULL.
double CellAmount(sqlite3_value *cell);

// The cell as a yes/no value; the cell must not be NULL.
bool CellIsTrue(sqlite3_value *cell);
