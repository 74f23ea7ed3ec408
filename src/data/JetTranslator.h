#pragma once
// Turns the Jet-dialect statement texts the program builds into the SQLite
// the store runs. It works on tokens, so a value can never be mistaken for
// syntax: a "#" or "True" inside a quoted text stays text.

#include <QString>
#include <QVariantList>

struct Translation {
    bool ok = false;
    QString sql;     // the SQLite text when ok
    QString error;   // what was refused, naming the offending piece
};

Translation TranslateJet(const QString &jet);

// The canonical stored form of a day, "yyyy-mm-dd", from a year/month/day
// text with "/" and one- or two-digit month and day. Empty when the text is
// not such a day. With calendarOnly false, February 29 is accepted in every
// year divisible by 4 as the program's month-end rule has it; such a text
// only ever bounds a range and compares correctly as text.
QString CanonicalDay(const QString &yearMonthDay, bool calendarOnly);

// A SELECT with its quoted texts, day literals and compared numbers taken out
// as "?" parameters (days in the stored form): statements that differ only in
// such values share one shape, translated and prepared once. Not ok for
// anything else, or when the text already holds a "?"; such a statement goes
// through TranslateJet as it is.
struct JetShape {
    bool ok = false;
    QString text;
    QVariantList values;
};

JetShape ShapeOfSelect(const QString &jet);

// The same statement in a form this SQLite runs faster, where one is known
// for a statement the program builds; any other text comes back unchanged.
// The lists look account names up by the account's key instead of a
// sub-select per row, the totals by account name sum each account first and
// join the names afterwards, the card totals read "Type <> 0" as two index
// ranges and the book's first and last day are read from the date index.
QString FasterForm(const QString &sqlite);
