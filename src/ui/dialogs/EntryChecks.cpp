#include "ui/dialogs/EntryChecks.h"

#include "data/NumberFormat.h"

#include <QRegularExpression>
#include <limits>

namespace {

// Rounds a non-negative decimal given as its integer digits and fraction
// digits; the digits are known to be ASCII.
std::optional<qint64> roundHalfToEven(const QString &integerDigits, const QString &fractionDigits)
{
    QString digits = integerDigits;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Eleven digits already exceed any 32-bit value; stop before qint64 could.
    if (digits.size() > 11)
        return std::nullopt;
    qint64 whole = digits.isEmpty() ? 0 : digits.toLongLong();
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
    static const QRegularExpression plainDecimal(
        QStringLiteral("^([+-]?)(?:([0-9]+)(?:\\.([0-9]*))?|\\.([0-9]+))$"));
    const QRegularExpressionMatch match = plainDecimal.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString fraction = match.captured(3).isEmpty() ? match.captured(4) : match.captured(3);
    const std::optional<qint64> magnitude = roundHalfToEven(match.captured(2), fraction);
    if (!magnitude)
        return std::nullopt;
    const qint64 value = match.captured(1) == QLatin1String("-") ? -*magnitude : *magnitude;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

QDate ConvertToDate(const QString &text)
{
    static const QRegularExpression yearMonthDay(
        QStringLiteral("^([0-9]{4})/([0-9]{1,2})/([0-9]{1,2})$"));
    const QRegularExpressionMatch match = yearMonthDay.match(text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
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
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    return digits.match(text).hasMatch();
}
