/*
 * Collects the page's lines with blank-space indents and joins them with CR LF for the file.
 */
#include "dashboard/PageLines.h"

void PageLines::Add(int indent, const QString &text)
{
    lines_ << QString(indent, QLatin1Char(' ')) + text;
}

QString PageLines::Text() const
{
    QString text;
    for (const QString &line : lines_)
        text += line + QStringLiteral("\r\n");
    return text;
}
