/*
 * Draws the daily revenue/expense line chart from a book set up through the ChartBook helpers and
 * checks its categories, values and look. Draw wires MainPanes to the fixture's tree widget and
 * chart space, then calls LineChart_RevenueExpenseCreditcard. It requires the tree to be enabled
 * again afterwards and exactly one chart in the space. The tests cover each period mode on an
 * empty book, same-day sums that include card charges, and a range stored backwards.
 */
#include "ChartBook.h"

#include "charts/modChart.h"
#include "data/ProgramState.h"
#include "ui/panes/MainPanes.h"

#include <QWidget>

class LineChartTest : public ChartBook
{
protected:
    const Chart &Draw()
    {
        // panes is local, but the widgets it points to are fixture members and outlive the call.
        MainPanes panes;
        panes.treeView = &tree;
        panes.chartSpace = &space;
        LineChart_RevenueExpenseCreditcard(panes);
        EXPECT_TRUE(tree.isEnabled());   // the waiting state was lifted
        EXPECT_EQ(space.ChartCount(), 1);
        return space.Charts(0);
    }

    QWidget tree;
};

TEST_F(LineChartTest, OnePointPerDayOfThePeriod)
{
    // With an empty book, PeriodAll spans the fixed day alone, hence the single point on
    // 2005/01/27.
    SetFixedToday(QDate(2005, 1, 27));
    const struct {
        long mode;
        const char *first;
        const char *second;
        int days;
        const char *firstDay;
        const char *lastDay;
    } cases[] = {
        {PeriodDay, "2005/01/27", "", 1, "2005/01/27", "2005/01/27"},
        {PeriodMonth, "2005", "2", 28, "2005/02/01", "2005/02/28"},
        {PeriodRange, "2004/12/30", "2005/01/02", 4, "2004/12/30", "2005/01/02"},
        {PeriodAll, "", "", 1, "2005/01/27", "2005/01/27"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        SetPeriod(c.mode, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
        const Chart &chart = Draw();
        const QStringList days = Categories(chart);
        // A failed ASSERT ends the case here, so front() and back() are never reached on an empty
        // list.
        ASSERT_EQ(days.size(), c.days);
        EXPECT_EQ(days.front(), QString::fromLatin1(c.firstDay));
        EXPECT_EQ(days.back(), QString::fromLatin1(c.lastDay));
        // No rows exist, so every day of both series is zero.
        EXPECT_EQ(Values(chart, 0), std::vector<double>(static_cast<size_t>(c.days), 0));
        EXPECT_EQ(Values(chart, 1), std::vector<double>(static_cast<size_t>(c.days), 0));
    }
}

TEST_F(LineChartTest, DailyTotalsIncludeCardChargesWithColouredLabels)
{
    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    const QString card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("卡"));
    // Two revenues on one day add up to 1234 on that day.
    AddRevenue(salary, QStringLiteral("2004/12/30"), QStringLiteral("1000"));
    AddRevenue(salary, QStringLiteral("2004/12/30"), QStringLiteral("234"));
    // Expenses charged to the card still count on the expense line: 40 + 2 = 42.
    AddExpense(food, QStringLiteral("2005/01/01"), QStringLiteral("40"), card);
    AddExpense(food, QStringLiteral("2005/01/01"), QStringLiteral("2"), card);
    SetPeriod(PeriodAll);

    const Chart &chart = Draw();

    // 2004/12/31 has no rows but still gets a category, with zero in both series.
    EXPECT_EQ(Categories(chart), (QStringList{QStringLiteral("2004/12/30"), QStringLiteral("2004/12/31"),
                                              QStringLiteral("2005/01/01")}));
    EXPECT_EQ(Values(chart, 0), (std::vector<double>{1234, 0, 0}));
    EXPECT_EQ(Values(chart, 1), (std::vector<double>{0, 0, 42}));
    EXPECT_EQ(chart.Type, chChartTypeLineMarkers);
    EXPECT_EQ(chart.Title.Caption, QStringLiteral("收入/支出曲線圖"));
    EXPECT_EQ(chart.SeriesCollection[0].Name, QStringLiteral("收入"));
    EXPECT_EQ(chart.SeriesCollection[1].Name, QStringLiteral("支出"));
    EXPECT_EQ(chart.SeriesCollection[0].DataLabelsCollection.at(0).Font.Color, QStringLiteral("blue"));
    EXPECT_EQ(chart.SeriesCollection[1].DataLabelsCollection.at(0).Font.Color, QStringLiteral("purple"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LineChartTest, ARangeStoredBackwardsDrawsNoPoint)
{
    // The first date lies after the second.
    SetPeriod(PeriodRange, QStringLiteral("2005/02/01"), QStringLiteral("2005/01/01"));
    const Chart &chart = Draw();
    EXPECT_TRUE(chart.Categories.isEmpty());
    // With no days, both series still exist, only empty.
    EXPECT_EQ(chart.SeriesCollection.size(), 2u);
}
