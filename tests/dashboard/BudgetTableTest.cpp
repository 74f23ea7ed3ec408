/*
 * Tests how a budget row is built and shown. MakeBudgetRow scales an account's monthly budget to
 * the page's period for a given day and sets the ratio of amount to budget. FormatAmount and
 * FormatRatio turn the numbers into text, and BudgetMark picks a picture from the ratio. The
 * fixture test then totals accounts from the book with CollectBudgetRows and checks the HTML lines
 * AddBudgetTable writes into PageLines.
 */
#include "DashboardFixture.h"

#include "dashboard/BudgetFormat.h"
#include "dashboard/BudgetRows.h"
#include "dashboard/BudgetTable.h"
#include "dashboard/PageLines.h"

#include <QRegularExpression>

TEST(BudgetRowTest, ScalesTheMonthlyBudgetToThePeriodAndMarksTheRatio)
{
    const QDate march(2005, 3, 17);    // 31 days
    const QDate february(2004, 2, 10); // 29 days by the month-end rule
    struct Case {
        DashboardPage page;
        QDate today;
        double monthly;
        double amount;
        const char *budget;
        const char *ratio;
        const char *mark;
    };
    // The daily budget is the monthly one divided by the days in the month: 3100 / 31 = 100. A
    // week is 7 × 100 = 700, a month 3,100 and a year 12 × 3,100 = 37,200; 3,100.4 a month still
    // shows 37,200, not 37,205. Marks go Good under 80%, warning from 80% to under 100%, and poor
    // from 100%. The ratio uses the whole budget, so 100 / 102 = 98.04%. When that rounds to 0 it
    // uses the exact budget instead: 1 / (15 / 31) = 206.67% and 1 / (2 / 31 × 7) = 221.43%.
    const Case cases[] = {
        {DashboardPage::Today, march, 3100, 79, "100", "79.00%", "Good.gif"},
        {DashboardPage::Today, march, 3100, 80, "100", "80.00%", "warning.gif"},
        {DashboardPage::Today, march, 3100, 100, "100", "100.00%", "poor.gif"},
        {DashboardPage::Today, march, 3100, 79.6, "100", "80.00%", "warning.gif"},  // amount taken whole
        {DashboardPage::Today, march, 3150, 100, "102", "98.04%", "warning.gif"},   // budget taken whole
        {DashboardPage::Today, february, 2900, 100, "100", "100.00%", "poor.gif"},
        {DashboardPage::ThisWeek, march, 3100, 0, "700", "0.00%", "Good.gif"},
        {DashboardPage::ThisWeek, march, 3100, 600, "700", "85.71%", "warning.gif"},
        {DashboardPage::ThisMonth, march, 3100, 1550, "3,100", "50.00%", "Good.gif"},
        {DashboardPage::ThisYear, march, 3100, 37200, "37,200", "100.00%", "poor.gif"},
        {DashboardPage::ThisYear, march, 3100.4, 0, "37,200", "0.00%", "Good.gif"},
        // A budget that rounds to nothing for the period still compares.
        {DashboardPage::Today, march, 15, 0, "0", "0.00%", "Good.gif"},
        {DashboardPage::Today, march, 15, 1, "0", "206.67%", "poor.gif"},
        {DashboardPage::ThisWeek, march, 2, 1, "0", "221.43%", "poor.gif"},
    };
    for (const Case &c : cases) {
        const BudgetRow row = MakeBudgetRow(c.page, QStringLiteral("x"), QStringLiteral("Expense"), c.monthly,
                                            c.amount, c.today);
        SCOPED_TRACE(testing::Message() << "page " << static_cast<int>(c.page) << ", budget " << c.monthly
                                        << ", amount " << c.amount);
        EXPECT_EQ(FormatAmount(row.budget), QLatin1String(c.budget));
        EXPECT_EQ(FormatRatio(row.ratio), QLatin1String(c.ratio));
        EXPECT_EQ(BudgetMark(row.ratio), QLatin1String(c.mark));
    }
}

TEST(BudgetRowTest, TodaysBudgetKeepsFullPrecision)
{
    const BudgetRow today = MakeBudgetRow(DashboardPage::Today, QStringLiteral("x"), QStringLiteral("Expense"),
                                          10000, 0, QDate(2005, 3, 17));
    // The row keeps 10000 / 31 unrounded; only the text and the ratio use whole numbers.
    EXPECT_DOUBLE_EQ(today.budget, 10000.0 / 31);
    // Fifteen significant digits, enough to show no rounding took place.
    EXPECT_EQ(QString::number(today.budget, 'g', 15), QStringLiteral("322.58064516129"));
    const BudgetRow week = MakeBudgetRow(DashboardPage::ThisWeek, QStringLiteral("x"), QStringLiteral("Expense"),
                                         10000, 0, QDate(2005, 3, 17));
    EXPECT_DOUBLE_EQ(week.budget, 10000.0 / 31 * 7);
}

