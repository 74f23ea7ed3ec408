#pragma once
// The generated books the benchmark runs on, and the one place that knows
// how the program is told to open them.

#include "core/SecretText.h"

#include <QString>

// The key the book at PATH opens with: the initial password's, with the
// book's own salt, as for any new book.
SecretText BenchBookKey(const QString &path);

// Makes PATH afresh: the template schema and the initial password, then
// SCALE x (100,000 expenses, a third on 5 cards, and 20,000 revenues) over
// the thirty years 1997-2026, in 50 budgeted expense accounts, 8 revenue
// accounts and 5 cards; always the same rows. False with a message on stderr.
bool MakeBenchBook(const QString &path, int scale);

// Makes the program log into the book named NAME in the program folder, the
// way a user does, with the initial password.
void UseBenchBook(const QString &name);
