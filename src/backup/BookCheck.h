#pragma once

#include <QString>

class Connection;

// What PRAGMA quick_check finds wrong with the open book (or with the database
// attached to it as SCHEMA); empty when nothing.
QString BookDamage(Connection &book, const QString &schema = QStringLiteral("main"));

// The same for the book open on BOOK from the file at PATH, except that a
// file still exactly as it was when it last passed is not read through again:
// on a large book the check is most of a login. A pass is remembered in the
// settings by the file's size, its modification and status-change times and
// a digest of its first page. Whatever writes to the file moves its
// status-change time, which nothing but the clock sets back, and SQLite
// rewrites the first page at every commit.
QString BookDamageSinceLastPass(Connection &book, const QString &path);

// Whether the file at PATH is as it was when it last passed the check.
bool PassedUnchanged(const QString &path);

// For the main window as it lets the open book (gConn) go: a book that
// changed since it last passed is checked now, while the user waits for its
// backup anyway, so that the next login need not. What it finds is left for
// that login to report.
void CheckOpenBookForNextLogin();
