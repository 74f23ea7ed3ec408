/*
 * Checks, case by case, that each SQL text builder returns exactly the expected string, including
 * spacing, doubled quotes and #date# literals. Before calling its builder, each case writes its
 * period into the shared PeriodMode, Parameter1 and Parameter2 globals through Use. Builders that
 * add a period condition then read that case's period. Builders that depend on today run after
 * SetFixedToday pins the date. Further tests check GetPeriodCondition on its own, the day count of
 * a month, and the Sunday-to-Saturday week around today.
 */
#include "LumbrixTest.h"

#include "data/Clock.h"
#include "data/DisplayPeriod.h"
#include "data/ProgramState.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

#include <functional>

namespace {

// A display period as the builders read it from the globals. What p1 and p2 hold depends on the
// mode: a year; a year and a month; a single date; or a start and an end date.
struct Period {
    // The default leaves both parameters empty, so a default-built Period means no date
    // restriction.
    long mode = PeriodAll;
    QString p1;
    QString p2;
};

// The shared periods below are reused across many cases. In kFeb2004 the month is written "2"
// without a leading zero, and the builders keep that form in their output, e.g. #2004/2/01#.
const Period kAll;
const Period kYear2005{PeriodYear, "2005", ""};
const Period kFeb2004{PeriodMonth, "2004", "2"};
const Period kJan2005{PeriodMonth, "2005", "1"};
// One day, given as a full date string that the builders put between # signs unchanged.
const Period kDay{PeriodDay, "2005/01/27", ""};

// One table row: a label for the failure trace, the period to install first, the builder call, and
// the exact text it must return.
struct TextCase {
    const char *label;
    Period period;
    // Wrapped in a lambda so the builder runs only after Use has set the globals, not when the
    // table is built.
    std::function<QString()> build;
    // An empty expected string marks input the builder refuses to turn into SQL. Examples are the
    // lower-case "All", the catalog "Account" and "Revenue" passed to the expense list.
    QString expected;
};

// Shared start of every SqlExpenseListAll result. The trailing space lets a WHERE or ORDER BY
// clause follow directly.
const QString kExpenseListAllHead = QStringLiteral(
    "SELECT Expense.*, (select Account.Name from Account where Expense.AccountID = Account.ID) as AccountName, "
    "(select Account.Name from Account where Expense.Type = Account.ID) as TypeName FROM Expense ");

// Returns the whole table. A function-local static builds it once, on the first call, after
// kExpenseListAllHead and the Period constants above already exist.
const std::vector<TextCase> &textCases()
{
    // The periods are chosen so each builder is seen both with and without a date condition.
    // Single quotes in names, descriptions and passwords must come back doubled, e.g. Joe's
    // becomes 'Joe''s'. The dashboard and budget cases rely on today being 2005/01/27: its week
    // runs from 2005/01/23 to 2005/01/29.
    static const std::vector<TextCase> cases{
        // Accounts, catalogs, columns, users.
        {"catalog nodes", kAll, [] { return SqlCatalogNodes(); }, "SELECT Cata.* FROM Cata ORDER BY Cata.Order"},
        {"column headers", kAll, [] { return SqlColumnHeaders("AllExpense"); },
         "SELECT ColumnHeader.* FROM ColumnHeader WHERE ID = 'AllExpense' ORDER BY ColumnOrder"},
        {"accounts All", kAll, [] { return SqlAccountsByCatalog("All"); },
         "SELECT Account.* FROM Account ORDER BY Account.ID"},
        {"accounts Creditcard", kAll, [] { return SqlAccountsByCatalog("Creditcard"); },
         "SELECT Account.* FROM Account WHERE Account.CatalogID = 'Creditcard' ORDER BY Account.ID"},
        {"accounts all (lower case)", kAll, [] { return SqlAccountsByCatalog("all"); }, ""},
        {"accounts Account", kAll, [] { return SqlAccountsByCatalog("Account"); }, ""},
        {"account by ID", kAll, [] { return SqlAccountByID("7"); },
         "SELECT Account.* FROM Account WHERE Account.ID = 7 ORDER BY Account.ID"},
        {"account IDs", kAll, [] { return SqlAccountIDsDescending(); },
         "SELECT Account.ID FROM Account ORDER BY Account.ID DESC"},
        {"accounts with budget", kAll, [] { return SqlAccountsWithBudget(); },
         "SELECT Account.* FROM Account WHERE Account.Budget > 0"},
        {"insert account", kAll, [] { return SqlInsertAccount("Expense", "食", "3000"); },
         "INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '食', 'Expense', '', 3000 )"},
        {"insert account, quote in name", kAll, [] { return SqlInsertAccount("Expense", "Joe's", "0"); },
         "INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( 'Joe''s', 'Expense', '', 0 )"},
        {"update account", kAll, [] { return SqlUpdateAccount("7", "食", "0"); },
         "UPDATE Account SET Account.Name = '食', Account.Budget = 0 WHERE Account.ID = 7"},
        {"rename account, quote in name", kAll, [] { return SqlRenameAccount("7", "O'Brien"); },
         "UPDATE Account SET Account.Name = 'O''Brien' WHERE Account.ID = 7"},
        {"delete account", kAll, [] { return SqlDeleteAccount("7"); }, "DELETE FROM Account WHERE Account.ID = 7"},
        {"delete card charges", kAll, [] { return SqlDeleteAccountTransactions("Creditcard", "12"); },
         "DELETE FROM Expense WHERE Expense.Type = 12"},
        {"delete revenues of account", kAll, [] { return SqlDeleteAccountTransactions("Revenue", "12"); },
         "DELETE FROM Revenue WHERE Revenue.AccountID = 12"},
        {"delete transactions, unknown catalog", kAll, [] { return SqlDeleteAccountTransactions("Account", "12"); }, ""},
        {"user by name", kAll, [] { return SqlUserByName("administrator"); },
         "SELECT sys_User.* FROM sys_User WHERE user_name = 'administrator' "},
        {"update password, quote in password", kAll, [] { return SqlUpdatePassword("administrator", "pa'ss"); },
         "UPDATE sys_User SET pwd = 'pa''ss' WHERE user_name = 'administrator' "},

        // Expense rows and writes.
        {"expense by ID", kAll, [] { return SqlExpenseByID("9"); },
         "SELECT Expense.*, Account.Name FROM Expense LEFT JOIN Account ON Expense.AccountID = Account.ID "
         "WHERE Expense.ID = 9"},
        {"insert cash expense", kAll, [] { return SqlInsertExpense("3", "2005/01/27", "120", "午餐", "0", "True"); },
         "INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) "
         "VALUES (3, '2005/01/27', 120, '午餐', 0, True)"},
        {"update expense, quote in description", kAll,
         [] { return SqlUpdateExpense("9", "3", "2005/01/27", "120", "it's", "5", "False"); },
         "UPDATE Expense SET AccountID = 3, [Date] = '2005/01/27', Amount = 120, Description = 'it''s', "
         "Type = 5, Paid = False WHERE ID = 9"},
        {"delete expense", kAll, [] { return SqlDeleteExpense("9"); }, "DELETE FROM Expense WHERE Expense.ID = 9"},

        // Revenue rows and writes.
        {"revenue by ID", kAll, [] { return SqlRevenueByID("4"); },
         "SELECT Revenue.*, Account.Name FROM Revenue LEFT JOIN Account ON Revenue.AccountID = Account.ID "
         "WHERE Revenue.ID = 4"},
        {"insert revenue", kAll, [] { return SqlInsertRevenue("2", "2005/1/5", "5000", "薪水"); },
         "INSERT INTO Revenue (AccountID, [Date], Amount, Description) VALUES (2, '2005/1/5', 5000, '薪水' )"},
        {"update revenue", kAll, [] { return SqlUpdateRevenue("4", "2", "2005/1/5", "5000", "x"); },
         "UPDATE Revenue SET AccountID = 2, [Date] = '2005/1/5', Amount = 5000, Description = 'x' WHERE ID = 4"},
        {"delete revenue", kAll, [] { return SqlDeleteRevenue("4"); }, "DELETE FROM Revenue WHERE Revenue.ID = 4"},

        // Lists over the display period.
        {"expense account list, one day", kDay, [] { return SqlExpenseListByAccount("Expense", "3"); },
         "SELECT Expense.*, Account.Name AS TypeName FROM Expense LEFT OUTER JOIN Account ON Expense.Type = Account.ID "
         "WHERE Expense.AccountID = 3 AND Expense.Date = #2005/01/27# ORDER By Expense.Date, Expense.ID"},
        {"card list, all time", kAll, [] { return SqlExpenseListByAccount("Creditcard", "5"); },
         "SELECT Expense.*, Account.Name as AccountName FROM Expense LEFT JOIN Account ON Expense.AccountID = Account.ID "
         "WHERE Expense.Type = 5 ORDER By Expense.Date, Expense.ID"},
        {"all expenses, all time", kAll, [] { return SqlExpenseListAll("Expense"); },
         kExpenseListAllHead + "ORDER BY Expense.Date, Expense.ID"},
        {"all expenses, one day", kDay, [] { return SqlExpenseListAll("Expense"); },
         kExpenseListAllHead + "WHERE Expense.Date = #2005/01/27# ORDER BY Expense.Date, Expense.ID"},
        {"all card expenses, January", kJan2005, [] { return SqlExpenseListAll("Creditcard"); },
         kExpenseListAllHead
             + "WHERE Expense.Type > 0 AND Expense.Date >= #2005/1/01# AND Expense.Date <= #2005/1/31# "
               "ORDER BY Expense.Date, Expense.ID"},
        {"all expenses of catalog Revenue", kAll, [] { return SqlExpenseListAll("Revenue"); }, ""},
        {"revenue account list, one year", kYear2005, [] { return SqlRevenueListByAccount("2"); },
         "SELECT Revenue.* FROM Revenue WHERE Revenue.AccountID = 2 AND Revenue.Date >= #2005/01/01# "
         "AND Revenue.Date <= #2005/12/31# ORDER By Revenue.Date, Revenue.ID"},
        {"all revenues, all time", kAll, [] { return SqlRevenueListAll(); },
         "SELECT Revenue.*, (select Account.Name from Account where Revenue.AccountID = Account.ID) as AccountName "
         "FROM Revenue ORDER BY Revenue.Date, Revenue.ID"},

        // Totals over the display period.
        {"expense total, all time", kAll, [] { return SqlExpenseTotal(); },
         "SELECT sum(Expense.Amount) as Total FROM Expense"},
        {"expense total, one day", kDay, [] { return SqlExpenseTotal(); },
         "SELECT sum(Expense.Amount) as Total FROM Expense WHERE (Expense.Date = #2005/01/27# )"},
        {"revenue total, all time", kAll, [] { return SqlRevenueTotal(); }, "SELECT sum(Amount) as Total FROM Revenue"},
        {"revenue total, 2005", kYear2005, [] { return SqlRevenueTotal(); },
         "SELECT sum(Amount) as Total FROM Revenue WHERE (Revenue.Date >= #2005/01/01# AND Revenue.Date <= #2005/12/31# )"},
        {"card expenses total, one day", kDay, [] { return SqlCreditcardAllTotal(); },
         "SELECT SUM(Expense.Amount) AS Total FROM Expense WHERE Expense.Type <> 0 AND (Expense.Date = #2005/01/27# )"},
        {"expense account total, all time", kAll, [] { return SqlExpenseAccountTotal("3"); },
         "SELECT SUM(Expense.Amount) AS Total FROM Expense WHERE (Expense.AccountID = 3) "},
        {"revenue account total, one day", kDay, [] { return SqlRevenueAccountTotal("2"); },
         "SELECT SUM(Revenue.Amount) AS Total FROM Revenue WHERE (Revenue.AccountID = 2) AND (Revenue.Date = #2005/01/27# )"},
        {"card total, February 2004", kFeb2004, [] { return SqlCreditcardTotal("5"); },
         "SELECT SUM(Expense.Amount) AS Total FROM Expense WHERE (Expense.Type = 5) "
         "AND (Expense.Date >= #2004/2/01# AND Expense.Date <= #2004/2/29# )"},

        // Grouped totals over the display period.
        {"expense totals by account, all time", kAll, [] { return SqlExpenseTotalsByAccount(); },
         "SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Account RIGHT OUTER JOIN Expense "
         "ON Expense.AccountID = Account.ID GROUP BY Account.Name "},
        {"revenue totals by account, one day", kDay, [] { return SqlRevenueTotalsByAccount(); },
         "SELECT Account.Name, SUM(Revenue.Amount) AS Total FROM Account RIGHT OUTER JOIN Revenue "
         "ON Revenue.AccountID = Account.ID WHERE Revenue.Date = #2005/01/27# GROUP BY Account.Name "},
        {"card totals by card, all time", kAll, [] { return SqlCreditcardTotalsByCard(); },
         "SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Account RIGHT OUTER JOIN Expense "
         "ON Expense.Type = Account.ID WHERE Expense.Type <> 0 GROUP BY Account.Name "},
        {"card totals by card, one day", kDay, [] { return SqlCreditcardTotalsByCard(); },
         "SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Account RIGHT OUTER JOIN Expense "
         "ON Expense.Type = Account.ID WHERE Expense.Type <> 0 AND Expense.Date = #2005/01/27# GROUP BY Account.Name "},

        // Date ranges, month and day totals: the display period does not apply.
        {"expense date range", kDay, [] { return SqlExpenseDateRange(); },
         "SELECT Max(Expense.Date) as MaxDate, Min(Expense.Date) as MinDate FROM Expense"},
        {"revenue date range", kDay, [] { return SqlRevenueDateRange(); },
         "SELECT Max(Revenue.Date) as MaxDate, Min(Revenue.Date) as MinDate FROM Revenue"},
        {"expense month total, February 2004", kDay, [] { return SqlExpenseMonthTotal("2004", "2"); },
         "SELECT SUM(Expense.Amount) AS Total FROM Expense Where Expense.Date >= #2004/2/01#  "
         "AND Expense.Date <= #2004/2/29# "},
        {"expense month total, month 02", kAll, [] { return SqlExpenseMonthTotal("2004", "02"); },
         "SELECT SUM(Expense.Amount) AS Total FROM Expense Where Expense.Date >= #2004/02/01#  AND Expense.Date <= ## "},
        {"revenue month total, February 2005", kAll, [] { return SqlRevenueMonthTotal("2005", "2"); },
         "SELECT SUM(Revenue.Amount) AS Total FROM Revenue Where Revenue.Date >= #2005/2/01#  "
         "AND Revenue.Date <= #2005/2/28# "},
        {"card expenses month total", kAll, [] { return SqlCreditcardAllMonthTotal("2005", "12"); },
         "SELECT SUM(Expense.Amount) AS Total FROM Expense Where Expense.Type<>0 and ( Expense.Date >= #2005/12/01#  "
         "AND Expense.Date <= #2005/12/31# )"},
        {"expense account month total", kAll, [] { return SqlExpenseAccountMonthTotal("2005", "11", "3"); },
         "SELECT SUM(Expense.Amount) AS Total FROM Expense WHERE (Expense.AccountID = 3) AND Expense.Date >= #2005/11/01#  "
         "AND Expense.Date <= #2005/11/30# "},
        {"revenue account month total", kAll, [] { return SqlRevenueAccountMonthTotal("2005", "1", "2"); },
         "SELECT SUM(Revenue.Amount) AS Total FROM Revenue WHERE (Revenue.AccountID = 2) AND Revenue.Date >= #2005/1/01#  "
         "AND Revenue.Date <= #2005/1/31# "},
        {"card month total", kAll, [] { return SqlCreditcardMonthTotal("2005", "4", "5"); },
         "SELECT SUM(Expense.Amount) AS Total FROM Expense WHERE (Expense.Type = 5) AND Expense.Date >= #2005/4/01#  "
         "AND Expense.Date <= #2005/4/30# "},
        {"day expense total", kDay, [] { return SqlDayExpenseTotal("2005/01/27"); },
         "SELECT SUM(Expense.Amount) AS TodayTotalExpense FROM Expense WHERE Expense.Date = #2005/01/27#"},
        {"day revenue total", kDay, [] { return SqlDayRevenueTotal("2005/01/27"); },
         "SELECT SUM(Revenue.Amount) AS TodayTotalRevenue FROM Revenue WHERE Revenue.Date = #2005/01/27#"},

        // Dashboard totals by account; today is fixed to Thursday 2005/01/27.
        {"day expenses by account", kDay, [] { return SqlDayExpenseByAccount("2005/1/27"); },
         "SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Expense INNER JOIN Account "
         "ON Expense.AccountID = Account.ID Where Expense.Date = #2005/1/27# GROUP BY Account.Name "},
        {"day revenues by account", kAll, [] { return SqlDayRevenueByAccount("2005/1/27"); },
         "SELECT Account.Name, SUM(Revenue.Amount) AS Total FROM Revenue INNER JOIN Account "
         "ON Revenue.AccountID = Account.ID Where Revenue.Date = #2005/1/27# GROUP BY Account.Name "},
        {"this week's expenses by account", kAll, [] { return SqlThisWeekExpenseByAccount(); },
         "SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Expense INNER JOIN Account "
         "ON Expense.AccountID = Account.ID Where Expense.Date >= #2005/01/23#  AND Expense.Date <= #2005/01/29# "
         "GROUP BY Account.Name "},
        {"this month's revenues by account", kAll, [] { return SqlThisMonthRevenueByAccount(); },
         "SELECT Account.Name, SUM(Revenue.Amount) AS Total FROM Revenue INNER JOIN Account "
         "ON Revenue.AccountID = Account.ID Where Revenue.Date >= #2005/1/01#  AND Revenue.Date <= #2005/1/31# "
         "GROUP BY Account.Name "},
        {"this year's expenses by account", kAll, [] { return SqlThisYearExpenseByAccount(); },
         "SELECT Account.Name, SUM(Expense.Amount) AS Total FROM Expense INNER JOIN Account "
         "ON Expense.AccountID = Account.ID Where Expense.Date >= #2005/01/01#  AND Expense.Date <= #2005/12/31# "
         "GROUP BY Account.Name "},

        // Budget totals.
        {"budget month, leap February", kAll, [] { return SqlBudgetMonthTotal("2008/02/15", "Revenue", "2"); },
         "SELECT SUM(Revenue.Amount) AS MonthTotal From Revenue WHERE AccountID = 2 "
         "AND (Revenue.Date >= #2008/02/01# AND Revenue.Date <= #2008/02/29#  )"},
        {"budget day of a card", kAll, [] { return SqlBudgetDayTotal("2005/1/27", "Creditcard", "5"); },
         "SELECT SUM(Expense.Amount) AS MonthTotal From Expense WHERE Type = 5 AND (Expense.Date = #2005/1/27#  )"},
        {"budget year", kAll, [] { return SqlBudgetYearTotal("2005/01/27", "Expense", "3"); },
         "SELECT SUM(Expense.Amount) AS MonthTotal From Expense WHERE AccountID = 3 "
         "AND (Expense.Date >= #2005/01/01# AND Expense.Date <= #2005/12/31#  )"},
        {"budget week", kAll, [] { return SqlBudgetWeekTotal("Expense", "3"); },
         "SELECT SUM(Expense.Amount) AS MonthTotal From Expense WHERE AccountID = 3 "
         "AND (Expense.Date >= #2005/01/23# AND Expense.Date <= #2005/01/29#  )"},
    };
    return cases;
}

// One period-condition case. table is the prefix put before .Date, and expected is the bare
// condition with its trailing space, or empty when no condition applies.
struct ConditionCase {
    Period period;
    const char *table;
    QString expected;
};

} // namespace

