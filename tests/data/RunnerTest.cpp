#include "LumbrixTest.h"

#include "data/RecordSet.h"
#include "data/modSQL.h"

#include <QDate>

class RunnerTest : public LumbrixTest
{
protected:
    void SetUp() override
    {
        LumbrixTest::SetUp();
        MakeAndOpenBook();
    }
};

TEST_F(RunnerTest, TemplateOpensWithItsCatalogs)
{
    RecordSet records;
    ASSERT_TRUE(RunSQL(QStringLiteral("SELECT Cata.* FROM Cata ORDER BY Cata.Order"), records));
    ASSERT_EQ(records.RecordCount(), 5);
    EXPECT_EQ(records.Fields(QStringLiteral("id")).Value.toString(), QStringLiteral("Today"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RunnerTest, DateValuesAreStoredAsDays)
{
    ASSERT_TRUE(DoSQL(QStringLiteral(
        "INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (1, '2005/1/27', 100, 'x', 0, True)")));
    RecordSet records;
    ASSERT_TRUE(RunSQL(QStringLiteral("SELECT Expense.* FROM Expense WHERE Expense.Date = #2005/01/27#"), records));
    ASSERT_EQ(records.RecordCount(), 1);
    EXPECT_EQ(records.Fields(QStringLiteral("Date")).Value.toDate(), QDate(2005, 1, 27));
    EXPECT_EQ(records.Fields(QStringLiteral("Paid")).Value, QVariant(true));
}
