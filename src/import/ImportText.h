#pragma once
// Turning the bytes and cells of a bank, card or e-invoice file into the one
// form the book stores: text in Unicode with full-width forms folded, amounts
// as exact cents, days as dates. Nothing here goes through binary floating
// point or reaches a statement unchecked.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// UTF-8 (with or without a byte-order mark) when the bytes are valid UTF-8,
// otherwise Big5. Nothing when they are neither, or look like a binary file.
std::optional<QString> DecodeFileText(const QByteArray &bytes);

// Full-width ASCII forms (１２３，ＡＢＣ), the ideographic space and the minus
// signs people paste (−, －) become their plain forms; blanks at both ends go.
QString FoldWidth(const QString &text);

// An amount as exact cents: optional sign or parentheses for a negative,
// thousands separators, at most two decimals. "−", "-" and the empty text
// name no amount. Nothing for anything else or beyond what 64-bit cents hold.
std::optional<qint64> ParseCents(const QString &text);

// The order of day and month in a date written with a two-digit year or
// neither part above 12.
enum class DateOrder { YearFirst, DayMonthYear, MonthDayYear };

// A full date: yyyy/mm/dd, yyyy-mm-dd, yyyy.mm.dd, yyyymmdd, the Republic of
// China year (113/05/03 is 2024/05/03), or with `order` the day-month forms
// dd/mm/yyyy and mm/dd/yyyy (also with a two-digit year). Invalid otherwise.
QDate ParseDay(const QString &text, DateOrder order = DateOrder::YearFirst);

// "mm/dd" without a year, as card statements list their rows.
std::optional<std::pair<int, int>> ParseMonthDay(const QString &text);

// The text of cents as the book stores amounts: 1234.5, -80, 0.05.
QString CentsText(qint64 cents);
