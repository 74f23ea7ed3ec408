#pragma once
// Values the user typed go between single quotes in the statements; a quote
// inside such a value is doubled so the value can never end the quoted text
// early and change what the statement does.

#include <QString>

QString SqlText(const QString &value);
