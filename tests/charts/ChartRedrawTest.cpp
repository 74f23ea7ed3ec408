/*
 * Checks when the chart space turns its chart models into views. A hidden space drops old views at
 * once but builds new ones only when shown; a visible space keeps old views until the event loop
 * runs. The second test draws the revenue and expense line chart twice into a visible pane. It
 * checks that the pane ends with a single DayLineChart, no ordinary chart views and an enabled
 * tree.
 */
#include "ChartBook.h"

#include "charts/ChartSpace.h"
#include "charts/DayLineChart.h"
#include "charts/modChart.h"
#include "data/ProgramState.h"
#include "ui/panes/MainPanes.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QWidget>

namespace {

void AddTitled(ChartSpace &space, const QString &caption)
{
    Chart &chart = space.AddChart();
    chart.HasTitle = true;
    chart.Title.Caption = caption;
}

// Two rounds are run because laying out new views can post further layout requests; each round
// flushes those before the other pending events.
void Settle()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

} // namespace

TEST(ChartRedrawTest, AHiddenPaneDrawsWhatItHoldsWhenShownAndNothingBefore)
{
    ChartSpace space;
    space.resize(800, 600);
    space.show();
    AddTitled(space, QStringLiteral("old"));
    space.Render();
    ASSERT_EQ(space.findChildren<QChartView *>().size(), 1);

    // Redrawn behind the waiting page: the old chart goes at once, and
    // nothing is laid out until the pane shows again.
    space.hide();
    space.Clear();
    for (int m = 1; m <= 12; ++m)
        AddTitled(space, QString::number(m) + QStringLiteral("月"));
    QCoreApplication::processEvents();
    // The space holds twelve chart models but builds no view for them while it is hidden.
    EXPECT_TRUE(space.findChildren<QChartView *>().isEmpty());
    EXPECT_EQ(space.ChartCount(), 12);

    space.show();
    Settle();
    const QList<QChartView *> views = space.findChildren<QChartView *>();
    ASSERT_EQ(views.size(), 12);
    QStringList names;
    for (const QChartView *view : views)
        names << view->accessibleName();
    EXPECT_TRUE(names.contains(QStringLiteral("12月")));

    // A pane shown all along keeps its charts until the new ones are drawn.
    space.Clear();
    // Right after Clear the visible pane still shows the twelve old views; they go only once
    // events run.
    EXPECT_EQ(space.findChildren<QChartView *>().size(), 12);
    QCoreApplication::processEvents();
    EXPECT_TRUE(space.findChildren<QChartView *>().isEmpty());
}

// A plain widget is given to MainPanes as the tree view so the test can check that it is enabled
// again after drawing.
class LineRedrawTest : public ChartBook
{
protected:
    QWidget tree;
};

TEST_F(LineRedrawTest, TheLineChartRedrawnOverItselfEndsWithOneChart)
{
    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
    AddRevenue(salary, QStringLiteral("1995/01/05"), QStringLiteral("1000"));
    AddRevenue(salary, QStringLiteral("2004/12/30"), QStringLiteral("234"));
    SetPeriod(PeriodAll);
    MainPanes panes;
    panes.treeView = &tree;
    panes.chartSpace = &space;
    space.resize(1000, 650);
    space.show();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        LineChart_RevenueExpenseCreditcard(panes);
        Settle();
        // Each round must leave the tree enabled and the pane visible, including the redraw over
        // an existing line chart.
        EXPECT_TRUE(tree.isEnabled());
        EXPECT_TRUE(space.isVisible());
        const QList<DayLineChart *> views = space.findChildren<DayLineChart *>();
        ASSERT_EQ(views.size(), 1);
        EXPECT_TRUE(space.findChildren<QChartView *>().isEmpty());
        EXPECT_EQ(views.front()->Layout().lines.size(), 2u);
    }
    EXPECT_TRUE(messages.shown.empty());
}
