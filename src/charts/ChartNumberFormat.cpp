#include "charts/ChartNumberFormat.h"

#include "data/NumberFormat.h"

#include <cmath>

QString FormatChartNumber(double value, const QString &format)
{
    if (format == QLatin1String("#,##0"))
        return FormatAmount(value);
    const double whole = std::round(value);
    if (format == QLatin1String("0"))
        return QString::number(whole == 0 ? 0.0 : whole, 'f', 0);
    return QString::number(value, 'g', 15);
}
