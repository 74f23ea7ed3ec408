/*
 * Drives ShowWaiting over a LoosePanes window. Turning it on disables the tool bar and tree, sets
 * the wait cursor and shows the browser on the installed waiting page. Turning it off undoes those
 * and shows again whichever right pane was visible before.
 */
#include "DashboardFixture.h"

#include "charts/ChartSpace.h"
#include "dashboard/modBusy.h"
#include "ui/panes/BrowserPane.h"
#include "ui/panes/MainPanes.h"

#include <QWidget>

TEST_F(DashboardTest, ShowWaitingCoversThePaneAndPutsItBack)
{
    LoosePanes loose;
    // Each of the three right panes in turn is the one visible before waiting starts.
    for (QWidget *before : {&loose.list, static_cast<QWidget *>(&loose.chart), static_cast<QWidget *>(&loose.browser)}) {
        SCOPED_TRACE(before->metaObject()->className());
        loose.ShowOnly(before);
        // isVisible is true only while the window itself is shown, so the window is shown before
        // the checks.
        loose.window.show();

        ShowWaiting(loose.Panes(), true);
        EXPECT_FALSE(loose.toolBar.isEnabled());
        EXPECT_FALSE(loose.tree.isEnabled());
        EXPECT_EQ(loose.window.cursor().shape(), Qt::WaitCursor);
        EXPECT_TRUE(loose.browser.isVisible());
        EXPECT_FALSE(loose.list.isVisible());
        EXPECT_FALSE(loose.chart.isVisible());
        EXPECT_TRUE(loose.browser.LocationURL().endsWith(QStringLiteral("/Today/waiting.htm")));
        EXPECT_FALSE(loose.browser.toPlainText().isEmpty());

        ShowWaiting(loose.Panes(), false);
        EXPECT_TRUE(loose.toolBar.isEnabled());
        EXPECT_TRUE(loose.tree.isEnabled());
        EXPECT_EQ(loose.window.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(loose.list.isVisible(), before == &loose.list);
        EXPECT_EQ(loose.chart.isVisible(), before == &loose.chart);
        EXPECT_EQ(loose.browser.isVisible(), before == &loose.browser);
        // A hidden browser is left blank rather than on the waiting page.
        if (before != &loose.browser) {
            EXPECT_TRUE(loose.browser.toPlainText().isEmpty());
            EXPECT_EQ(loose.browser.LocationURL(), QStringLiteral("about:blank"));
        }
    }
}

TEST_F(DashboardTest, ShowWaitingJudgesPanesWhileTheWindowIsHidden)
{
    // While the book is changed the main window is hidden; the pane it will
    // show again is still the one to put back.
    LoosePanes loose;
    loose.ShowOnly(&loose.browser);
    ShowWaiting(loose.Panes(), true);
    ShowWaiting(loose.Panes(), false);
    // isHidden reads each pane's own flag, so it still tells the panes apart while the never-shown
    // window makes isVisible false for all of them.
    EXPECT_FALSE(loose.browser.isHidden());
    EXPECT_TRUE(loose.list.isHidden());
    EXPECT_TRUE(loose.chart.isHidden());
}
