#include "dashboard/modToday.h"

#include "core/ShowError.h"
#include "dashboard/ChartImages.h"
#include "dashboard/PageFile.h"
#include "dashboard/PageLayout.h"
#include "dashboard/PageLines.h"
#include "dashboard/modBusy.h"
#include "data/ProgramState.h"
#include "ui/panes/BrowserPane.h"
#include "ui/panes/MainPanes.h"

#include <QDir>

QString DashboardPagePath(DashboardPage page)
{
    return TodayFolder() + QLatin1Char('/') + PageInfoOf(page).file;
}

bool WriteDashboardPage(DashboardPage page, QString &error)
{
    PageLines lines;
    AddDashboardPage(lines, page);
    const QString path = DashboardPagePath(page);
    if (!WritePageFile(path, lines.Text(), error))
        return false;
    LinkLowerCaseName(path);
    return true;
}

void ShowToday(const MainPanes &panes)
{
    ShowWaiting(panes, true);
    QString firstError;
    const auto keep = [&firstError](bool ok, const QString &error) {
        if (!ok && firstError.isEmpty())
            firstError = error;
    };
    if (!QDir().mkpath(TodayFolder()))
        keep(false, TodayFolder());
    for (const DashboardPage page : AllDashboardPages) {
        QString error;
        if (panes.chartSpace) {
            keep(ExportDashboardChart(*panes.chartSpace, page, ChartImageKind::Revenue, error), error);
            keep(ExportDashboardChart(*panes.chartSpace, page, ChartImageKind::Expense, error), error);
        }
        keep(WriteDashboardPage(page, error), error);
    }
    ShowWaiting(panes, false);

    // One report for the lot: a folder that refuses one file refuses all.
    if (!firstError.isEmpty())
        ShowError(QStringLiteral("ShowToday()"), QStringLiteral("modToday"), AppErrorNumber,
                  QStringLiteral("無法寫入今日資訊檔案！\r\n") + firstError);
    if (panes.browser)
        panes.browser->Navigate(TodayFile.isEmpty() ? DashboardPagePath(DashboardPage::Today) : TodayFile);
}
