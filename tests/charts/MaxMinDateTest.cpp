/*
 * Checks GetMaxMinDate against each period mode and against the span of the whole book. The
 * outputs start at a sentinel date, so the cases can tell which inputs leave them unchanged: the
 * month text "02" and the unknown mode 7. For the whole book, the range runs from the earliest to
 * the latest row of both tables. The fixed today stands in as the end while there is no revenue.
 */
#include "ChartBook.h"

#include "charts/modChart.h"
#include "data/ProgramState.h"

TEST_F(ChartBook, PeriodDatesFollowTheModeAndItsTexts)
{
    const QDate untouched(1999, 9, 9);
    const struct {
        long mode;
        const char *first;
        const char *second;
        QDate minDate;
        QDate maxDate;
    } cases[] = {
        {PeriodYear, "2005", "", QDate(2005, 1, 1), QDate(2005, 12, 31)},
        {PeriodMonth, "2008", "2", QDate(2008, 2, 1), QDate(2008, 2, 29)},
        {PeriodMonth, "2005", "2", QDate(2005, 2, 1), QDate(2005, 2, 28)},
        {PeriodMonth, "2005", "11", QDate(2005, 11, 1), QDate(2005, 11, 30)},
        {PeriodMonth, "2005", "02", untouched, untouched},
        {PeriodDay, "2005/01/27", "", QDate(2005, 1, 27), QDate(2005, 1, 27)},
        {PeriodRange, "2004/11/01", "2005/02/28", QDate(2004, 11, 1), QDate(2005, 2, 28)},
        {7, "2005", "1", untouched, untouched},
    };
    for (const auto &c : cases) {
        SetPeriod(c.mode, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
        // Reset on every pass; otherwise a case that leaves the outputs alone would see the
        // previous case's dates.
        QDate minDate = untouched;
        QDate maxDate = untouched;
        GetMaxMinDate(minDate, maxDate);
        EXPECT_EQ(minDate, c.minDate) << c.mode << " " << c.first << " " << c.second;
        EXPECT_EQ(maxDate, c.maxDate) << c.mode << " " << c.first << " " << c.second;
    }
}

TEST_F(ChartBook, WholeBookRangeSpansBothTablesAndCountsTodayForNoRevenue)
{
    SetFixedToday(QDate(2005, 1, 27));
    QDate minDate;
    QDate maxDate;
    GetMaxMinDate(minDate, maxDate);
    // An empty book gives today at both ends.
    EXPECT_EQ(minDate, QDate(2005, 1, 27));
    EXPECT_EQ(maxDate, QDate(2005, 1, 27));

    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"));
    AddExpense(food, QStringLiteral("2003/05/01"), QStringLiteral("1"));
    AddExpense(food, QStringLiteral("2003/06/30"), QStringLiteral("1"));
    GetMaxMinDate(minDate, maxDate);
    EXPECT_EQ(minDate, QDate(2003, 5, 1));
    EXPECT_EQ(maxDate, QDate(2005, 1, 27));

    const QString salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"));
    AddRevenue(salary, QStringLiteral("2002/04/02"), QStringLiteral("1"));
    AddRevenue(salary, QStringLiteral("2003/01/01"), QStringLiteral("1"));
    GetMaxMinDate(minDate, maxDate);
    // Once revenue exists, today no longer counts. The end is the latest row, 2003/06/30 from
    // expense, and the start is 2002/04/02 from revenue.
    EXPECT_EQ(minDate, QDate(2002, 4, 2));
    EXPECT_EQ(maxDate, QDate(2003, 6, 30));
    EXPECT_TRUE(messages.shown.empty());
}
