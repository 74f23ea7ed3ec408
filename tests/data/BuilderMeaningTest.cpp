/*
 * Runs the SQL statement builders against a small book and checks what the store answers. It
 * covers which rows each list keeps and in what order, the sums each total gives under every
 * period mode, totals grouped by name, and dashboard and budget totals against a fixed today. It
 * also covers edits and deletes, and statements the store refuses. The globals PeriodMode,
 * Parameter1 and Parameter2, set through Use, shape every period-bound statement built after them.
 * The later tests check that RunSQL's faster forms give the rows of the plain translation, and
 * that totals computed in the store equal those added row by row.
 */
#include "LumbrixTest.h"

#include "data/BookDaySpan.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/DisplayPeriod.h"
#include "data/JetTranslator.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

#include <QMap>

namespace {

// Null names are kept apart from empty ones.
const QString kNull = QStringLiteral("<null>");

QString text(const QVariant &value)
{
    // An invalid QVariant, which a NULL column gives here, maps to kNull, so a missing account
    // name never equals an empty one.
    return value.isValid() ? value.toString() : kNull;
}

} // namespace

// A small book: two revenue accounts, three expense accounts (two of them
// named alike), three cards (one of them deleted), cash and card expenses
// around month and year ends and on 2004/02/29, and one expense and one
// revenue whose account row does not exist.
class BuilderMeaningTest : public LumbrixTest
{
protected:
    void SetUp() override
    {
        LumbrixTest::SetUp();
        MakeAndOpenBook();
        // The expectations below are computed from these names and budgets. food and food2 share a
        // name, so totals grouped by name must merge them.
        salary = AddAccount("Revenue", "薪水", "0");
        bonus = AddAccount("Revenue", "獎金", "0");
        food = AddAccount("Expense", "食", "3000");
        travel = AddAccount("Expense", "行", "0");
        food2 = AddAccount("Expense", "食", "0");
        visa = AddAccount("Creditcard", "VISA", "5000");
        master = AddAccount("Creditcard", "Master", "0");
        oldCard = AddAccount("Creditcard", "舊卡", "0");

        // The expense amounts sum to 222 (100, 50, 30, 20, 7, 10 and 5), and the card charges
        // among them (50, 30, 10 and 5) sum to 95.
        cashFood = AddExpense(food, "2004/02/29", "100", "0");
        visaFood = AddExpense(food, "2004/3/1", "50", visa);
        visaTravel = AddExpense(travel, "2004/12/31", "30", visa);
        cashFood2 = AddExpense(food2, "2005/01/01", "20", "0");
        // Account 99 does not exist, so this row has no account name.
        orphan = AddExpense("99", "2005/1/1", "7", "0");
        // oldCard is deleted below, leaving this charge with a Type that matches no account.
        oldCardTravel = AddExpense(travel, "2004/02/01", "10", oldCard);
        // Written without leading zeros, yet counted as the same day as cashFood in every day and
        // month check below.
        masterFood = AddExpense(food, "2004/2/29", "5", master);
        ASSERT_TRUE(DoSQL(SqlDeleteAccount(oldCard)));

        // The revenues sum to 4209: 1000 and 3000 for salary, 200 for bonus, and 9 for account 98,
        // which does not exist.
        ASSERT_TRUE(DoSQL(SqlInsertRevenue(salary, "2004/01/31", "1000", "一月")));
        ASSERT_TRUE(DoSQL(SqlInsertRevenue(bonus, "2004/02/29", "200", "")));
        ASSERT_TRUE(DoSQL(SqlInsertRevenue(salary, "2005/01/01", "3000", "")));
        ASSERT_TRUE(DoSQL(SqlInsertRevenue("98", "2004/02/29", "9", "")));
        // Setup must show no message. TearDown repeats the check, so any message that a test did
        // not clear through ExpectRefused fails it.
        ASSERT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
    }

    void TearDown() override
    {
        EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
        LumbrixTest::TearDown();
    }

    QString AddAccount(const QString &catalog, const QString &name, const QString &budget)
    {
        EXPECT_TRUE(DoSQL(SqlInsertAccount(catalog, name, budget)));
        // The newest account is the first row of the ID-descending list.
        return First(SqlAccountIDsDescending(), "Id").toString();
    }

    QString AddExpense(const QString &account, const QString &day, const QString &amount, const QString &type)
    {
        // Cash expenses are stored paid and card charges unpaid, which the Paid checks later rely
        // on.
        const QString paid = type == QLatin1String("0") ? QStringLiteral("True") : QStringLiteral("False");
        EXPECT_TRUE(DoSQL(SqlInsertExpense(account, day, amount, QString(), type, paid)));
        // Max(ID) is the row just inserted, and that is the ID the expectations refer to.
        return First(QStringLiteral("SELECT Max(Expense.ID) as Newest FROM Expense"), "Newest").toString();
    }

    static void Use(long mode, const QString &p1 = {}, const QString &p2 = {})
    {
        // The builders read these globals while building a statement, so Use must come before the
        // statement is built, not merely before it is run.
        PeriodMode = mode;
        Parameter1 = p1;
        Parameter2 = p2;
    }

    // One column of every row, in the order the statement gives them.
    QStringList Column(const QString &statement, const char *column)
    {
        RecordSet records;
        EXPECT_TRUE(RunSQL(statement, records)) << statement.toStdString();
        QStringList values;
        // The record set is walked from its current row to the end, so the values come out in the
        // statement's own order.
        for (; !records.AtEOF(); records.MoveNext())
            values << text(records.Fields(QString::fromLatin1(column)).Value);
        records.Close();
        return values;
    }

