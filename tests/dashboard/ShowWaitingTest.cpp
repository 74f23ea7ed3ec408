#include "DashboardFixture.h"

#include "charts/ChartSpace.h"
#include "dashboard/modBusy.h"
#include "ui/main/BrowserPane.h"
#include "ui/main/MainPanes.h"

#include <QWidget>

TEST_F(DashboardTest, ShowWaitingCoversThePaneAndPutsItBack)
{
    enum Pane { List, Browser, Chart };
    for (const Pane before : {List, Browser, Chart}) {
        SCOPED_TRACE(static_cast<int>(before));
        QWidget window;
        QWidget toolBar(&window);
        QWidget tree(&window);
        QWidget list(&window);
        ChartSpace chart(&window);
        BrowserPane browser(&window);
        const MainPanes panes{&window, &toolBar, &tree, &list, &chart, &browser};
        list.setVisible(before == List);
        browser.setVisible(before == Browser);
        chart.setVisible(before == Chart);
        window.show();

        ShowWaiting(panes, true);
        EXPECT_FALSE(toolBar.isEnabled());
        EXPECT_FALSE(tree.isEnabled());
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
        EXPECT_TRUE(browser.isVisible());
        EXPECT_FALSE(list.isVisible());
        EXPECT_FALSE(chart.isVisible());
        EXPECT_TRUE(browser.LocationURL().endsWith(QStringLiteral("/Today/waiting.htm")));
        EXPECT_FALSE(browser.toPlainText().isEmpty());

        ShowWaiting(panes, false);
        EXPECT_TRUE(toolBar.isEnabled());
        EXPECT_TRUE(tree.isEnabled());
        EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(list.isVisible(), before == List);
        EXPECT_EQ(chart.isVisible(), before == Chart);
        EXPECT_EQ(browser.isVisible(), before == Browser);
        // A hidden browser is left blank rather than on the waiting page.
        if (before != Browser) {
            EXPECT_TRUE(browser.toPlainText().isEmpty());
        }
    }
}
