/*
 * Checks the pie charts drawn into the fixture's chart space from a ChartBook book. Slices come
 * from account names, so two accounts with the same name merge into one slice. A row whose account
 * does not exist keeps a slice with a null name, and rows outside the period are left out. The
 * three pie kinds differ in title, series name, which rows they total and where their percentage
 * labels sit. A pie with no rows leaves the space without any chart.
 */
#include "ChartBook.h"

#include "charts/modChart.h"
#include "data/ProgramState.h"

#include <map>

TEST_F(ChartBook, PieMergesSameNamesAndKeepsTransactionsWithoutAccount)
{
    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    const QString food2 = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    const QString rent = AddAccount(QStringLiteral("Expense"), QStringLiteral("房租"));
    AddExpense(food, QStringLiteral("2005/01/02"), QStringLiteral("100"));
    AddExpense(food2, QStringLiteral("2005/01/03"), QStringLiteral("50"));
    AddExpense(rent, QStringLiteral("2005/01/04"), QStringLiteral("600"));
    // Account "999" was never added, so this row has no account name.
    AddExpense(QStringLiteral("999"), QStringLiteral("2005/01/05"), QStringLiteral("7"));
    AddExpense(rent, QStringLiteral("2006/01/04"), QStringLiteral("5000"));   // outside the period
    SetPeriod(PeriodYear, QStringLiteral("2005"));

    PieChart_Expense(space);

    ASSERT_EQ(space.ChartCount(), 1);
    const Chart &chart = space.Charts(0);
    const QStringList names = Categories(chart);
    const std::vector<double> totals = Values(chart);
    std::map<QString, double> slices;
    for (int i = 0; i < names.size(); ++i)
        slices[names[i]] = totals.at(static_cast<size_t>(i));
    EXPECT_EQ(names.size(), 3);
    // The two same-named accounts give 100 + 50 = 150; the nameless row keeps its 7.
    EXPECT_EQ(slices, (std::map<QString, double>{{QStringLiteral("餐費"), 150}, {QStringLiteral("房租"), 600}, {QString(), 7}}));
    EXPECT_EQ(names.count(QString()), 1);
    // The nameless slice's category is a null variant, not just an empty text.
    EXPECT_TRUE(chart.Categories.at(names.indexOf(QString())).isNull());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartBook, PiesDifferInTitleSeriesAndLabelPlace)
{
    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    const QString card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("卡"));
    AddRevenue(salary, QStringLiteral("2005/01/02"), QStringLiteral("100"));
    AddExpense(food, QStringLiteral("2005/01/02"), QStringLiteral("40"), card);
    // This 60 is not charged to the card, so the card pie totals 40 while the expense pie totals
    // 100.
    AddExpense(food, QStringLiteral("2005/01/02"), QStringLiteral("60"));
    const struct {
        void (*draw)(ChartSpace &);
        const char *title;
        const char *series;
        const char *slice;
        double total;
        int position;
    } cases[] = {
        {PieChart_Expense, "支出圓餅圖", "支出", "餐費", 100, chLabelPositionCenter},
        {PieChart_Revenue, "收入圓餅圖", "收入", "薪水", 100, chLabelPositionAutomatic},
        {PieChart_Creditcard, "信用卡支出圓餅圖", "信用卡", "卡", 40, chLabelPositionCenter},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        c.draw(space);
        ASSERT_EQ(space.ChartCount(), 1);
        const Chart &chart = space.Charts(0);
        EXPECT_EQ(chart.Type, chChartTypePie);
        EXPECT_TRUE(chart.HasLegend);
        EXPECT_EQ(chart.Title.Caption, QString::fromUtf8(c.title));
        EXPECT_EQ(chart.SeriesCollection[0].Name, QString::fromUtf8(c.series));
        EXPECT_EQ(Categories(chart), QStringList{QString::fromUtf8(c.slice)});
        EXPECT_EQ(Values(chart), std::vector<double>{c.total});
        const ChartDataLabels &labels = chart.SeriesCollection[0].DataLabelsCollection.at(0);
        EXPECT_TRUE(labels.HasPercentage);
        EXPECT_FALSE(labels.HasValue);
        EXPECT_EQ(labels.NumberFormat, QStringLiteral("0"));
        EXPECT_EQ(labels.Position, c.position);
    }
}

TEST_F(ChartBook, PieWithoutTransactionsLeavesThePaneEmpty)
{
    // A bar chart is drawn first, so the check below shows the pie clears what was there rather
    // than finding an already empty space.
    BarChart_Expense(space);
    ASSERT_EQ(space.ChartCount(), 1);
    PieChart_Revenue(space);
    EXPECT_EQ(space.ChartCount(), 0);
}