    QVariant First(const QString &statement, const char *column)
    {
        RecordSet records;
        EXPECT_TRUE(RunSQL(statement, records)) << statement.toStdString();
        EXPECT_FALSE(records.AtEOF()) << statement.toStdString();
        const QVariant value = records.Fields(QString::fromLatin1(column)).Value;
        records.Close();
        return value;
    }

    // Name -> Total of a grouped statement.
    QMap<QString, double> Groups(const QString &statement)
    {
        RecordSet records;
        EXPECT_TRUE(RunSQL(statement, records)) << statement.toStdString();
        QMap<QString, double> groups;
        for (; !records.AtEOF(); records.MoveNext()) {
            const QString name = text(records.Fields(QStringLiteral("Name")).Value);
            // A repeated name would overwrite the earlier total, so it is flagged instead. 食 must
            // come out once, with food and food2 together.
            EXPECT_FALSE(groups.contains(name)) << "two groups named " << name.toStdString();
            groups[name] = records.Fields(QStringLiteral("Total")).Value.toDouble();
        }
        return groups;
    }

    // Refused by the store: RunSQL reports it and returns false.
    void ExpectRefused(const QString &statement)
    {
        RecordSet records;
        EXPECT_FALSE(RunSQL(statement, records)) << statement.toStdString();
        // Exactly one message is expected per refusal, and clearing it keeps TearDown's check for
        // unexpected messages meaningful.
        EXPECT_EQ(messages.shown.size(), 1u) << statement.toStdString();
        messages.Clear();
    }

    QString salary, bonus, food, travel, food2, visa, master, oldCard;
    QString cashFood, visaFood, visaTravel, cashFood2, orphan, oldCardTravel, masterFood;
};

TEST_F(BuilderMeaningTest, ListsComeByDateThenIDWithNullNamesForMissingAccounts)
{
    const QString expenses = SqlExpenseListAll("Expense");
    // Rows come by date, then by ID. 2004/02/01 comes first, then cashFood before masterFood on
    // 2004/02/29 because it was inserted first, and cashFood2 before orphan on 2005/01/01.
    EXPECT_EQ(Column(expenses, "ID"),
              QStringList({oldCardTravel, cashFood, masterFood, visaFood, visaTravel, cashFood2, orphan}));
    EXPECT_EQ(Column(expenses, "AccountName"), QStringList({"行", "食", "食", "食", "行", "食", kNull}));
    // Cash rows have no card to name, and the deleted card's charge has none either.
    EXPECT_EQ(Column(expenses, "TypeName"), QStringList({kNull, kNull, "Master", "VISA", "VISA", kNull, kNull}));

    // The card list keeps every row with a card type, including the deleted card's charge.
    EXPECT_EQ(Column(SqlExpenseListAll("Creditcard"), "ID"),
              QStringList({oldCardTravel, masterFood, visaFood, visaTravel}));

    const QString foodList = SqlExpenseListByAccount("Expense", food);
    // The list by account keeps food's rows only, not food2's, even though both are named 食.
    EXPECT_EQ(Column(foodList, "ID"), QStringList({cashFood, masterFood, visaFood}));
    EXPECT_EQ(Column(foodList, "TypeName"), QStringList({kNull, "Master", "VISA"}));

    const QString visaList = SqlExpenseListByAccount("Creditcard", visa);
    EXPECT_EQ(Column(visaList, "ID"), QStringList({visaFood, visaTravel}));
    // A card's list names the expense account each charge is on.
    EXPECT_EQ(Column(visaList, "AccountName"), QStringList({"食", "行"}));

    // Revenue comes by date: 2004/01/31, then bonus and the orphan on 2004/02/29 in ID order, then
    // 2005/01/01.
    EXPECT_EQ(Column(SqlRevenueListAll(), "AccountName"), QStringList({"薪水", "獎金", kNull, "薪水"}));
    EXPECT_EQ(Column(SqlRevenueListByAccount(salary), "Amount"), QStringList({"1000", "3000"}));
}

