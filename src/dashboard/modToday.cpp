/*
 * Builds and shows the dashboard between the two ShowWaiting calls. For each page it exports the
 * two chart images and writes the HTML page into the Today folder. Every failure is gathered into
 * one error report, and then the browser navigates.
 */
#include "dashboard/modToday.h"

#include "core/ProgramFolder.h"
#include "core/ShowError.h"
#include "dashboard/ChartImages.h"
#include "dashboard/PageFile.h"
#include "dashboard/PageLayout.h"
#include "dashboard/PageLines.h"
#include "dashboard/modBusy.h"
#include "data/ProgramState.h"
#include "ui/panes/BrowserPane.h"
#include "ui/panes/MainPanes.h"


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
    const ReportScope generation;
    ShowWaiting(panes, true);
    QStringList errors;
    // Collects the error text of each failed write; the same error string is reused within a page,
    // but only the text of a failed call is kept.
    const auto keep = [&errors](bool ok, const QString &error) {
        if (!ok)
            errors << error;
    };
    if (!MakePrivateFolder(TodayFolder()))
        keep(false, TodayFolder());
    for (const DashboardPage page : AllDashboardPages) {
        QString error;
        // Without a chart space the images are not regenerated, and the pages still reference
        // whatever image files are already there.
        if (panes.chartSpace) {
            keep(ExportDashboardChart(*panes.chartSpace, page, ChartImageKind::Revenue, error), error);
            keep(ExportDashboardChart(*panes.chartSpace, page, ChartImageKind::Expense, error), error);
        }
        keep(WriteDashboardPage(page, error), error);
    }
    ShowWaiting(panes, false);

    // One report for the lot, naming every file that kept its old content.
    if (!errors.isEmpty())
        ShowError(QStringLiteral("ShowToday()"), QStringLiteral("modToday"), AppErrorNumber,
                  QStringLiteral("無法寫入今日資訊檔案！\r\n") + errors.join(QStringLiteral("\r\n")));
    if (panes.browser)
        panes.browser->Navigate(TodayFile.isEmpty() ? DashboardPagePath(DashboardPage::Today) : TodayFile);
}
