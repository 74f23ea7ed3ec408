#pragma once
// A record with more cells than its columns, as a separator written without
// quotes inside a field leaves it ("2026/12/02,-1,200,…" for -1,200): the
// cells joined back so they fit the columns, when that can be done one way
// only. A thousands separator in an amount beside a number in the
// description can be read two ways, and such a record is refused rather than
// guessed at.

#include <QStringList>
#include <optional>

// ROLES names each column ("date", "amount", "debit", "credit",
// "description", or empty for a column passed over). A date never holds a
// separator; an amount holds one only where the joined text is still an
// amount. Readings that differ only in columns passed over are one reading.
// Nothing when no reading or more than one fits.
std::optional<QStringList> FitCells(const QStringList &cells, const QStringList &roles, QChar separator);