TEST_F(BuilderMeaningTest, EachPeriodModeKeepsTheRightDays)
{
    struct Case {
        long mode;
        QString p1, p2;
        QStringList ids;
    };
    // PeriodYear takes Parameter1 as the year, and PeriodMonth takes the year and month. PeriodDay
    // takes one day, which matches the orphan written 2005/1/1. PeriodRange includes both ends, so
    // 2004/02/29 and 2004/12/31 are kept while 2004/02/01 falls outside.
    const std::vector<Case> cases{
        {PeriodAll, "", "", {oldCardTravel, cashFood, masterFood, visaFood, visaTravel, cashFood2, orphan}},
        {PeriodYear, "2004", "", {oldCardTravel, cashFood, masterFood, visaFood, visaTravel}},
        {PeriodMonth, "2004", "2", {oldCardTravel, cashFood, masterFood}},
        {PeriodMonth, "2005", "2", {}},
        {PeriodDay, "2005/01/01", "", {cashFood2, orphan}},
        {PeriodRange, "2004/02/29", "2004/12/31", {cashFood, masterFood, visaFood, visaTravel}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1 %2 %3").arg(c.mode).arg(c.p1, c.p2).toStdString());
        Use(c.mode, c.p1, c.p2);
        EXPECT_EQ(Column(SqlExpenseListAll("Expense"), "ID"), c.ids);
    }

    // February 2004 holds 10 on the deleted card, 5 on Master and 100 in cash. Its revenue is
    // bonus's 200 and the orphan's 9.
    Use(PeriodMonth, "2004", "2");
    EXPECT_EQ(Column(SqlExpenseListAll("Creditcard"), "ID"), QStringList({oldCardTravel, masterFood}));
    EXPECT_EQ(Column(SqlExpenseListByAccount("Expense", food), "ID"), QStringList({cashFood, masterFood}));
    EXPECT_EQ(Column(SqlExpenseListByAccount("Creditcard", master), "ID"), QStringList({masterFood}));
    EXPECT_EQ(Column(SqlRevenueListAll(), "Amount"), QStringList({"200", "9"}));
    EXPECT_EQ(Column(SqlRevenueListByAccount(bonus), "Amount"), QStringList({"200"}));
}

TEST_F(BuilderMeaningTest, PeriodTotalsSumTheRightRowsAndNullOverNone)
{
    // Before Use is called, every row counts. food is 100 + 50 + 5 = 155, without food2's 20, and
    // VISA is 50 + 30 = 80.
    EXPECT_EQ(First(SqlExpenseTotal(), "Total").toDouble(), 222);
    EXPECT_EQ(First(SqlRevenueTotal(), "Total").toDouble(), 4209);
    EXPECT_EQ(First(SqlCreditcardAllTotal(), "Total").toDouble(), 95);
    EXPECT_EQ(First(SqlExpenseAccountTotal(food), "Total").toDouble(), 155);
    EXPECT_EQ(First(SqlRevenueAccountTotal(salary), "Total").toDouble(), 4000);
    EXPECT_EQ(First(SqlCreditcardTotal(visa), "Total").toDouble(), 80);

    Use(PeriodYear, "2004");
    // The year 2004 drops the 2005 rows: 222 - 20 - 7 = 195 and 4209 - 3000 = 1209. Every card
    // charge falls in 2004.
    EXPECT_EQ(First(SqlExpenseTotal(), "Total").toDouble(), 195);
    EXPECT_EQ(First(SqlRevenueTotal(), "Total").toDouble(), 1209);
    EXPECT_EQ(First(SqlCreditcardAllTotal(), "Total").toDouble(), 95);
    EXPECT_EQ(First(SqlCreditcardTotal(visa), "Total").toDouble(), 80);

    // No row falls on 2004/12/30, so each SUM comes back NULL, which reads as an invalid value
    // rather than 0.
    Use(PeriodDay, "2004/12/30");
    for (const QString &statement : {SqlExpenseTotal(), SqlRevenueTotal(), SqlCreditcardAllTotal(),
                                     SqlExpenseAccountTotal(food), SqlRevenueAccountTotal(salary),
                                     SqlCreditcardTotal(visa)}) {
        SCOPED_TRACE(statement.toStdString());
        EXPECT_FALSE(First(statement, "Total").isValid());
    }
}

TEST_F(BuilderMeaningTest, GroupedTotalsJoinByNameAndKeepOrphansUnderNull)
{
    using Groups_t = QMap<QString, double>;
    // Totals join by name. 食 is food's 155 plus food2's 20, and 行 is 30 + 10. Rows whose account
    // row is missing gather under kNull, as the deleted card's 10 does among the cards.
    EXPECT_EQ(Groups(SqlExpenseTotalsByAccount()), (Groups_t{{"食", 175}, {"行", 40}, {kNull, 7}}));
    EXPECT_EQ(Groups(SqlRevenueTotalsByAccount()), (Groups_t{{"薪水", 4000}, {"獎金", 200}, {kNull, 9}}));
    EXPECT_EQ(Groups(SqlCreditcardTotalsByCard()), (Groups_t{{"VISA", 80}, {"Master", 5}, {kNull, 10}}));

    Use(PeriodMonth, "2004", "2");
    // February 2004 gives 食 as 100 + 5 and 行 as the 10 on the deleted card.
    EXPECT_EQ(Groups(SqlExpenseTotalsByAccount()), (Groups_t{{"食", 105}, {"行", 10}}));
    EXPECT_EQ(Groups(SqlCreditcardTotalsByCard()), (Groups_t{{"Master", 5}, {kNull, 10}}));
    EXPECT_EQ(Groups(SqlRevenueTotalsByAccount()), (Groups_t{{"獎金", 200}, {kNull, 9}}));
}

TEST_F(BuilderMeaningTest, MonthAndDayTotalsIgnoreThePeriod)
{
    // This period matches no row, which shows that the statements below use their own year, month
    // or day instead of the period.
    Use(PeriodDay, "1999/01/01");
    // February 2004 is 10 + 100 + 5 = 115, and the card charges among those are 10 + 5 = 15.
    EXPECT_EQ(First(SqlExpenseMonthTotal("2004", "2"), "Total").toDouble(), 115);
    EXPECT_EQ(First(SqlCreditcardAllMonthTotal("2004", "2"), "Total").toDouble(), 15);
    EXPECT_EQ(First(SqlExpenseAccountMonthTotal("2004", "2", food), "Total").toDouble(), 105);
    EXPECT_EQ(First(SqlCreditcardMonthTotal("2004", "3", visa), "Total").toDouble(), 50);
    EXPECT_EQ(First(SqlCreditcardMonthTotal("2004", "12", visa), "Total").toDouble(), 30);
    EXPECT_EQ(First(SqlRevenueMonthTotal("2004", "1"), "Total").toDouble(), 1000);
    EXPECT_EQ(First(SqlRevenueAccountMonthTotal("2005", "1", salary), "Total").toDouble(), 3000);
    EXPECT_FALSE(First(SqlExpenseMonthTotal("2005", "2"), "Total").isValid());
    EXPECT_FALSE(First(SqlRevenueMonthTotal("1900", "2"), "Total").isValid());

    // Given as 2004/2/29, this day still matches rows written as 2004/02/29: 100 + 5. The revenue
    // day total adds the orphan's 9 to bonus's 200.
    EXPECT_EQ(First(SqlDayExpenseTotal("2004/2/29"), "TodayTotalExpense").toDouble(), 105);
    EXPECT_EQ(First(SqlDayRevenueTotal("2004/02/29"), "TodayTotalRevenue").toDouble(), 209);
    EXPECT_FALSE(First(SqlDayRevenueTotal("2004/02/28"), "TodayTotalRevenue").isValid());

    // The range gives the earliest and latest Date of each table, so expenses span 2004/02/01 to
    // 2005/01/01.
    EXPECT_EQ(First(SqlExpenseDateRange(), "MinDate").toDate(), QDate(2004, 2, 1));
    EXPECT_EQ(First(SqlExpenseDateRange(), "MaxDate").toDate(), QDate(2005, 1, 1));
    EXPECT_EQ(First(SqlRevenueDateRange(), "MinDate").toDate(), QDate(2004, 1, 31));
}

// A book may hold rows from before the range of days was kept (an older
// import, a console tool): the first and last day read past them, and past
// dates no calendar reads, to the rows within it; a table with none has no
// span. A book without such rows is answered by the plain statement alone.
TEST_F(BuilderMeaningTest, DaySpansReadOnlyTheDaysABookMayHold)
{
    // span runs the plain range statement and hands its records, together with the table name, to
    // BookDaySpan.
    const auto span = [](const QString &table, const QString &statement) {
        RecordSet records;
        EXPECT_TRUE(RunSQL(statement, records));
        return BookDaySpan(table, records);
    };
    const DaySpan plain = span(QStringLiteral("Expense"), SqlExpenseDateRange());
    // With only ordinary rows, the span equals the plain MinDate and MaxDate.
    EXPECT_EQ(plain.first, First(SqlExpenseDateRange(), "MinDate").toDate());
    EXPECT_EQ(plain.last, First(SqlExpenseDateRange(), "MaxDate").toDate());

    StoreError error;
    // These rows go straight through the connection, bypassing the builders. They carry days
    // outside 1900-01-01 to 2199-12-31, a text that is no day, and a number.
    ASSERT_TRUE(gConn->Execute(
        QStringLiteral("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid) VALUES "
                       "(%1, '0001-01-01', 1, '', 0, 1), (%1, '9999-12-31', 2, '', 0, 1), "
                       "(%1, '1899-12-31', 3, '', 0, 1), (%1, '2200-01-01', 4, '', 0, 1), "
                       "(%1, 'someday', 5, '', 0, 1), (%1, 18991231, 6, '', 0, 1), "
                       "(%1, '1900-01-01', 7, '', 0, 1), (%1, '2199-12-31', 8, '', 0, 1)")
            .arg(food),
        &error))
        << error.description.toStdString();
    const DaySpan expenses = span(QStringLiteral("Expense"), SqlExpenseDateRange());
    // Of the inserted days, only 1900-01-01 and 2199-12-31 lie within the days read, so they
    // become the span's ends ahead of the 2004 and 2005 rows.
    EXPECT_EQ(expenses.first, QDate(1900, 1, 1));
    EXPECT_EQ(expenses.last, QDate(2199, 12, 31));

    // All revenue is removed, so the table holds only the two out-of-range rows inserted next.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("DELETE FROM Revenue"), &error));
    ASSERT_TRUE(gConn->Execute(QStringLiteral("INSERT INTO Revenue (AccountID, Date, Amount, Description) VALUES "
                                              "(%1, '0001-01-01', 1, ''), (%1, '9999-12-31', 2, '')")
                                   .arg(salary),
                               &error));
    const DaySpan revenues = span(QStringLiteral("Revenue"), SqlRevenueDateRange());
    EXPECT_FALSE(revenues.first.isValid());
    EXPECT_FALSE(revenues.last.isValid());
}

TEST_F(BuilderMeaningTest, DashboardTotalsFollowTodayAndLeaveOutOrphans)
{
    using Groups_t = QMap<QString, double>;
    SetFixedToday(QDate(2005, 1, 1)); // a Saturday: the week began on 2004/12/26
    // The orphan's 7 on 2005/1/1 is left out here, although the plain day totals count it, so only
    // food2's 20 remains.
    EXPECT_EQ(Groups(SqlDayExpenseByAccount("2005/1/1")), (Groups_t{{"食", 20}}));
    // The week from 2004/12/26 takes in visaTravel's 30 on 2004/12/31, while the month and year of
    // 2005 do not.
    EXPECT_EQ(Groups(SqlThisWeekExpenseByAccount()), (Groups_t{{"食", 20}, {"行", 30}}));
    EXPECT_EQ(Groups(SqlThisMonthExpenseByAccount()), (Groups_t{{"食", 20}}));
    EXPECT_EQ(Groups(SqlThisYearExpenseByAccount()), (Groups_t{{"食", 20}}));

    SetFixedToday(QDate(2004, 2, 29)); // a Sunday
    EXPECT_EQ(Groups(SqlDayRevenueByAccount("2004/02/29")), (Groups_t{{"獎金", 200}}));
    // The week beginning 2004/02/29 and the month of February hold only bonus's 200. The year adds
    // salary's 1000 from January but not the 2005 salary.
    EXPECT_EQ(Groups(SqlThisWeekRevenueByAccount()), (Groups_t{{"獎金", 200}}));
    EXPECT_EQ(Groups(SqlThisMonthRevenueByAccount()), (Groups_t{{"獎金", 200}}));
    EXPECT_EQ(Groups(SqlThisYearRevenueByAccount()), (Groups_t{{"薪水", 1000}, {"獎金", 200}}));
    // food gives 100 + 5 here, and travel gives 10 on the deleted card, which counts because
    // travel itself still exists.
    EXPECT_EQ(Groups(SqlThisMonthExpenseByAccount()), (Groups_t{{"食", 105}, {"行", 10}}));
}

TEST_F(BuilderMeaningTest, BudgetTotalsCoverTheirRanges)
{
    SetFixedToday(QDate(2005, 1, 1));
    // Every budget statement names its column MonthTotal, whatever range it covers. The month
    // comes from the day given, so 2004/02/15 covers food's 100 + 5 in February.
    EXPECT_EQ(First(SqlBudgetMonthTotal("2004/02/15", "Expense", food), "MonthTotal").toDouble(), 105);
    EXPECT_EQ(First(SqlBudgetMonthTotal("2004/3/1", "Creditcard", visa), "MonthTotal").toDouble(), 50);
    EXPECT_EQ(First(SqlBudgetDayTotal("2004/02/29", "Revenue", bonus), "MonthTotal").toDouble(), 200);
    EXPECT_EQ(First(SqlBudgetYearTotal("2004/05/05", "Revenue", salary), "MonthTotal").toDouble(), 1000);
    // The week totals follow the fixed today. The week 2004/12/26 to 2005/01/01 holds visaTravel's
    // 30, counted under travel as the expense account and under visa as the card.
    EXPECT_EQ(First(SqlBudgetWeekTotal("Expense", travel), "MonthTotal").toDouble(), 30);
    EXPECT_EQ(First(SqlBudgetWeekTotal("Creditcard", visa), "MonthTotal").toDouble(), 30);
    // February 2005 holds no food rows, so the sum is NULL.
    EXPECT_FALSE(First(SqlBudgetMonthTotal("2005/02/01", "Expense", food), "MonthTotal").isValid());
}

TEST_F(BuilderMeaningTest, TransactionRowsAreReadWrittenAndDeleted)
{
    EXPECT_EQ(text(First(SqlExpenseByID(cashFood), "Name")), "食");
    EXPECT_EQ(text(First(SqlExpenseByID(orphan), "Name")), kNull);
    // Paid comes back as a bool: true for cash rows and false for card charges, as AddExpense
    // stored them.
    EXPECT_EQ(First(SqlExpenseByID(cashFood), "Paid"), QVariant(true));
    EXPECT_EQ(First(SqlExpenseByID(visaFood), "Paid"), QVariant(false));

    // A quote in a description is kept as text and cannot end the value.
    const QString tricky = QStringLiteral("it's'); DELETE FROM Account; --");
    // The update changes every field of cashFood: account, day, amount, description, card and paid
    // flag.
    ASSERT_TRUE(DoSQL(SqlUpdateExpense(cashFood, travel, "2004/3/2", "12.5", tricky, visa, "False")));
    RecordSet row;
    ASSERT_TRUE(RunSQL(SqlExpenseByID(cashFood), row));
    EXPECT_EQ(row.Fields("Name").Value.toString(), "行");
    EXPECT_EQ(row.Fields("Date").Value.toDate(), QDate(2004, 3, 2));
    EXPECT_EQ(row.Fields("Amount").Value.toDouble(), 12.5);
    EXPECT_EQ(row.Fields("Description").Value.toString(), tricky);
    EXPECT_EQ(row.Fields("Type").Value.toLongLong(), visa.toLongLong());
    EXPECT_EQ(row.Fields("Paid").Value, QVariant(false));
    row.Close();
    // Seven accounts remain (eight made, oldCard deleted), so the text after the quote did not run
    // as a statement.
    EXPECT_EQ(Column(SqlAccountsByCatalog("All"), "ID").size(), 7);

    // The newest revenue is the orphan on account 98, and moving it onto bonus gives it a name.
    const QString revenue = First(QStringLiteral("SELECT Max(Revenue.ID) as Newest FROM Revenue"), "Newest").toString();
    ASSERT_TRUE(DoSQL(SqlUpdateRevenue(revenue, bonus, "2005/12/31", "8", "O'Neil")));
    EXPECT_EQ(text(First(SqlRevenueByID(revenue), "Name")), "獎金");
    EXPECT_EQ(First(SqlRevenueByID(revenue), "Date").toDate(), QDate(2005, 12, 31));
    EXPECT_EQ(First(SqlRevenueByID(revenue), "Description").toString(), "O'Neil");

    ASSERT_TRUE(DoSQL(SqlDeleteExpense(visaFood)));
    ASSERT_TRUE(DoSQL(SqlDeleteRevenue(revenue)));
    EXPECT_EQ(Column(SqlExpenseListAll("Expense"), "ID").size(), 6);
    EXPECT_FALSE(Column(SqlExpenseListAll("Expense"), "ID").contains(visaFood));
    // Seven expenses less visaFood leave 6, and four revenues less one leave 3.
    EXPECT_EQ(Column(SqlRevenueListAll(), "ID").size(), 3);
}

TEST_F(BuilderMeaningTest, AccountsAreListedChangedAndDeletedWithTheirTransactions)
{
    // oldCard is gone from the card catalog after its deletion in setup.
    EXPECT_EQ(Column(SqlAccountsByCatalog("Creditcard"), "Name"), QStringList({"VISA", "Master"}));
    EXPECT_EQ(Column(SqlAccountsByCatalog("Expense"), "ID"), QStringList({food, travel, food2}));
    EXPECT_EQ(Column(SqlAccountsByCatalog("All"), "ID").size(), 7);
    // Only accounts with a nonzero budget are listed: food's 3000 and VISA's 5000. food2 and the
    // rest have 0.
    EXPECT_EQ(Column(SqlAccountsWithBudget(), "Name"), QStringList({"食", "VISA"}));

    ASSERT_TRUE(DoSQL(SqlUpdateAccount(travel, "交通", "1500.50")));
    EXPECT_EQ(First(SqlAccountByID(travel), "Name").toString(), "交通");
    // The budget text 1500.50 is stored as the number 1500.5.
    EXPECT_EQ(First(SqlAccountByID(travel), "Budget").toDouble(), 1500.5);
    ASSERT_TRUE(DoSQL(SqlRenameAccount(travel, "Joe's")));
    EXPECT_EQ(First(SqlAccountByID(travel), "Name").toString(), "Joe's");
    // Renaming leaves the account's catalog as it was.
    EXPECT_EQ(First(SqlAccountByID(travel), "CatalogID").toString(), "Expense");

    // A card takes its charges along, whichever expense account they are on.
    ASSERT_TRUE(DoSQL(SqlDeleteAccount(visa)));
    ASSERT_TRUE(DoSQL(SqlDeleteAccountTransactions("Creditcard", visa)));
    // Deleting by card removes visaFood and visaTravel, although visaTravel is on travel.
    EXPECT_EQ(Column(SqlExpenseListAll("Expense"), "ID"),
              QStringList({oldCardTravel, cashFood, masterFood, cashFood2, orphan}));

    ASSERT_TRUE(DoSQL(SqlDeleteAccount(food)));
    ASSERT_TRUE(DoSQL(SqlDeleteAccountTransactions("Expense", food)));
    // Deleting by expense account removes food's cashFood and masterFood, while food2's cashFood2
    // stays.
    EXPECT_EQ(Column(SqlExpenseListAll("Expense"), "ID"), QStringList({oldCardTravel, cashFood2, orphan}));

    ASSERT_TRUE(DoSQL(SqlDeleteAccountTransactions("Revenue", salary)));
    // Deleting salary's transactions leaves bonus's 200 and the orphan's 9.
    EXPECT_EQ(Column(SqlRevenueListAll(), "Amount"), QStringList({"200", "9"}));
    // food's account row was deleted above, so travel and food2 remain.
    EXPECT_EQ(Column(SqlAccountsByCatalog("Expense"), "ID"), QStringList({travel, food2}));
}

TEST_F(BuilderMeaningTest, CatalogsColumnsAndUsersAreRead)
{
    // The catalog nodes come in this order, with Today first.
    EXPECT_EQ(Column(SqlCatalogNodes(), "Id"),
              QStringList({"Today", "Revenue", "Expense", "Creditcard", "Analysis"}));
    EXPECT_EQ(Column(SqlColumnHeaders("AllExpense"), "Name").size(), 6);
    // AllExpense has six column headers, numbered 0 to 5 in ColumnOrder.
    EXPECT_EQ(Column(SqlColumnHeaders("AllExpense"), "ColumnOrder"), QStringList({"0", "1", "2", "3", "4", "5"}));

    EXPECT_EQ(Column(SqlUserByName("administrator"), "user_name"), QStringList({"administrator"}));
    // A name shaped to widen the WHERE clause matches no user, because its quotes stay inside the
    // value.
    EXPECT_TRUE(Column(SqlUserByName("x' OR '1'='1"), "user_name").isEmpty());
    ASSERT_TRUE(DoSQL(SqlUpdatePassword("administrator", "new'pwd")));
    EXPECT_EQ(First(SqlUserByName("administrator"), "pwd").toString(), "new'pwd");
    // The update for such a name changes no password, administrator's included.
    ASSERT_TRUE(DoSQL(SqlUpdatePassword("nobody' OR '1'='1", "x")));
    EXPECT_EQ(First(SqlUserByName("administrator"), "pwd").toString(), "new'pwd");
}

TEST_F(BuilderMeaningTest, BrokenPeriodsAndUnknownCatalogsAreRefused)
{
    // A month with a leading zero leaves "AND" without a condition; a damaged
    // mode leaves the joining words without one. The store refuses both.
    for (const long mode : {long(PeriodMonth), 7L}) {
        SCOPED_TRACE(mode);
        Use(mode, "2004", "02");
        ExpectRefused(SqlExpenseListAll("Creditcard"));
        ExpectRefused(SqlExpenseTotal());
        ExpectRefused(SqlRevenueListByAccount(salary));
    }
    ExpectRefused(SqlExpenseMonthTotal("2004", "02"));

    // The empty text is refused without a message.
    RecordSet records;
    // Lowercase "all" is not a catalog the builder accepts.
    EXPECT_FALSE(RunSQL(SqlAccountsByCatalog("all"), records));
    EXPECT_FALSE(RunSQL(SqlExpenseListAll("Revenue"), records));
    EXPECT_FALSE(DoSQL(SqlDeleteAccountTransactions("Account", food)));
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

// Every cell of every row, typed as the record set gives it.
std::vector<QVariantList> allRows(const RecordSet &records)
{
    std::vector<QVariantList> rows;
    // Rows are read by index up to RecordCount, and every column named by ColumnNames is read.
    for (int row = 0; row < records.RecordCount(); ++row) {
        QVariantList cells;
        for (int column = 0; column < records.ColumnNames().size(); ++column)
            cells << records.Value(row, column);
        rows.push_back(cells);
    }
    return rows;
}

struct Mode {
    long mode;
    const char *p1;
    const char *p2;
};

// One entry per period mode, each with parameters that match some rows.
const Mode everyMode[] = {{PeriodAll, "", ""}, {PeriodYear, "2004", ""}, {PeriodMonth, "2004", "2"},
                          {PeriodDay, "2005/01/01", ""}, {PeriodRange, "2004/02/29", "2004/12/31"}};

} // namespace

// The runner's rows for STATEMENT, in whatever form it runs it, against its
// plain translation run straight on the store: the same columns and rows,
// each cell typed alike. Returns whether a faster form exists for it.
static bool ExpectPlainTranslationsRows(const QString &statement)
{
    SCOPED_TRACE(statement.toStdString());
    // TranslateJet gives the plain store form of the statement, which is run directly below, while
    // RunSQL may run a faster form.
    const Translation plain = TranslateJet(statement);
    EXPECT_TRUE(plain.ok);
    RecordSet expected;
    StoreError error;
    EXPECT_TRUE(gConn->Query(plain.sql, expected, &error)) << error.description.toStdString();
    RecordSet fast;
    EXPECT_TRUE(RunSQL(statement, fast));
    EXPECT_EQ(fast.ColumnNames(), expected.ColumnNames());
    EXPECT_EQ(allRows(fast), allRows(expected));
    // In PeriodAll, every statement must give at least one row, so two empty answers cannot pass
    // as a match.
    EXPECT_FALSE(expected.AtEOF() && PeriodMode == PeriodAll);
    // A text changed by FasterForm means a faster form exists for this statement.
    return FasterForm(plain.sql) != plain.sql;
}

TEST_F(BuilderMeaningTest, FasterFormsGiveThePlainTranslationsRowsRowForRow)
{
    // The this-week, this-month and this-year statements read today, so it is pinned here and
    // released at the end.
    SetFixedToday(QDate(2004, 2, 29));
    int rewritten = 0;
    for (const Mode &mode : everyMode) {
        Use(mode.mode, QString::fromLatin1(mode.p1), QString::fromLatin1(mode.p2));
        for (const QString &statement :
             {SqlExpenseListAll("Expense"), SqlExpenseListAll("Creditcard"), SqlRevenueListAll(),
              SqlExpenseTotalsByAccount(), SqlRevenueTotalsByAccount(), SqlCreditcardTotalsByCard(),
              SqlDayExpenseByAccount("2004/2/29"), SqlDayRevenueByAccount("2004/2/29"), SqlThisWeekExpenseByAccount(),
              SqlThisMonthRevenueByAccount(), SqlThisYearExpenseByAccount(), SqlExpenseListByAccount("Expense", food),
              SqlExpenseMonthTotal("2004", "2"), SqlCreditcardMonthTotal("2004", "2", visa)})
            rewritten += ExpectPlainTranslationsRows(statement);
    }
    // The three lists and eight totals by name took the faster form in each mode.
    EXPECT_EQ(rewritten, 11 * 5);
    SetFixedToday(std::nullopt);
}

TEST_F(BuilderMeaningTest, StoreTotalsOfEveryListAreTheTotalsOfItsRows)
{
    // Amounts that round either way, one without an amount, text where a
    // number belongs, and paid flags stored oddly.
    StoreError error;
    // Each odd row is on food and charged to visa, so it appears in the expense, card, by-account
    // and by-card lists.
    for (const QString &odd : {QStringLiteral("(%1, '2004-02-29', 0.5, 'half', %2, 0)"),
                               QStringLiteral("(%1, '2004-03-01', 2.675, 'third', %2, 0.0)"),
                               QStringLiteral("(%1, '2004-12-31', -1.5, 'refund', %2, 'false')"),
                               QStringLiteral("(%1, '2005-01-01', NULL, 'none', %2, 0)"),
                               QStringLiteral("(%1, '2004-02-29', '12.345', 'text', %2, 1)")})
        ASSERT_TRUE(gConn->Execute(QStringLiteral("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid) "
                                                  "VALUES ") + odd.arg(food, visa), &error))
            << error.description.toStdString();
    // A half on salary gives the revenue lists a value to round as well.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("INSERT INTO Revenue (AccountID, Date, Amount, Description) "
                                              "VALUES (%1, '2004-02-29', 0.5, 'half')").arg(salary), &error));
    struct Mode {
        long mode;
        const char *p1;
        const char *p2;
    };
    // These are three of the modes; the month and range take in the odd rows' 2004 days.
    const Mode modes[] = {{PeriodAll, "", ""}, {PeriodMonth, "2004", "2"}, {PeriodRange, "2004/02/29", "2004/12/31"}};
    SetFixedToday(QDate(2004, 2, 29));
    for (const Mode &mode : modes) {
        Use(mode.mode, QString::fromLatin1(mode.p1), QString::fromLatin1(mode.p2));
        for (const QString &list :
             {SqlExpenseListAll("Expense"), SqlExpenseListAll("Creditcard"), SqlRevenueListAll(),
              SqlRevenueListByAccount(salary), SqlExpenseListByAccount("Expense", food),
              SqlExpenseListByAccount("Creditcard", visa)}) {
            // Each list is totalled twice: once counting unpaid rows' cents and once without.
            for (const bool withUnpaid : {false, true}) {
                SCOPED_TRACE(list.toStdString() + (withUnpaid ? " with unpaid" : ""));
                ListTotals added;
                ASSERT_TRUE(RunSQLRows(list, [&](const StoreRow &row) {
                    const int amount = row.ColumnIndex(QStringLiteral("Amount"));
                    const int paid = row.ColumnIndex(QStringLiteral("Paid"));
                    // A row counts as unpaid only when that is asked for, when the list has a Paid
                    // column (revenue lists fail the paid >= 0 check), and when its flag is
                    // present and not true.
                    const bool unpaid = withUnpaid && paid >= 0 && row.TypeAt(paid) != StoreRow::CellType::Null
                        && !row.IsTrue(paid);
                    // A missing amount is passed as nullopt rather than read as 0.
                    added.Add(row.TypeAt(amount) == StoreRow::CellType::Null ? std::nullopt
                                                                              : std::optional(row.Amount(amount)),
                              unpaid);
                    return true;
                }));
                std::optional<ListTotals> stored;
                // RunSQLListTotals computes the same figures in the store, and for a list it must
                // produce them.
                ASSERT_TRUE(RunSQLListTotals(list, withUnpaid, stored));
                ASSERT_TRUE(stored);
                EXPECT_EQ(stored->rows, added.rows);
                EXPECT_EQ(stored->wholeSum, added.wholeSum);
                EXPECT_EQ(stored->unpaidCents, added.unpaidCents);
                EXPECT_EQ(stored->smallest, added.smallest);
                EXPECT_EQ(stored->largest, added.largest);
                // In PeriodAll every list holds rows, so the comparison is never between two empty
                // totals.
                EXPECT_FALSE(mode.mode == PeriodAll && added.rows == 0);
            }
        }
    }
    // Today is released here because the remaining checks do not read it.
    SetFixedToday(std::nullopt);

    // Statements that are not a list, or pick rows by a joined name, are
    // left to the caller to add up.
    for (const QString &other :
         {SqlExpenseTotal(), QStringLiteral("SELECT Expense.*, Account.Name as AccountName FROM Expense LEFT JOIN "
                                            "Account ON Expense.AccountID = Account.ID WHERE Account.Name = '食' "
                                            "ORDER BY Expense.Date, Expense.ID")}) {
        std::optional<ListTotals> stored;
        EXPECT_TRUE(RunSQLListTotals(other, true, stored));
        // The call still succeeds for these statements but gives no totals.
        EXPECT_FALSE(stored) << other.toStdString();
    }
}

