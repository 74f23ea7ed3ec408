#include "data/InputText.h"

#include <QRegularExpression>

// Maps full-width ASCII forms and the ideographic space to plain ones. CanonicalNumber and
// TypedDay both run it and then trim before matching one anchored pattern, so full-width and plain
// input reach the same parse.
QString HalfWidth(const QString &text)
{
    // The full-width block mirrors printable ASCII at a fixed distance.
    constexpr char16_t fullWidthFirst = 0xFF01;
    constexpr char16_t fullWidthLast = 0xFF5E;
    // 0xFF01 - 0x21 = 0xFEE0, so U+FF11 minus the distance is U+0031, the digit 1.
    constexpr char16_t distance = 0xFF01 - u'!';
    QString plain = text;
    for (QChar &c : plain) {
        if (c.unicode() >= fullWidthFirst && c.unicode() <= fullWidthLast)
            c = QChar(char16_t(c.unicode() - distance));
        else if (c.unicode() == 0x3000)
            c = QLatin1Char(' ');
    }
    return plain;
}

std::optional<QString> CanonicalNumber(const QString &typed)
{
    static const QRegularExpression number(QStringLiteral(
        "^([+-]?)(?:([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\\.([0-9]*))?|\\.([0-9]+))$"));
    const QRegularExpressionMatch match = number.match(HalfWidth(typed).trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // The whole part is empty for the ".5" form. Leading zeros go but one digit stays: "007" gives
    // "7", and "0" stays "0".
    QString whole = match.captured(2).remove(QLatin1Char(','));
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    QString fraction = match.captured(3).isEmpty() ? match.captured(4) : match.captured(3);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString canonical = whole;
    if (!fraction.isEmpty())
        canonical += QLatin1Char('.') + fraction;
    // A zero result loses its sign: "-0.00" gives "0".
    if (match.captured(1) == QLatin1String("-") && canonical != QLatin1String("0"))
        canonical.prepend(QLatin1Char('-'));
    return canonical;
}

QDate TypedDay(const QString &typed)
{
    static const QRegularExpression yearMonthDay(
        QStringLiteral("^([0-9]{4})([/.-])([0-9]{1,2})\\2([0-9]{1,2})$"));
    const QRegularExpressionMatch match = yearMonthDay.match(HalfWidth(typed).trimmed());
    if (!match.hasMatch())
        return {};
    // Pattern-shaped text for a day the calendar lacks, such as 2023/2/30, yields an invalid
    // QDate.
    return QDate(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
}
