/*
 * Doubles every single quote, so it's becomes it''s.
 */
#include "data/SqlText.h"

QString SqlText(const QString &value)
{
    QString escaped = value;
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}
