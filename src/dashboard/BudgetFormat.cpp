/*
 * Writes a booked-to-budget ratio as percent text and picks its mark image from fixed ratio
 * thresholds.
 */
#include "dashboard/BudgetFormat.h"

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
