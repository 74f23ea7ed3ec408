#pragma once
// Number texts of chart labels, written the way the formats ask for them.

#include <QString>

// "#,##0": rounded to whole units with thousands separators (-1,234);
// "0": rounded to whole units; anything else: the shortest plain text.
QString FormatChartNumber(double value, const QString &format);