// Fixture that adds a way to install a period into the globals that the builders read.
class BuilderTextTest : public LumbrixTest
{
protected:
    // Writes all three globals on every call, so no parameter from the previous case survives. For
    // example, kDay clears the month left by kJan2005.
    static void Use(const Period &period)
    {
        PeriodMode = period.mode;
        Parameter1 = period.p1;
        Parameter2 = period.p2;
    }
};

// Runs every row of textCases against the same fixed today.
TEST_F(BuilderTextTest, EveryBuilderGivesItsExactText)
{
    // Set before the loop because the week, month and year dashboard builders and
    // SqlBudgetWeekTotal read today rather than the period globals.
    SetFixedToday(QDate(2005, 1, 27));
    for (const TextCase &c : textCases()) {
        // Labels any failure with the case name, since all cases share one test.
        SCOPED_TRACE(c.label);
        // Must come before c.build() so that builders using the period see this case's values.
        Use(c.period);
        // Compared as std::string so that googletest can print both texts when they differ.
        EXPECT_EQ(c.build().toStdString(), c.expected.toStdString());
    }
}

// Calls GetPeriodCondition directly for each mode. The month cases cover leap and common
// Februaries, 30- and 31-day months, and month text it does not accept.
TEST_F(BuilderTextTest, PeriodConditionFollowsModeAndMonthEndRule)
{
    // A month of "02" or "13" and the unknown mode 7 all give an empty condition. Year 1900 still
    // ends February on the 29th, as does 2000. A range uses p1 and p2 unchanged as its bounds.
    const std::vector<ConditionCase> cases{
        {kAll, "Expense", ""},
        {kYear2005, "Revenue", "Revenue.Date >= #2005/01/01# AND Revenue.Date <= #2005/12/31# "},
        {kFeb2004, "Expense", "Expense.Date >= #2004/2/01# AND Expense.Date <= #2004/2/29# "},
        {{PeriodMonth, "2000", "2"}, "Expense", "Expense.Date >= #2000/2/01# AND Expense.Date <= #2000/2/29# "},
        {{PeriodMonth, "1900", "2"}, "Expense", "Expense.Date >= #1900/2/01# AND Expense.Date <= #1900/2/29# "},
        {{PeriodMonth, "2005", "2"}, "Expense", "Expense.Date >= #2005/2/01# AND Expense.Date <= #2005/2/28# "},
        {{PeriodMonth, "2005", "9"}, "Revenue", "Revenue.Date >= #2005/9/01# AND Revenue.Date <= #2005/9/30# "},
        {{PeriodMonth, "2005", "12"}, "Revenue", "Revenue.Date >= #2005/12/01# AND Revenue.Date <= #2005/12/31# "},
        {{PeriodMonth, "2005", "02"}, "Expense", ""},
        {{PeriodMonth, "2005", "13"}, "Expense", ""},
        {{PeriodDay, "2005/01/27", ""}, "Revenue", "Revenue.Date = #2005/01/27# "},
        {{PeriodRange, "2005/01/01", "2005/03/31"}, "Expense",
         "Expense.Date >= #2005/01/01# AND Expense.Date <= #2005/03/31# "},
        {{7, "2005", "1"}, "Expense", ""},
    };
    for (const ConditionCase &c : cases) {
        // The two-string arg fills %2 and %3 together, so a trace reads "mode", the mode number,
        // then p1 and p2.
        SCOPED_TRACE(QStringLiteral("mode %1 %2 %3").arg(c.period.mode).arg(c.period.p1, c.period.p2).toStdString());
        Use(c.period);
        // The table name is converted from the plain C string in the case to a QString, which the
        // builder uses as the column prefix.
        EXPECT_EQ(GetPeriodCondition(QString::fromLatin1(c.table)).toStdString(), c.expected.toStdString());
    }
}

