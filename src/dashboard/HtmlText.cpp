/*
 * Builds the escaped copy one character at a time: for example, A&B<1> becomes A&amp;B&lt;1&gt;,
 * while a single quote passes through unchanged.
 */
#include "dashboard/HtmlText.h"

QString HtmlEscape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': escaped += QStringLiteral("&amp;"); break;
        case '<': escaped += QStringLiteral("&lt;"); break;
        case '>': escaped += QStringLiteral("&gt;"); break;
        case '"': escaped += QStringLiteral("&quot;"); break;
        default: escaped += c; break;
        }
    }
    return escaped;
}
