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
// waits until the user closes it. Inside a ReportScope only the first report
// of the operation is shown.
void ShowError(const QString &procedure, const QString &module,
               const QString &number, const QString &description);

// One user operation (a tree click, a command, a dashboard generation): a
// failure inside it is reported once, however many statements it makes fail,
// since later failures follow from the first. A scope opened inside another
// one joins it. A modal window opened inside runs its own event loop, where
// each click is an operation of its own, so reports from there are shown as
// outside any scope.
class ReportScope
{
public:
    ReportScope();
    ~ReportScope();
    ReportScope(const ReportScope &) = delete;
    ReportScope &operator=(const ReportScope &) = delete;

private:
    friend void ShowError(const QString &, const QString &, const QString &, const QString &);
    // True when a report made now is to be shown; marks the operation reported.
    static bool takeReport();

    ReportScope *outer_;
    ReportScope *owner_;
    int loopLevel_;
    bool reported_ = false;
};
