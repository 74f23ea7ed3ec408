#pragma once
// Numbers and dates as people type them, brought to the one form the program
// writes into statements. Whatever was typed, only that form leaves here:
// plain ASCII digits with at most a leading "-" and one ".", or a real day.

#include <QDate>
#include <QString>
#include <optional>

// TEXT with the full-width forms of ASCII characters (１２３，４５６．５) as
// their plain counterparts and the ideographic space as a plain space.
QString HalfWidth(const QString &text);

// A typed number as plain decimal text: an optional "-", the whole part
// without leading zeros and, when it is not zero, the fraction without
// trailing zeros (" １，２３４．５０ " gives "1234.5"). Blanks around the
// number are dropped; commas are taken only as thousands separators between
// groups of three digits. Nothing for any other text.
std::optional<QString> CanonicalNumber(const QString &typed);

// The day a typed date names: a four-digit year, then month and day of one or
// two digits, separated by "/", "-" or "." (the same one both times), with
// blanks around the date dropped and full-width forms accepted. Invalid for
// any other text and for a day the calendar does not have.
QDate TypedDay(const QString &typed);
