/*
 * Builds the text of the error box and shows it, unless a ReportScope says the current operation
 * has already shown a report. Scopes form a stack through innermostScope, each remembering the
 * scope open before it and the event-loop level it was made at. A scope made at the same level as
 * the one around it hands its reported flag to that scope's owner, so ShowError, through
 * takeReport, lets only the operation's first failure through.
 */
#include "core/ShowError.h"

#include "core/MessageBox.h"

#include <QThread>

namespace {

// The most recently opened scope that is still alive; null outside every scope.
ReportScope *innermostScope = nullptr;

// A modal window's event loop raises this level by one while it runs.
int currentLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

QString ErrorMessageText(const QString &procedure, const QString &module,
                         const QString &number, const QString &description)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = QStringLiteral("錯誤函數：") + procedure + lineBreak + lineBreak
        + QStringLiteral("錯誤來源：") + module + lineBreak + lineBreak
        + QStringLiteral("錯誤代碼：") + number + lineBreak + lineBreak
        + QStringLiteral("錯誤描述：") + description;
    // 339 is the number the chart component's absence was reported under.
    if (number == QLatin1String("339"))
        text += lineBreak + lineBreak
            + QStringLiteral("請至 Lumbrix 官方網站下載區下載「Microsoft Office XP Web 元件」安裝後即可解決此問題！！");
    return text;
}

void ShowError(const QString &procedure, const QString &module,
               const QString &number, const QString &description)
{
    if (!ReportScope::takeReport())
        return;
    ShowMessage(ErrorMessageText(procedure, module, number, description), {}, MsgIcon::Critical);
}

ReportScope::ReportScope()
    : outer_(innermostScope), owner_(this), loopLevel_(currentLoopLevel())
{
    // Joins only at the same loop level, so a scope opened inside a modal window's loop stays its
    // own owner.
    if (outer_ && outer_->loopLevel_ == loopLevel_)
        owner_ = outer_->owner_;
    innermostScope = this;
}

ReportScope::~ReportScope()
{
    // Restores the stack on the assumption that scopes end in reverse order of creation, as local
    // objects do.
    innermostScope = outer_;
}

bool ReportScope::takeReport()
{
    ReportScope *scope = innermostScope;
    // Outside any scope, or in a modal window's loop above the innermost scope, every report is
    // shown.
    if (!scope || scope->loopLevel_ != currentLoopLevel())
        return true;
    // The flag is read and set on the owner, so all scopes joined to it share one report.
    if (scope->owner_->reported_)
        return false;
    scope->owner_->reported_ = true;
    return true;
}
