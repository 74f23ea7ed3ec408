#include "ChartBook.h"

#include "charts/modChart.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "ui/panes/MainPanes.h"

#include <QTemporaryDir>
#include <QWidget>

using Amounts = std::vector<double>;

// A book that holds, besides a few days of 2005, rows dated 0001/01/01 and
// 9999/12/31, as an older import or a console tool could leave them: they
// are written straight into the store, past every check of the program.
class FarDaysTest : public ChartBook
{
protected:
    void SetUp() override
    {
        ChartBook::SetUp();
        SetFixedToday(QDate(2005, 1, 27));
        salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
        food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
        card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("卡"));
        AddRevenue(salary, QStringLiteral("2005/01/01"), QStringLiteral("100"));
        AddExpense(food, QStringLiteral("2005/01/03"), QStringLiteral("30"), card);
        StoreError error;
        ASSERT_TRUE(gConn->Execute(QStringLiteral("INSERT INTO Revenue (AccountID, Date, Amount, Description) VALUES "
                                                  "(%1, '0001-01-01', 1000, ''), (%1, '9999-12-31', 2000, '')")
                                       .arg(salary),
                                   &error))
            << error.description.toStdString();
        ASSERT_TRUE(gConn->Execute(QStringLiteral("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, "
                                                  "Paid) VALUES (%1, '0001-01-01', 400, '', %2, 0), "
                                                  "(%1, '9999-12-31', 500, '', 0, 1)")
                                       .arg(food, card),
                                   &error))
            << error.description.toStdString();
        SetPeriod(PeriodAll);
    }

    const Chart &DrawLine()
    {
        MainPanes panes;
        panes.treeView = &tree;
        panes.chartSpace = &space;
        LineChart_RevenueExpenseCreditcard(panes);
        EXPECT_EQ(space.ChartCount(), 1);
        return space.Charts(0);
    }

    QString salary;
    QString food;
    QString card;
    QWidget tree;
};

// The line walks the days of the rows within the range only: the far rows
// have no day on it, and the chart is drawn as for the 2005 rows alone.
TEST_F(FarDaysTest, TheLineSpansOnlyTheDaysWithinTheRange)
{
    const Chart &chart = DrawLine();
    EXPECT_EQ(Categories(chart), (QStringList{QStringLiteral("2005/01/01"), QStringLiteral("2005/01/02"),
                                              QStringLiteral("2005/01/03")}));
    EXPECT_EQ(Values(chart, 0), (Amounts{100, 0, 0}));
    EXPECT_EQ(Values(chart, 1), (Amounts{0, 0, 30}));

    space.resize(1280, 800);
    space.Render();
    QTemporaryDir folder;
    QString error;
    EXPECT_TRUE(space.ExportPicture(folder.filePath(QStringLiteral("line.gif")), QStringLiteral("gif"), 600, 300,
                                    &error))
        << error.toStdString();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// Totals of all rows still count the far ones: nothing the book holds is
// hidden from the bars and pies of the whole book.
TEST_F(FarDaysTest, TotalsOfTheWholeBookCountTheFarRows)
{
    BarChart_RevenueExpenseCreditcard(space);
    ASSERT_EQ(space.ChartCount(), 1);
    EXPECT_EQ(Values(space.Charts(0)), (Amounts{3100, 930, 430, 2170}));

    const struct {
        void (*draw)(ChartSpace &);
        double total;
    } cases[] = {
        {BarChart_Revenue, 3100},
        {BarChart_Expense, 930},
        {BarChart_Creditcard, 430},
        {PieChart_Revenue, 3100},
        {PieChart_Expense, 930},
        {PieChart_Creditcard, 430},
    };
    for (const auto &c : cases) {
        c.draw(space);
        ASSERT_EQ(space.ChartCount(), 1);
        EXPECT_EQ(Values(space.Charts(0)), Amounts{c.total});
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// The twelve months are those of the latest year within the range, not of
// the year 9999.
TEST_F(FarDaysTest, TwelveMonthChartsShowTheLatestYearWithinTheRange)
{
    for (void (*draw)(ChartSpace &) : {BarChart_YearRevenueExpenseCreditcard, BarChart_YearRevenue,
                                       BarChart_YearExpense, BarChart_YearCreditcard}) {
        draw(space);
        ASSERT_EQ(space.ChartCount(), 12);
        EXPECT_NE(Values(space.Charts(0)), Amounts(Values(space.Charts(0)).size(), 0));
        for (int month = 1; month < 12; ++month)
            EXPECT_EQ(Values(space.Charts(month)), Amounts(Values(space.Charts(month)).size(), 0)) << month;
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// A period stored by an older version may lie outside the range: what the
// charts walk is only its part within it, and nothing when it has none.
TEST_F(FarDaysTest, StoredPeriodsOutsideTheRangeAreWalkedOnlyWithinIt)
{
    const struct {
        long mode;
        const char *first;
        const char *second;
        QDate minDate;
        QDate maxDate;
    } cases[] = {
        {PeriodRange, "0001/01/01", "1900/01/03", QDate(1900, 1, 1), QDate(1900, 1, 3)},
        {PeriodRange, "2199/12/30", "9999/12/31", QDate(2199, 12, 30), QDate(2199, 12, 31)},
        {PeriodRange, "0001/01/01", "9999/12/31", QDate(1900, 1, 1), QDate(2199, 12, 31)},
        {PeriodYear, "9999", "", QDate(9999, 1, 1), QDate(2199, 12, 31)},
        {PeriodMonth, "1", "1", QDate(1900, 1, 1), QDate(1, 1, 31)},
        {PeriodDay, "9999/12/31", "", QDate(9999, 12, 31), QDate(2199, 12, 31)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        SetPeriod(c.mode, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
        QDate minDate;
        QDate maxDate;
        GetMaxMinDate(minDate, maxDate);
        EXPECT_EQ(minDate, c.minDate);
        EXPECT_EQ(maxDate, c.maxDate);
    }

    SetPeriod(PeriodYear, QStringLiteral("9999"));
    EXPECT_TRUE(DrawLine().Categories.isEmpty());
    SetPeriod(PeriodRange, QStringLiteral("2199/12/30"), QStringLiteral("9999/12/31"));
    EXPECT_EQ(Categories(DrawLine()), (QStringList{QStringLiteral("2199/12/30"), QStringLiteral("2199/12/31")}));
    BarChart_YearRevenue(space);
    EXPECT_EQ(space.ChartCount(), 12);
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}