// Pins the day count per month. February counts 29 days in 1900, 2004 and 2100 alike, and 28 in
// 2005.
TEST_F(BuilderTextTest, MonthEndRuleHasNoCenturyException)
{
    struct Case {
        QDate date;
        int days;
    };
    // Only the year and month of each date matter. The day parts (10, 1, 29, 28, 30, 1) vary to
    // show that they do not change the count.
    for (const Case &c : {Case{QDate(1900, 2, 10), 29}, Case{QDate(2100, 2, 1), 29}, Case{QDate(2004, 2, 29), 29},
                          Case{QDate(2005, 2, 28), 28}, Case{QDate(2005, 4, 30), 30}, Case{QDate(2005, 12, 1), 31}}) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        // For example, 2005-04-30 gives 30 and 2005-12-01 gives 31.
        EXPECT_EQ(GetDaysOfMonth(c.date), c.days);
    }
    // A month of "0" has no end day and yields an empty string.
    EXPECT_EQ(MonthEndDay("2005", "0"), QString());
    // Month text with a leading zero also yields an empty string. This is why
    // SqlExpenseMonthTotal("2004", "02") above ends in an empty ## literal.
    EXPECT_EQ(MonthEndDay("2005", "07"), QString());
}

// Checks that the current week starts on the Sunday on or before today and ends six days later, on
// Saturday.
TEST_F(BuilderTextTest, WeekRunsFromSundayToSaturdayAroundToday)
{
    struct Case {
        QDate today;
        QDate first;
    };
    // A Sunday, a Saturday, and a week that spans the turn of the year.
    for (const Case &c : {Case{QDate(2005, 1, 2), QDate(2005, 1, 2)}, Case{QDate(2005, 1, 8), QDate(2005, 1, 2)},
                          Case{QDate(2004, 12, 31), QDate(2004, 12, 26)}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // Each case moves today, so the bounds come from that case's date. A Friday, 2004-12-31,
        // gives a week starting 2004-12-26, in the previous... same year, before the turn to 2005.
        SetFixedToday(c.today);
        const WeekBounds week = CurrentWeekBounds();
        EXPECT_EQ(week.first, c.first);
        // last is always first plus six days. For example, 2005-01-02 gives 2005-01-08.
        EXPECT_EQ(week.last, c.first.addDays(6));
    }
    // Today is set explicitly again so that the final check does not depend on the last loop case.
    SetFixedToday(QDate(2005, 1, 2));
    // With the Creditcard catalog, the budget filter is on Type rather than AccountID. The week of
    // Sunday 2005-01-02 appears as #2005/01/02# to #2005/01/08#, with zero-padded month and day.
    EXPECT_EQ(SqlBudgetWeekTotal("Creditcard", "5"),
              "SELECT SUM(Expense.Amount) AS MonthTotal From Expense WHERE Type = 5 "
              "AND (Expense.Date >= #2005/01/02# AND Expense.Date <= #2005/01/08#  )");
}
