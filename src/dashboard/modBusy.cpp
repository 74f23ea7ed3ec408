#include "dashboard/modBusy.h"

#include "core/ProgramFolder.h"
#include "charts/ChartSpace.h"
#include "ui/panes/BrowserPane.h"
#include "ui/panes/MainPanes.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

enum PaneKind { ListPane = 0, BrowserPaneKind = 1, ChartPane = 2 };

// Which pane was showing when the waiting page went up. It survives between
// pairs: with no pane visible the last value stands.
int PaneBeforeWaiting = ListPane;

// A pane's own shown state, not whether it is on screen: the main window
// may itself be hidden (while the book is changed) and its panes still count.
bool visible(const QWidget *w)
{
    return w && !w->isHidden();
}

void setShown(QWidget *w, bool shown)
{
    if (w)
        w->setVisible(shown);
}

void setEnabled(QWidget *w, bool enabled)
{
    if (w)
        w->setEnabled(enabled);
}

void hideBrowser(const MainPanes &panes)
{
    setShown(panes.browser, false);
    if (panes.browser)
        panes.browser->Navigate(QStringLiteral("about:blank"));
}

} // namespace

void ShowWaiting(const MainPanes &panes, bool show)
{
    if (show) {
        if (panes.window)
            panes.window->setCursor(Qt::WaitCursor);
        setEnabled(panes.toolBar, false);
        setEnabled(panes.treeView, false);
        if (visible(panes.listView)) {
            PaneBeforeWaiting = ListPane;
            setShown(panes.listView, false);
        } else if (visible(panes.browser)) {
            PaneBeforeWaiting = BrowserPaneKind;
        } else if (visible(panes.chartSpace)) {
            PaneBeforeWaiting = ChartPane;
            setShown(panes.chartSpace, false);
        }
        setShown(panes.browser, true);
        if (panes.browser)
            panes.browser->Navigate(ProgramFolder() + QStringLiteral("/Today/waiting.htm"));
        // The work that follows holds the one thread: let the panes lay
        // themselves out and paint the waiting page now, without taking any
        // input the disabled controls would otherwise have refused.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }

    switch (PaneBeforeWaiting) {
    case ListPane:
        setShown(panes.listView, true);
        hideBrowser(panes);
        break;
    case ChartPane:
        setShown(panes.chartSpace, true);
        hideBrowser(panes);
        break;
    case BrowserPaneKind:
        setShown(panes.browser, true);
        break;
    default:
        break;
    }
    if (panes.window)
        panes.window->unsetCursor();
    setEnabled(panes.toolBar, true);
    setEnabled(panes.treeView, true);
}
