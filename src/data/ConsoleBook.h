#pragma once
// How the console tools open a book: the password from the descriptor
// PASSWORD_FD (when not negative), LUMBRIX_PASSWORD or the terminal, then the
// same unlocking as the login window, except that a book still locked with a
// former key is refused untouched: only the login window takes one over.

#include <QString>

// Opens gConn on the book at PATH; false with the line to print otherwise.
bool OpenBookForConsole(const QString &path, int passwordFd, QString *reason);
