#pragma once
// The key of the book the user logged into, held in memory for this run only,
// so that the main window can open the book again without asking for the
// password and without deriving the key a second time. Never written to the
// settings or to any file.

#include <QString>

void RememberBookKey(const QString &path, const QString &key);
// The key remembered for the book at PATH; empty when there is none.
QString RememberedBookKey(const QString &path);
void ForgetBookKey();