// The card totals read "Type <> 0" as two ranges (the sums by card as the
// sums of each range) and the first and last day from the ends of the date
// index. Rows the program never writes are still
// summed and ordered as the plain statements do: a card type held as text, a
// negative or fractional type, a type written as the text "0", days missing,
// held as a number or as a text that is no day, and amounts missing.
TEST_F(BuilderMeaningTest, RangeFormsKeepOddRowsAsThePlainStatementsDo)
{
    StoreError error;
    // ExecuteScript runs both INSERT statements, separated by the semicolon, in one call.
    ASSERT_TRUE(gConn->ExecuteScript(
        QStringLiteral("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid) VALUES "
                       "(%1, '2004-03-01', 1, '', 'VISA', 0), (%1, '2004-03-02', 2, '', -2, 0), "
                       "(%1, '2004-12-31', 4, '', 0.5, 0), (%1, '2004-02-10', 8, '', '0', 1), "
                       "(%1, NULL, 16, '', %2, 0), (%1, 20040101, 32, '', %2, 0), (%1, '2004-02-11', NULL, '', %2, 0), "
                       "(%1, 'someday', 64, '', %3, 0);"
                       "INSERT INTO Revenue (AccountID, Date, Amount, Description) VALUES "
                       "(%4, NULL, 5, ''), (%4, '1999-12-31', 6, ''), (%4, 19991231, 7, '')")
            .arg(food, visa, oldCard, salary),
        &error))
        << error.description.toStdString();
    for (const Mode &mode : everyMode) {
        Use(mode.mode, QString::fromLatin1(mode.p1), QString::fromLatin1(mode.p2));
        for (const QString &statement :
             {SqlCreditcardAllTotal(), SqlCreditcardAllMonthTotal("2004", "2"), SqlCreditcardAllMonthTotal("2004", "3"),
              SqlCreditcardTotalsByCard(), SqlExpenseDateRange(), SqlRevenueDateRange()})
            EXPECT_TRUE(ExpectPlainTranslationsRows(statement));
    }
    // The card type compared after another value, inside a sum, next to a
    // condition joined by OR (the sums by card must not count a row twice),
    // or twice.
    Use(PeriodAll);
    const QString sum = QStringLiteral("SELECT SUM(Expense.Amount) AS Total FROM Expense WHERE ");
    const QString byCard = QStringLiteral("SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Account RIGHT OUTER "
                                          "JOIN Expense ON Expense.Type = Account.ID WHERE %1 GROUP BY Account.Name ");
    // Only row equality is checked for these; whether a faster form exists is not asserted.
    for (const QString &statement :
         {sum + QStringLiteral("Expense.Date >= #2004/1/1# AND Expense.Type <> %1").arg(visa),
          sum + QStringLiteral("Expense.Type <> 0 + %1").arg(visa),
          sum + QStringLiteral("1 + Expense.Type <> %1").arg(visa.toInt() + 1),
          byCard.arg(QStringLiteral("Expense.Type <> 0 OR Expense.Date >= #2004/12/1#")),
          byCard.arg(QStringLiteral("Expense.Type <> 0 AND (Expense.Date < #2004/3/1# OR Expense.Date > #2004/12/1#)")),
          byCard.arg(QStringLiteral("Expense.Type <> 0 AND Expense.Type <> %1").arg(visa))})
        ExpectPlainTranslationsRows(statement);
}
