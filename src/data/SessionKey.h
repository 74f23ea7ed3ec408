#pragma once
// The key of the book the user logged into, held in memory for this run only,
// so that the main window can open the book again without asking for the
// password and without deriving the key a second time. Never written to the
// settings or to any file; kept in locked memory that is wiped when it is
// forgotten, and this is its only copy.

#include "core/SecretText.h"

#include <QString>

void RememberBookKey(const QString &path, SecretText key);
// The key remembered for the book at PATH; null when there is none.
const SecretText *RememberedBookKey(const QString &path);
void ForgetBookKey();
