#include "dashboard/BudgetFormat.h"

#include <cmath>

QString FormatAmount(double value)
{
    const long long whole = std::llround(value);
    QString digits = QString::number(whole < 0 ? -whole : whole);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

QString FormatRatio(double ratio)
{
    return QString::number(ratio * 100.0, 'f', 2) + QLatin1Char('%');
}

QString BudgetMark(double ratio)
{
    if (ratio < 0.8)
        return QStringLiteral("Good.gif");
    if (ratio < 1.0)
        return QStringLiteral("warning.gif");
    return QStringLiteral("poor.gif");
}

long long NearestWhole(double value)
{
    return std::llrint(value);
}
