#pragma once
// The one error reporter.

#include <QString>

// Number text of application-level failures (a statement not run, a file
// missing), as opposed to the store's or the system's own numbers.
inline const QString AppErrorNumber = QStringLiteral("-2147220503");

// The text ShowError puts in its box.
QString ErrorMessageText(const QString &procedure, const QString &module,
                         const QString &number, const QString &description);

// Reports a failure in a critical box titled with the application title and
// waits until the user closes it.
void ShowError(const QString &procedure, const QString &module,
               const QString &number, const QString &description);
