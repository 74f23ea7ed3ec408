#pragma once
// Text that comes from the book (an account name) on its way into a page.

#include <QString>

// The one escaping helper of the dashboard pages: "&", "<", ">" and '"'
// become entities, so a name can neither break a tag nor add one.
QString HtmlEscape(const QString &text);
