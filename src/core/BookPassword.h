#pragma once
// How the console tools learn a book's password: from a file descriptor the
// caller names (--password-fd N), else from the environment variable
// LUMBRIX_PASSWORD, else typed on the terminal without echo.

#include <QString>
#include <optional>

// The descriptor named by the text after --password-fd; nothing when it is
// not a whole number of zero or more.
std::optional<int> PasswordDescriptor(const QString &text);

// The password: the first line read from DESCRIPTOR when it is not negative,
// else LUMBRIX_PASSWORD, else asked on the terminal. Nothing when none of
// them gives one; REASON then says what to do. The variable is wiped from
// the process's environment whenever it is set, so that it cannot be read
// from outside for the rest of the run.
std::optional<QString> ReadBookPassword(int descriptor, QString *reason);
