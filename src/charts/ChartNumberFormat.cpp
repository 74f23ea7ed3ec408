#include "charts/ChartNumberFormat.h"

#include "data/NumberFormat.h"

#include <cmath>

namespace {

// Whole units with separators for any size: beyond what a 64-bit integer
// holds the digits come from the double itself.
QString GroupedWhole(double value)
{
    if (std::abs(value) < 9e15)
        return FormatAmount(value);
    if (!std::isfinite(value))
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    QString digits = QString::number(std::abs(std::round(value)), 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

QString FormatChartNumber(double value, const QString &format)
{
    if (format == QLatin1String("#,##0"))
        return GroupedWhole(value);
    const double whole = std::round(value);
    if (format == QLatin1String("0"))
        return QString::number(whole == 0 ? 0.0 : whole, 'f', 0);
    return QString::number(value, 'g', 15);
}
