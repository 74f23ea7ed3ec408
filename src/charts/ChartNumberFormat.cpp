#include "charts/ChartNumberFormat.h"

#include <cmath>

QString FormatChartNumber(double value, const QString &format)
{
    const double whole = std::round(value);
    if (format == QLatin1String("#,##0")) {
        QString text = QString::number(std::abs(whole), 'f', 0);
        for (int i = static_cast<int>(text.size()) - 3; i > 0; i -= 3)
            text.insert(i, QLatin1Char(','));
        return whole < 0 ? QLatin1Char('-') + text : text;
    }
    if (format == QLatin1String("0"))
        return QString::number(whole == 0 ? 0.0 : whole, 'f', 0);
    return QString::number(value, 'g', 15);
}
