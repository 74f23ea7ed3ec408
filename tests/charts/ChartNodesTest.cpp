/*
 * Checks the mapping from tree node keys to chart drawings, and how chart procedures behave when
 * their statements fail. The first test puts revenue, expense and card data in the book and draws
 * each known key into one space, checking the chart count and the first title. Unknown keys must
 * return false and leave the space as it was. The second test closes the connection so every
 * statement fails, then picks out the chart module's own reports by module name.
 */
#include "ChartBook.h"

#include "charts/modChart.h"
#include "data/modSQL.h"
#include "ui/panes/MainPanes.h"

TEST_F(ChartBook, EachChartNodeDrawsItsChart)
{
    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
    AddRevenue(salary, QStringLiteral("2005/01/02"), QStringLiteral("100"));
    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    const QString card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("卡"));
    // The expense is charged to the card account so the card charts have data to draw.
    AddExpense(food, QStringLiteral("2005/01/02"), QStringLiteral("100"), card);
    MainPanes panes;
    panes.chartSpace = &space;
    // The pie chart for revenue against expense yields no charts here, and the card's monthly
    // charts carry no title, as in AccountChartTest.
    const struct {
        const char *key;
        int charts;
        const char *title;   // of the first chart
    } cases[] = {
        {"RevenueExpenseBarChart", 1, "收入/支出/信用卡長條圖"},
        {"YearRevenueExpenseBarChart", 12, "1月"},
        {"RevenueExpensePieChart", 0, ""},
        {"ExpenseBarChart", 1, "支出長條圖"},
        {"RevenueBarChart", 1, "收入長條圖"},
        {"CreditcardBarChart", 1, "信用卡長條圖"},
        {"YearExpenseBarChart", 12, "1月"},
        {"YearRevenueBarChart", 12, "1月"},
        {"YearCreditcardBarChart", 12, ""},
        {"ExpensePieChart", 1, "支出圓餅圖"},
        {"RevenuePieChart", 1, "收入圓餅圖"},
        {"CreditcardPieChart", 1, "信用卡支出圓餅圖"},
        {"RevenueExpenseLineChart", 1, "收入/支出曲線圖"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        space.AddChart();   // whatever was there before goes
        EXPECT_TRUE(DrawChartForNode(QString::fromLatin1(c.key), panes));
        ASSERT_EQ(space.ChartCount(), c.charts);
        if (c.charts > 0) {
            EXPECT_EQ(space.Charts(0).Title.Caption, QString::fromUtf8(c.title));
        }
    }

    // Other keys, including a different letter case, draw nothing.
    for (const char *key : {"Analysis", "expensebarchart", "Today"}) {
        // The count stays at the single chart left by the last case, which shows that an unknown
        // key leaves the space untouched.
        EXPECT_FALSE(DrawChartForNode(QString::fromLatin1(key), panes));
        EXPECT_EQ(space.ChartCount(), 1);
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ChartBook, FailedStatementsAreReportedAndTheChartsStillDrawn)
{
    // With the connection closed, every statement a chart procedure runs fails.
    CloseConnection();
    const struct {
        void (*draw)(ChartSpace &);
        const char *procedure;
        std::vector<const char *> messages;
        int charts;
    } cases[] = {
        {BarChart_RevenueExpenseCreditcard, "BarChart_RevenueExpenseCreditcard()",
         {"取得收入總計資料失敗！", "取得支出總計資料失敗！", "取得信用卡總計資料失敗！"}, 1},
        {BarChart_Expense, "BarChart_Expense()", {"取得所有支出帳戶資料失敗！"}, 1},
        {BarChart_Creditcard, "BarChart_Creditcard()", {"取得所有信用卡帳戶資料失敗！"}, 1},
        {PieChart_Revenue, "PieChart_Revenue()", {"取得收入帳戶總計失敗！"}, 0},
        {PieChart_Creditcard, "PieChart_Creditcard()", {"取得信用卡帳戶總計失敗！"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        messages.Clear();
        c.draw(space);
        // Bar charts are still drawn as one chart after the failure, while pie charts end with
        // none.
        EXPECT_EQ(space.ChartCount(), c.charts);
        // RunSQL reports the store's failure first; the chart's own report
        // names the procedure.
        QStringList expected;
        for (const char *message : c.messages)
            expected << ChartError(QString::fromLatin1(c.procedure), QString::fromUtf8(message));
        QStringList own;
        // Only texts naming modChart are kept, and the list is compared in order. The combined bar
        // chart must therefore report revenue, expense and card failures in that order.
        for (const QString &text : messages.Texts())
            if (text.contains(QStringLiteral("modChart")))
                own << text;
        EXPECT_EQ(own, expected);
    }
}
