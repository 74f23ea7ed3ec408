#pragma once
// How the console tools open a book: the password from LUMBRIX_PASSWORD or
// asked on the terminal, then the same unlocking as the login window.

#include <QString>

// Opens gConn on the book at PATH; false with the line to print otherwise.
bool OpenBookForConsole(const QString &path, QString *reason);
