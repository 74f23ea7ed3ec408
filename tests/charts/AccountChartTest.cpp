/*
 * Checks the per-account bar charts of the expense, revenue and credit card catalogs, both over a
 * period and as twelve monthly charts. One case table pairs each catalog with its two drawing
 * functions and the title, series name, label separator and month-title flag they must produce.
 * Each test therefore runs the same steps for all three catalogs. Fill puts three accounts and
 * three amounts into the book; each test then sets the period, draws into the fixture's space and
 * reads back categories and values.
 */
#include "ChartBook.h"

#include "charts/modChart.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"

using Amounts = std::vector<double>;

namespace {

// periodChart draws one chart over the set period, and yearChart draws twelve monthly charts;
// monthTitles says whether those monthly charts carry titles.
struct AccountChartCase {
    const char *catalog;
    void (*periodChart)(ChartSpace &);
    void (*yearChart)(ChartSpace &);
    const char *title;
    const char *series;
    const char *separator;
    bool monthTitles;
};

// The expense charts separate labels with a bare "-" where the other two use " - ", and only the
// card's monthly charts go untitled.
const AccountChartCase AccountCharts[] = {
    {"Expense", BarChart_Expense, BarChart_YearExpense, "支出長條圖", "支出", "-", true},
    {"Revenue", BarChart_Revenue, BarChart_YearRevenue, "收入長條圖", "收入", " - ", true},
    {"Creditcard", BarChart_Creditcard, BarChart_YearCreditcard, "信用卡長條圖", "信用卡", " - ", false},
};

} // namespace

class AccountChartTest : public ChartBook
{
protected:
    // Three accounts of the catalog, named against their ID order; the
    // second has no transaction. Amounts: 100 + 20 on the first (one of them
    // outside 2005), 3000 on the third; the card chart sees the same sums
    // as charges of expenses to its cards.
    void Fill(const QString &catalog)
    {
        // Card charges need an expense account; any ID will do.
        const QString expenseAccount = QStringLiteral("999");
        const QString first = AddAccount(catalog, QStringLiteral("乙"));
        AddAccount(catalog, QStringLiteral("甲"));
        const QString third = AddAccount(catalog, QStringLiteral("丙"));
        // For a card, the amount is booked as an expense on the fixed expense account charged to
        // the card, so the card's sum comes from expense rows.
        const auto add = [&](const QString &account, const QString &day, const QString &amount) {
            if (catalog == QLatin1String("Revenue"))
                AddRevenue(account, day, amount);
            else if (catalog == QLatin1String("Expense"))
                AddExpense(account, day, amount);
            else
                AddExpense(expenseAccount, day, amount, account);
        };
        add(first, QStringLiteral("2005/02/03"), QStringLiteral("100"));
        add(first, QStringLiteral("2004/12/31"), QStringLiteral("20"));
        add(third, QStringLiteral("2005/02/28"), QStringLiteral("3000"));
    }
};

TEST_F(AccountChartTest, OneBarPerAccountInIdOrderOverThePeriod)
{
    for (const AccountChartCase &c : AccountCharts) {
        SCOPED_TRACE(c.catalog);
        // Each case makes and opens its own book before filling it.
        MakeAndOpenBook(QString::fromLatin1(c.catalog));
        Fill(QString::fromLatin1(c.catalog));
        SetPeriod(PeriodYear, QStringLiteral("2005"));

        c.periodChart(space);

        ASSERT_EQ(space.ChartCount(), 1);
        const Chart &chart = space.Charts(0);
        EXPECT_EQ(chart.Title.Caption, QString::fromUtf8(c.title));
        EXPECT_EQ(chart.SeriesCollection[0].Name, QString::fromUtf8(c.series));
        EXPECT_EQ(chart.SeriesCollection[0].DataLabelsCollection.at(0).Separator, QString::fromLatin1(c.separator));
        EXPECT_EQ(chart.FindAxis(chAxisPositionLeft)->Font.Name, QStringLiteral("Arial"));
        EXPECT_EQ(Categories(chart), (QStringList{QStringLiteral("乙"), QStringLiteral("甲"), QStringLiteral("丙")}));
        // The 20 dated 2004/12/31 falls outside 2005, so the first account shows 100 and not 120;
        // the account without rows still gets a bar, at 0.
        EXPECT_EQ(Values(chart), (Amounts{100, 0, 3000}));
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(AccountChartTest, TwelveMonthChartsTakeTheYearOfThePeriodsLastDay)
{
    for (const AccountChartCase &c : AccountCharts) {
        SCOPED_TRACE(c.catalog);
        MakeAndOpenBook(QString::fromLatin1(c.catalog));
        Fill(QString::fromLatin1(c.catalog));
        // The range ends on 2005/02/28, so the months are those of 2005. Chart 1 is February 2005,
        // holding 100 and 3000. Chart 11 is December 2005 and stays empty, even though December
        // 2004 lies inside the range.
        SetPeriod(PeriodRange, QStringLiteral("2004/11/01"), QStringLiteral("2005/02/28"));

        c.yearChart(space);

        ASSERT_EQ(space.ChartCount(), 12);
        EXPECT_EQ(Values(space.Charts(1)), (Amounts{100, 0, 3000}));
        EXPECT_EQ(Values(space.Charts(11)), (Amounts{0, 0, 0}));   // December 2004 is not shown
        for (int m = 0; m < 12; ++m) {
            const Chart &chart = space.Charts(m);
            EXPECT_EQ(chart.HasTitle, c.monthTitles);
            EXPECT_EQ(chart.Title.Caption, c.monthTitles ? QString::number(m + 1) + QStringLiteral("月") : QString());
            // Only February has data, yet every month's axis reaches 3000, so the maximum is
            // shared across the year rather than taken per month.
            EXPECT_EQ(chart.ValueAxisMaximum(), 3000);
            EXPECT_EQ(chart.SeriesCollection[0].DataLabelsCollection.at(0).Separator,
                      QString::fromLatin1(c.separator));
        }
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// Runs on the fixture's freshly opened book with no accounts added: both charts are still drawn
// with titles and carry no categories.
TEST_F(ChartBook, ACatalogWithoutAccountsDrawsTitledEmptyCharts)
{
    BarChart_Revenue(space);
    ASSERT_EQ(space.ChartCount(), 1);
    EXPECT_EQ(space.Charts(0).Title.Caption, QStringLiteral("收入長條圖"));
    EXPECT_TRUE(space.Charts(0).Categories.isEmpty());
    EXPECT_TRUE(space.Charts(0).SeriesCollection[0].Values.isEmpty());

    BarChart_YearRevenue(space);
    ASSERT_EQ(space.ChartCount(), 12);
    EXPECT_TRUE(space.Charts(11).Categories.isEmpty());
}
