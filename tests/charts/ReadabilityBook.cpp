/*
 * Builds a test book whose account names, amounts and dates are awkward to draw, and draws any
 * chart of it into the fixture's chart space at a chosen pane size. SetUp fills the book and fixes
 * the period, Draw lays one chart out, and Views, MonthViews and LineViews read back whatever
 * kinds of chart that drawing left in the space. The chart space and the tree widget are shared by
 * every Draw in a test, so each Draw replaces what the previous one drew.
 */
#include "ReadabilityBook.h"

#include "charts/DayLineChart.h"
#include "charts/MonthBarChart.h"
#include "charts/modChart.h"
#include "data/ProgramState.h"
#include "ui/panes/MainPanes.h"

#include <QChartView>
#include <QCoreApplication>

// Width and height of the chart pane for each named window; the tests loop over all three.
const ReadabilityBook::PaneSize ReadabilityBook::PaneSizes[3] = {
    {"default window", {264, 300}},
    {"smallest window", {90, 150}},
    {"1280x800", {1000, 650}},
};

// Every key Draw can be given; the readability test draws each one at each pane size, 39 drawings
// in all.
const char *const ReadabilityBook::NodeKeys[13] = {
    "RevenueExpenseBarChart", "YearRevenueExpenseBarChart", "RevenueExpensePieChart", "ExpenseBarChart",
    "RevenueBarChart",        "CreditcardBarChart",         "YearExpenseBarChart",    "YearRevenueBarChart",
    "YearCreditcardBarChart", "ExpensePieChart",            "RevenuePieChart",        "CreditcardPieChart",
    "RevenueExpenseLineChart",
};

void ReadabilityBook::SetUp()
{
    ChartBook::SetUp();
    // A fixed today keeps the book's last date at 2005/02/01, the last day of the period set
    // below, however the tests are run.
    SetFixedToday(QDate(2005, 2, 1));
    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
    const QString lottery = AddAccount(QStringLiteral("Revenue"), QStringLiteral("J"));
    AddAccount(QStringLiteral("Revenue"), QStringLiteral("利息收入（定存與活存）"));
    // A name that reads like HTML tags and an entity, used to check that names are drawn literally
    // and never parsed as markup.
    const QString markup = AddAccount(QStringLiteral("Revenue"), QStringLiteral("台新<b>卡</b>&amp;"));
    AddRevenue(salary, QStringLiteral("2005/01/05"), QStringLiteral("52000"));
    AddRevenue(lottery, QStringLiteral("2005/01/20"), QStringLiteral("1"));
    // 2147483647 is the largest 32-bit signed integer, dated on the period's last day.
    AddRevenue(lottery, QStringLiteral("2005/02/01"), QStringLiteral("2147483647"));
    AddRevenue(markup, QStringLiteral("2005/01/25"), QStringLiteral("45000"));

    const QString card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("玉山銀行白金信用卡"));
    const QString cardMarkup = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("台新<b>卡</b>&amp;"));
    const char *const expenses[] = {"交通運輸", "外食", "購置房屋", "玉山銀行房屋貸款利息", "日用品",
                                    "J",        "醫療保健", "子女教育學費與補習費", "娛樂", "水電瓦斯",
                                    "保險",     "其他"};
    // Amounts pair with the expense names by index; a "0" entry leaves its account in the book
    // with no expense, giving zero shares.
    const char *const amounts[] = {"1200", "700", "250000", "80", "0", "1", "15000", "1183290", "350",
                                   "2300", "9000", "0"};
    int day = 1;
    // day advances by 2 only when an expense is written: indices 0, 1, 2, 3 land on days 1, 3, 5,
    // 7, index 4 is skipped, index 5 lands on day 9, and the ten written expenses end on day 19.
    for (size_t i = 0; i < std::size(expenses); ++i) {
        const QString account = AddAccount(QStringLiteral("Expense"), QString::fromUtf8(expenses[i]));
        if (QLatin1String(amounts[i]) == QLatin1String("0"))
            continue;
        // Pads the day to two digits, so day 9 gives "2005/01/09".
        const QString date = QStringLiteral("2005/01/%1").arg(day, 2, 10, QLatin1Char('0'));
        // Every third index goes on a card, alternating between the plain and the markup card: i =
        // 0 and 6 use card, i = 3 and 9 use cardMarkup, and all other indices pass "0".
        AddExpense(account, date, QString::fromLatin1(amounts[i]), i % 3 == 0 ? (i % 2 ? cardMarkup : card)
                                                                             : QStringLiteral("0"));
        day += 2;
    }
    SetPeriod(PeriodRange, QStringLiteral("2005/01/01"), QStringLiteral("2005/02/01"));
}

// Wires the fixture's tree and chart space into the panes the drawing code takes, sizes and shows
// the space, draws the chart of the key, then pumps events so that the views reach their final
// geometry before the test reads it.
void ReadabilityBook::Draw(const char *key, QSize paneSize)
{
    MainPanes panes;
    panes.treeView = &tree;
    panes.chartSpace = &space;
    // The space is sized and shown before drawing, so the chart is drawn into a pane that already
    // has its size.
    space.resize(paneSize);
    space.show();
    // EXPECT rather than ASSERT, so a failed drawing is recorded and the layout steps still run.
    EXPECT_TRUE(DrawChartForNode(QString::fromLatin1(key), panes));
    space.Render();
    // Twice: the views show themselves, then lay out at their sizes.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

QList<QChartView *> ReadabilityBook::Views() const
{
    // findChildren searches recursively, so views nested anywhere inside the space are returned.
    return space.findChildren<QChartView *>();
}

QList<DayLineChart *> ReadabilityBook::LineViews() const
{
    return space.findChildren<DayLineChart *>();
}

QList<MonthBarChart *> ReadabilityBook::MonthViews() const
{
    return space.findChildren<MonthBarChart *>();
}
