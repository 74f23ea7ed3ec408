#pragma once
// The generated books the benchmark runs on, and the one place that knows
// how the program is told to open them.

#include <QString>

// The key the benchmark's books are made with.
inline const QString BenchKey = QStringLiteral("lumbrix-bench-key");

// Makes PATH afresh: the template schema and the initial password, then
// SCALE x (100,000 expenses, a third on 5 cards, and 20,000 revenues) over
// the thirty years 1997-2026, in 50 budgeted expense accounts, 8 revenue
// accounts and 5 cards; always the same rows. False with a message on stderr.
bool MakeBenchBook(const QString &path, int scale);

// Makes the program open the book named NAME in the program folder the way
// it opens a user's book, with the benchmark's key.
void OpenBooksWithBenchKey(const QString &name);
