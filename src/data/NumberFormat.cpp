#include "data/NumberFormat.h"

#include <cfenv>
#include <cmath>

QString FormatAmount(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Rounded as a double, so that no value is too large for the digits.
    const double whole = std::round(value);
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

QString PlainNumber(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

long long NearestWhole(double value)
{
    // llrint follows the rounding mode, which is to-nearest-even unless
    // someone changed it; say so rather than rely on it.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long long whole = std::llrint(value);
    std::fesetround(mode);
    return whole;
}

bool IsAmountInRange(double value)
{
    // 2^63 cents; every double below it converts to 64-bit cents exactly enough.
    return std::fabs(value) * 100.0 < 9223372036854775808.0;
}
