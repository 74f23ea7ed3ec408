#pragma once
// How the console tools learn a book's password: from the environment
// variable LUMBRIX_PASSWORD when it is set, else typed on the terminal
// without echo.

#include <QString>
#include <optional>

// The password, or nothing when there is neither the variable nor a terminal
// to ask on; REASON then says what to do.
std::optional<QString> ReadBookPassword(QString *reason);
