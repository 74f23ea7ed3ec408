/*
 * Turns the raw bytes and cell texts of an imported file into Unicode text, exact cents and dates.
 * DecodeFileText screens out binary data, removes a UTF-8 byte-order mark and falls back to Big5
 * through iconv. FoldWidth is the first step of every parser here, so ParseCents, ParseDay and
 * ParseMonthDay all take full-width digits and pasted dashes. CentsText writes cents back in the
 * book's short form.
 */
#include "import/ImportText.h"

#include "data/InputText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <iconv.h>
#include <limits>

namespace {

// HKSCS is tried first and plain Big5 only when iconv lacks that name. The output has room for
// twice the input plus 16 bytes, since a two-byte Big5 character becomes at most four UTF-8 bytes.
std::optional<QString> decodeBig5(const QByteArray &bytes)
{
    iconv_t converter = iconv_open("UTF-8", "BIG5-HKSCS");
    if (converter == reinterpret_cast<iconv_t>(-1))
        converter = iconv_open("UTF-8", "BIG5");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // iconv advances non-const pointers, so it works on a copy of the bytes.
    QByteArray input = bytes;
    QByteArray output(bytes.size() * 2 + 16, '\0');
    char *in = input.data();
    size_t inLeft = static_cast<size_t>(input.size());
    char *out = output.data();
    size_t outLeft = static_cast<size_t>(output.size());
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // Any byte iconv cannot convert makes the whole text undecodable; nothing partial is returned.
    if (result == static_cast<size_t>(-1))
        return std::nullopt;
    // outLeft is the unused room, so cutting it off leaves exactly the converted bytes.
    output.truncate(output.size() - static_cast<qsizetype>(outLeft));
    return QString::fromUtf8(output);
}

// Only the first 4096 bytes are inspected. A NUL or any control byte other than newline, carriage
// return, tab and 0x1a (the DOS end-of-file mark) counts as binary. A NUL at byte 10 rejects the
// file; one at byte 5000 is not seen.
bool looksBinary(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(4096);
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0 || (byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t' && byte != 0x1a))
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> DecodeFileText(const QByteArray &bytes)
{
    if (looksBinary(bytes))
        return std::nullopt;
    QByteArray body = bytes;
    // Without this, the decoded text would begin with U+FEFF, and the first header cell would not
    // match.
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Stateless decoding of the whole buffer in one call means hasError reports any invalid
    // sequence anywhere. Big5 is then tried on the same bytes, without the mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return decodeBig5(body);
}

QString FoldWidth(const QString &text)
{
    QString folded = HalfWidth(text);
    // Maps the no-break space to a space, and the minus sign, en dash and em dash to a hyphen, so
    // "−80" reaches ParseCents as "-80".
    for (QChar &c : folded) {
        const char16_t code = c.unicode();
        if (code == 0x00A0)
            c = QLatin1Char(' ');
        else if (code == 0x2212 || code == 0x2013 || code == 0x2014)
            c = QLatin1Char('-');
    }
    // Trimming comes last, so a no-break space at either end, once turned into a space, goes too.
    return folded.trimmed();
}

std::optional<qint64> ParseCents(const QString &text)
{
    QString plain = FoldWidth(text);
    bool negative = false;
    // Parentheses around the whole text mark a negative: "(1,234.50)" leaves "1,234.50" with
    // negative set.
    if (plain.startsWith(QLatin1Char('(')) && plain.endsWith(QLatin1Char(')'))) {
        negative = true;
        plain = plain.mid(1, plain.size() - 2).trimmed();
    }
    static const QRegularExpression currency(QStringLiteral("^([+-]?)(?:NT\\$|\\$)"));
    // Removes a leading NT$ or $ but keeps any sign before it: "-NT$80" becomes "-80".
    plain.replace(currency, QStringLiteral("\\1"));
    const std::optional<QString> number = CanonicalNumber(plain);
    if (!number)
        return std::nullopt;
    QString digits = *number;
    // A minus inside parentheses flips the sign back, so "(-80)" ends positive.
    if (digits.startsWith(QLatin1Char('-'))) {
        negative = !negative;
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // Sixteen digits of units are far beyond any amount and still fit in
    // 64-bit cents; more, or a third decimal, is refused before anything
    // could overflow or be rounded away.
    if (whole.size() > 16 || fraction.size() > 2)
        return std::nullopt;
    // "12.5" gives whole "12" and fraction "5", padded to "50": 12 * 100 + 50 = 1250 cents.
    const qint64 cents = whole.toLongLong() * 100 + fraction.leftJustified(2, QLatin1Char('0')).toLongLong();
    return negative ? -cents : cents;
}

QDate ParseDay(const QString &text, DateOrder order)
{
    const QString plain = FoldWidth(text);
    static const QRegularExpression compact(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    // Eight digits in a row read as year, month and day: "20240503" is 2024-05-03. QDate is
    // invalid for a month such as 13.
    if (const auto match = compact.match(plain); match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    static const QRegularExpression parts(
        QStringLiteral("^([0-9]{1,4})([/.\\-])([0-9]{1,2})\\2([0-9]{1,4})$"));
    const QRegularExpressionMatch match = parts.match(plain);
    if (!match.hasMatch())
        return {};
    const QString first = match.captured(1);
    const int middle = match.captured(3).toInt();
    const QString last = match.captured(4);
    // The year-first branch: the first part has at least two digits and the last at most two, and
    // either the order says year first or the first part is too long for a day. "2024-5-3" takes
    // it under any order.
    if (first.size() >= 2 && last.size() <= 2 && (order == DateOrder::YearFirst || first.size() > 2)) {
        int year = first.toInt();
        // Two- and three-digit years are the Republic of China's (year 1 is 1912).
        if (first.size() <= 3)
            year += 1911;
        // "113/05/03" gives 113 + 1911 = 2024.
        return QDate(year, middle, last.toInt());
    }
    // Anything still not placed cannot be day-month, so "05/03/2024" under YearFirst is invalid.
    if (first.size() > 2 || order == DateOrder::YearFirst)
        return {};
    int year = last.toInt();
    // A two-digit year below 70 is 20xx and the rest 19xx: "3/5/24" is 2024, "3/5/85" is 1985. A
    // three-digit year at the end is refused.
    if (last.size() == 2)
        year += year < 70 ? 2000 : 1900;
    else if (last.size() != 4)
        return {};
    // "05/03/2024" is 5 March under DayMonthYear and 3 May under MonthDayYear.
    const int day = order == DateOrder::DayMonthYear ? first.toInt() : middle;
    const int month = order == DateOrder::DayMonthYear ? middle : first.toInt();
    return QDate(year, month, day);
}

std::optional<std::pair<int, int>> ParseMonthDay(const QString &text)
{
    static const QRegularExpression monthDay(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})$"));
    const QRegularExpressionMatch match = monthDay.match(FoldWidth(text));
    if (!match.hasMatch())
        return std::nullopt;
    const int month = match.captured(1).toInt();
    const int day = match.captured(2).toInt();
    // 2000 is a leap year, so 02/29 passes here and is checked with the real year.
    if (!QDate(2000, month, day).isValid())
        return std::nullopt;
    return std::pair{month, day};
}

QString CentsText(qint64 cents)
{
    const bool negative = cents < 0;
    // The magnitude is taken in unsigned arithmetic, so even the smallest qint64 negates without
    // overflow.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    QString text = QString::number(magnitude / 100);
    if (const quint64 fraction = magnitude % 100; fraction != 0) {
        text += QLatin1Char('.') + QString::number(fraction).rightJustified(2, QLatin1Char('0'));
        // A fraction like 50 prints as "1234.5". A single-digit fraction is padded first, so 5
        // cents is "0.05". Whole amounts get no point: -8000 is "-80".
        if (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    return negative ? QLatin1Char('-') + text : text;
}
