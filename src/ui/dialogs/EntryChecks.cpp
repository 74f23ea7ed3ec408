/*
 * Turns typed amounts and dates into checked values and into stored text. ConvertToLong parses
 * through CanonicalNumber, splits the canonical text at its sign and its point, and rounds with
 * roundHalfToEven. StoredNumber and StoredDate use the converters only as gates and write the
 * canonical or yyyy/MM/dd form.
 */
#include "ui/dialogs/EntryChecks.h"

#include "data/InputText.h"
#include "data/NumberFormat.h"

#include <QRegularExpression>
#include <limits>

namespace {

// Rounds a non-negative decimal given as its integer digits, without leading
// zeros, and its fraction digits; the digits are known to be ASCII.
std::optional<qint64> roundHalfToEven(const QString &digits, const QString &fractionDigits)
{
    // Eleven digits already exceed any 32-bit value; stop before qint64 could.
    if (digits.size() > 11)
        return std::nullopt;
    // Example: "12" with fraction "5" stays 12, "13" with "5" becomes 14, and "12" with "51"
    // becomes 13, since only an exact half goes to the even number.
    qint64 whole = digits.toLongLong();
    if (!fractionDigits.isEmpty()) {
        const QChar first = fractionDigits.front();
        const bool restIsZero = fractionDigits.mid(1).count(QLatin1Char('0')) == fractionDigits.size() - 1;
        if (first > QLatin1Char('5') || (first == QLatin1Char('5') && !restIsZero))
            ++whole;
        else if (first == QLatin1Char('5') && whole % 2 != 0)
            ++whole;
    }
    return whole;
}

} // namespace

std::optional<qint32> ConvertToLong(const QString &text)
{
    const std::optional<QString> canonical = CanonicalNumber(text);
    if (!canonical)
        return std::nullopt;
    // The sign is split off so that rounding works on the magnitude; halves of negative numbers
    // therefore also go to the even number, so -2.5 gives -2.
    const bool negative = canonical->startsWith(QLatin1Char('-'));
    const QString magnitudeText = negative ? canonical->mid(1) : *canonical;
    const std::optional<qint64> magnitude = roundHalfToEven(magnitudeText.section(QLatin1Char('.'), 0, 0),
                                                            magnitudeText.section(QLatin1Char('.'), 1, 1));
    if (!magnitude)
        return std::nullopt;
    const qint64 value = negative ? -*magnitude : *magnitude;
    // The range is checked after the sign is applied, so the lowest 32-bit value is accepted.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

QDate ConvertToDate(const QString &text)
{
    return TypedDay(text);
}

QString StoredNumber(const QString &typed)
{
    // Passing ConvertToLong is only the gate. The text written is the canonical form, so a
    // fraction survives.
    return ConvertToLong(typed) ? CanonicalNumber(typed).value_or(QString()) : QString();
}

QString StoredDate(const QString &typed)
{
    const QDate day = ConvertToDate(typed);
    return day.isValid() ? DateText(day) : QString();
}

QString DateText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy/MM/dd"));
}

QString AmountText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("0");
    if (value.typeId() == QMetaType::Double)
        return PlainNumber(value.toDouble());
    return value.toString();
}

QDate OneMonthBefore(const QDate &day)
{
    // QDate::addMonths already clamps to the shorter month's last day.
    return day.addMonths(-1);
}

bool IsRecordID(const QString &text)
{
    // At most 18 digits, and any such number lies below the signed 64-bit maximum.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    return digits.match(text).hasMatch();
}
