/*
 * Checks the charts that the two summary drawing calls put into the chart space: their categories,
 * amounts, titles, fonts, label and axis formats, and that no message is shown. Each test fills a
 * fresh ChartBook with accounts, revenues and expenses, sets a period and draws. The single
 * summary has four bars (revenue, expense including card, card, and what is left), and the year
 * summary repeats those four bars for each month of the year.
 */
#include "ChartBook.h"

#include "charts/modChart.h"
#include "data/ProgramState.h"

using Amounts = std::vector<double>;

// The four categories in their order: revenue, expense including card, card, and money left.
const QStringList SummaryTexts{QStringLiteral("收入"), QStringLiteral("支出 (含信用卡)"), QStringLiteral("信用卡"),
                               QStringLiteral("剩下的錢")};

TEST_F(ChartBook, SummaryCountsACardChargeAsExpenseOnceAndCanGoNegative)
{
    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    const QString card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("卡"));
    AddRevenue(salary, QStringLiteral("2005/01/10"), QStringLiteral("1000"));
    // Dated in 2004, so it falls outside the 2005 period and is not counted.
    AddRevenue(salary, QStringLiteral("2004/12/31"), QStringLiteral("50000"));   // outside the year
    AddExpense(food, QStringLiteral("2005/02/01"), QStringLiteral("300"));
    // A card charge counts once in expense and once in the card bar.
    AddExpense(food, QStringLiteral("2005/03/01"), QStringLiteral("900"), card);
    SetPeriod(PeriodYear, QStringLiteral("2005"));

    BarChart_RevenueExpenseCreditcard(space);

    ASSERT_EQ(space.ChartCount(), 1);
    const Chart &chart = space.Charts(0);
    EXPECT_EQ(Categories(chart), SummaryTexts);
    // Expense is 300 + 900 = 1200, card is 900, and what is left is 1000 - 1200 = -200.
    EXPECT_EQ(Values(chart), (Amounts{1000, 1200, 900, -200}));
    EXPECT_TRUE(chart.HasTitle);
    EXPECT_EQ(chart.Title.Caption, QStringLiteral("收入/支出/信用卡長條圖"));
    EXPECT_EQ(chart.Title.Font.Size, 10);
    EXPECT_FALSE(chart.HasLegend);
    EXPECT_EQ(chart.Type, chChartTypeColumnStacked);
    EXPECT_EQ(chart.SeriesCollection[0].Name, QStringLiteral("支出"));
    const ChartDataLabels &labels = chart.SeriesCollection[0].DataLabelsCollection.at(0);
    EXPECT_EQ(labels.NumberFormat, QStringLiteral("#,##0"));
    EXPECT_EQ(labels.Separator, QStringLiteral("-"));
    EXPECT_EQ(labels.Font.Name, QStringLiteral("Arial"));
    EXPECT_TRUE(labels.HasValue);
    EXPECT_FALSE(labels.HasCategoryName);
    EXPECT_EQ(labels.Position, chLabelPositionOutsideEnd);
    const ChartAxis *axis = chart.FindAxis(chAxisPositionLeft);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->NumberFormat, QStringLiteral("#,##0"));
    EXPECT_EQ(axis->Font.Name, QStringLiteral("arial"));
    EXPECT_EQ(axis->Font.Size, 9);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartBook, SummaryOfAnEmptyBookIsFourZeroBars)
{
    // With no accounts and no period set, the chart is still drawn, with four zero bars.
    BarChart_RevenueExpenseCreditcard(space);
    ASSERT_EQ(space.ChartCount(), 1);
    EXPECT_EQ(Values(space.Charts(0)), (Amounts{0, 0, 0, 0}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartBook, YearSummaryShowsEveryMonthOfThePeriodsYearOnTheLargestScale)
{
    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    const QString card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("卡"));
    AddRevenue(salary, QStringLiteral("2005/03/31"), QStringLiteral("5678"));
    AddRevenue(salary, QStringLiteral("2005/07/01"), QStringLiteral("1000"));
    AddExpense(food, QStringLiteral("2005/07/15"), QStringLiteral("400"), card);
    AddRevenue(salary, QStringLiteral("2006/03/01"), QStringLiteral("99999"));   // another year
    // A month period of July 2005 still gives all twelve months of 2005.
    SetPeriod(PeriodMonth, QStringLiteral("2005"), QStringLiteral("7"));

    BarChart_YearRevenueExpenseCreditcard(space);

    ASSERT_EQ(space.ChartCount(), 12);
    for (int m = 0; m < 12; ++m) {
        const Chart &chart = space.Charts(m);
        EXPECT_EQ(chart.Title.Caption, QString::number(m + 1) + QStringLiteral("月"));
        EXPECT_EQ(chart.Title.Font.Size, 8);
        EXPECT_EQ(chart.Title.Font.Name, QStringLiteral("Arial"));
        EXPECT_EQ(Categories(chart), SummaryTexts);
        // Every month shares one scale: the largest amount, 5678 in March, rounds up to 6000.
        EXPECT_EQ(chart.ValueAxisMaximum(), 6000) << "month " << m + 1;
        EXPECT_TRUE(chart.FindAxis(chAxisPositionLeft)->NumberFormat.isEmpty());
    }
    EXPECT_EQ(Values(space.Charts(2)), (Amounts{5678, 0, 0, 5678}));
    // July: revenue 1000, a 400 card expense counted as both expense and card, and 1000 - 400 =
    // 600 left.
    EXPECT_EQ(Values(space.Charts(6)), (Amounts{1000, 400, 400, 600}));
    EXPECT_EQ(Values(space.Charts(0)), (Amounts{0, 0, 0, 0}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartBook, YearSummaryWithoutRevenuesRunsToTodaysYear)
{
    // A book without revenues counts today as its last date, so the year
    // shown is today's, not that of the latest expense.
    SetFixedToday(QDate(2005, 1, 27));
    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    AddExpense(food, QStringLiteral("2003/05/01"), QStringLiteral("300"));
    AddExpense(food, QStringLiteral("2005/01/10"), QStringLiteral("70"));

    BarChart_YearRevenueExpenseCreditcard(space);

    ASSERT_EQ(space.ChartCount(), 12);
    // January: the 70 expense and 0 - 70 = -70 left.
    EXPECT_EQ(Values(space.Charts(0)), (Amounts{0, 70, 0, -70}));
    EXPECT_EQ(Values(space.Charts(4)), (Amounts{0, 0, 0, 0}));
}
