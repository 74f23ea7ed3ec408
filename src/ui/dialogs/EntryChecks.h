#pragma once
// The number and date rules every entry dialog applies to what the user
// typed. The typed text itself goes into the statement, so these rules also
// decide what may reach the store: only a plain decimal number and only a
// year/month/day text pass.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The whole number a typed amount stands for: an optional sign, digits and an
// optional fraction, the fraction rounded to the nearest whole number with
// halves going to the even one. Nothing when the text is anything else or the
// result lies outside the 32-bit range.
std::optional<qint32> ConvertToLong(const QString &text);

// The day a typed "year/month/day" text names (four-digit year, one- or
// two-digit month and day). Invalid when the text has another shape or the
// day does not exist.
QDate ConvertToDate(const QString &text);

// A day in the dialogs' own form, "yyyy/mm/dd".
QString DateText(const QDate &day);

// A stored amount or budget as the user would type it again: whole units
// without a fraction, otherwise the fraction without trailing zeros.
QString AmountText(const QVariant &value);

// The one-month-back default of the span fields: the same day a month
// earlier, or that month's last day when it is shorter.
QDate OneMonthBefore(const QDate &day);

// Whether a record ID handed in by a caller is a plain whole number; any
// other text is treated as naming no record, since it would go into the
// statement bare.
bool IsRecordID(const QString &text);