TEST(BudgetFormatTest, AmountsAreWholeWithThousandsSeparators)
{
    // Rounds to whole units, so 1,234,567.5 becomes 1,234,568 and 0.4 becomes 0; a minus sign
    // stays in front of the grouped digits.
    const std::pair<double, const char *> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567.5, "1,234,568"},
        {100000, "100,000"}, {-1234, "-1,234"}, {0.4, "0"}, {123456789012.0, "123,456,789,012"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(FormatAmount(value), QLatin1String(text)) << value;
}

TEST_F(DashboardTest, EachAccountIsTotalledOverThePeriodInItsOwnSection)
{
    // Budgets are given as text; 3,100 over March's 31 days makes 100 a day.
    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"), QStringLiteral("3100"));
    const QString meals = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"), QStringLiteral("3100"));
    AddAccount(QStringLiteral("Expense"), QStringLiteral("交通"), QStringLiteral("620"));
    // An account whose budget is "0" gets no row: five accounts are added but four rows are
    // expected.
    AddAccount(QStringLiteral("Expense"), QStringLiteral("雜支"), QStringLiteral("0"));
    const QString card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("卡"), QStringLiteral("31000"));
    AddRevenue(salary, QStringLiteral("2005/03/17"), QStringLiteral("5000"));
    AddExpense(meals, QStringLiteral("2005/03/17"), QStringLiteral("80"));
    AddExpense(meals, QStringLiteral("2005/03/13"), QStringLiteral("500"));
    // Charged to the card account, so it counts both in this expense account and in the card's own
    // row.
    AddExpense(meals, QStringLiteral("2005/03/17"), QStringLiteral("1000"), card);
    // February falls outside both periods.
    AddExpense(meals, QStringLiteral("2005/02/28"), QStringLiteral("999"));

    struct Expected {
        const char *name;
        double today;
        double week;
    };
    // The totals show today is 2005/03/17 and the week starts on Sunday 03/13. So the meals
    // account has 80 + 1,000 today plus 500 more in the week, giving 1,080 and 1,580.
    const Expected expected[] = {{"薪水", 5000, 5000}, {"餐費", 1080, 1580}, {"交通", 0, 0}, {"卡", 1000, 1000}};
    const std::vector<BudgetRow> today = CollectBudgetRows(DashboardPage::Today);
    const std::vector<BudgetRow> week = CollectBudgetRows(DashboardPage::ThisWeek);
    ASSERT_EQ(today.size(), std::size(expected));
    ASSERT_EQ(week.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(today[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(today[i].amount, expected[i].today) << expected[i].name;
        EXPECT_EQ(week[i].amount, expected[i].week) << expected[i].name;
    }
    EXPECT_TRUE(messages.shown.empty());

    // Earning more than planned is marked like overspending.
    PageLines lines;
    AddBudgetTable(lines, today);
    const QStringList &text = lines.Lines();
    // Gives -1 when no line matches the name cell exactly.
    const auto rowOf = [&text](const QString &name) {
        return text.indexOf(QStringLiteral("        <TD width=100>") + name + QStringLiteral("</TD>"));
    };
    const auto sectionOf = [&text](const QString &title) {
        return text.indexOf(QRegularExpression(QStringLiteral(".*&nbsp; ") + title + QStringLiteral(" </TD>$")));
    };
    const qsizetype revenue = sectionOf(QStringLiteral("收入預算"));
    const qsizetype expense = sectionOf(QStringLiteral("支出預算"));
    const qsizetype cards = sectionOf(QStringLiteral("信用卡預算"));
    // The sections come in the order revenue, expense, credit card.
    ASSERT_TRUE(revenue >= 0 && revenue < expense && expense < cards);
    EXPECT_TRUE(revenue < rowOf(QStringLiteral("薪水")) && rowOf(QStringLiteral("薪水")) < expense);
    EXPECT_TRUE(expense < rowOf(QStringLiteral("餐費")) && rowOf(QStringLiteral("餐費")) < rowOf(QStringLiteral("交通"))
                && rowOf(QStringLiteral("交通")) < cards);
    EXPECT_GT(rowOf(QStringLiteral("卡")), cards);
    // 5,000 against a daily budget of 100 is far over 100%, so even revenue gets the poor mark.
    EXPECT_EQ(text[rowOf(QStringLiteral("薪水")) - 1], QStringLiteral("        <TD width=16><IMG src=\"poor.gif\" ></TD>"));
    // This account has 620 / 31 = 20 a day and nothing spent. It gets Good, then amount 0, budget
    // 20 and 0.00% in that order.
    const qsizetype idle = rowOf(QStringLiteral("交通"));
    EXPECT_EQ(text[idle - 1], QStringLiteral("        <TD width=16><IMG src=\"Good.gif\"></TD>"));
    EXPECT_EQ(text.mid(idle + 1, 3), QStringList({QStringLiteral("        <TD width=60 align=right>0</TD>"),
                                                 QStringLiteral("        <TD width=60 align=right>20</TD>"),
                                                 QStringLiteral("        <TD width=60 align=right>0.00%</TD>")}));
}
