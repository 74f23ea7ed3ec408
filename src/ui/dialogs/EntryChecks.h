#pragma once
// The number and date rules every entry dialog applies to what the user
// typed. A person may type blanks around a value, thousands separators,
// full-width digits and dates with "/", "-" or "."; what goes into a
// statement is never the typed text but the one form the program writes from
// it (StoredNumber, StoredDate), so only a plain decimal number and only a
// real "yyyy/mm/dd" day ever reach the store.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The whole number a typed amount stands for (CanonicalNumber in
// data/InputText.h says what is read as a number), the fraction rounded to
// the nearest whole number with halves going to the even one. Nothing when
// the text is no number or the result lies outside the 32-bit range.
std::optional<qint32> ConvertToLong(const QString &text);

// The day a typed date names (TypedDay in data/InputText.h). Invalid when
// the text has another shape or the day does not exist.
QDate ConvertToDate(const QString &text);

// What a checked amount or budget is written as: its plain decimal form,
// so " 1,000 " is stored as 1000 and 12.6 as 12.6. Empty for a text that
// fails ConvertToLong, which no dialog writes.
QString StoredNumber(const QString &typed);

// What a checked date is written as: its day in "yyyy/mm/dd" form. Empty for
// a text that fails ConvertToDate.
QString StoredDate(const QString &typed);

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
