/*
 * Exercises the period dialog against a test book. Rows are written through the revenue and
 * expense insert helpers, and the stored period lives in the PeriodMode, Parameter1 and Parameter2
 * globals. Each test builds an frmDate, calls Init, and then reads or drives its named child
 * widgets through the DialogTest helpers. Init must run before any child is read, because it fills
 * the year lists and picks the option from the stored period. OK either writes the chosen period
 * to the globals and sets TransactionChanged, or shows one message and leaves them as they were.
 */
#include "DialogTest.h"

#include "data/ProgramState.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "ui/dialogs/frmDate.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCalendarWidget>
#include <QRadioButton>

class frmDateTest : public DialogTest
{
protected:
    // Inserts one revenue row whose other fields are fixed, so only its date matters to the year
    // lists; a failing ASSERT here returns from this helper only, not from the calling test.
    static void AddRevenue(const QString &day)
    {
        ASSERT_TRUE(DoSQL(SqlInsertRevenue(QStringLiteral("1"), day, QStringLiteral("1"), QString())));
    }
    // Inserts one expense row the same way; only the day varies between calls.
    static void AddExpense(const QString &day)
    {
        ASSERT_TRUE(DoSQL(SqlInsertExpense(QStringLiteral("1"), day, QStringLiteral("1"), QString(),
                                           QStringLiteral("0"), QStringLiteral("True"))));
    }
    // Collects a combo's item texts in order, so a whole list can be compared in one EXPECT_EQ.
    static QStringList Items(const QComboBox *list)
    {
        QStringList items;
        for (int index = 0; index < list->count(); ++index)
            items << list->itemText(index);
        return items;
    }
    // Looks up a named combo, or clicks a named option, from plain ASCII widget names.
    static QComboBox *List(const QWidget *dialog, const char *name) { return Child<QComboBox>(dialog, QString::fromLatin1(name)); }
    static void Choose(const QWidget *dialog, const char *option) { Click(dialog, QString::fromLatin1(option)); }
};

TEST_F(frmDateTest, YearListsSpanTheRevenueAndExpenseDates)
{
    // Each case gives the revenue and expense days, then the items both year lists must hold and
    // the year they open on. The expected years have no gaps: for example, revenue in 2003–2004
    // and expenses in 2002–2005 give 2002, 2003, 2004 and 2005.
    const struct {
        QStringList revenues;
        QStringList expenses;
        QStringList years;
        QString selected;
    } cases[] = {
        {{}, {}, {"2005"}, "2005"},
        {{"2003/5/1"}, {"2003/6/1"}, {"2003"}, "2003"},
        {{"2003/5/1", "2004/1/1"}, {"2002/12/31", "2005/3/1"}, {"2002", "2003", "2004", "2005"}, "2005"},
        {{}, {"2001/1/1", "2003/1/1"}, {"2001", "2002", "2003", "2004", "2005"}, "2005"},
    };
    for (const auto &c : cases) {
        // Clears the rows the previous case added, so each case's lists come from its own days.
        ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM Revenue WHERE Revenue.ID > 0")));
        ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM Expense WHERE Expense.ID > 0")));
        for (const QString &day : c.revenues)
            AddRevenue(day);
        for (const QString &day : c.expenses)
            AddExpense(day);
        frmDate dialog;
        dialog.Init();
        // cmbYear1 serves the year option and cmbYear2 the month option, and both must be filled
        // alike.
        for (const char *name : {"cmbYear1", "cmbYear2"}) {
            EXPECT_EQ(Items(List(&dialog, name)), c.years) << c.years.join(' ').toStdString();
            EXPECT_EQ(List(&dialog, name)->currentText(), c.selected);
        }
    }
    // No case, not even the one with an empty book, makes the dialog show a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(frmDateTest, OpensOnTheStoredPeriodWithOnlyItsFieldsEnabled)
{
    // Gives the year lists a row to read; the stored year 2004 is then expected as their current
    // text.
    AddRevenue(QStringLiteral("2003/5/1"));
    // Each case is a stored period, the option the dialog must open on, and the only fields that
    // option leaves enabled.
    const struct {
        long mode;
        QString parameter1, parameter2;
        const char *option;
        QStringList enabled;
    } cases[] = {
        {PeriodAll, "", "", "optAllTime", {}},
        {PeriodYear, "2004", "", "optYear", {"cmbYear1"}},
        {PeriodMonth, "2004", "7", "optMonth", {"cmbYear2", "cmbMonth"}},
        {PeriodDay, "2004/02/29", "", "optDay", {"txtDay", "cmdDay"}},
        {PeriodRange, "2004/01/01", "2004/03/01", "optPeriod", {"txtStartDay", "txtEndDay", "cmdStartDay", "cmdEndDay"}},
    };
    // Every period field; each must be enabled exactly when the case lists it.
    const QStringList fields{"cmbYear1", "cmbYear2", "cmbMonth", "txtDay", "cmdDay",
                             "txtStartDay", "txtEndDay", "cmdStartDay", "cmdEndDay"};
    for (const auto &c : cases) {
        // Init reads these globals, so they are set before the dialog is built.
        PeriodMode = c.mode;
        Parameter1 = c.parameter1;
        Parameter2 = c.parameter2;
        frmDate dialog;
        dialog.Init();
        EXPECT_TRUE(Child<QRadioButton>(&dialog, QString::fromLatin1(c.option))->isChecked()) << c.option;
        for (const QString &field : fields)
            EXPECT_EQ(Child<QWidget>(&dialog, field)->isEnabled(), c.enabled.contains(field))
                << c.option << " " << field.toStdString();
        // Besides the option, each mode's stored parameters must appear in its own fields: the
        // year in cmbYear1, the year and month in cmbYear2 and cmbMonth, and the day or both range
        // ends as text.
        if (c.mode == PeriodYear) {
            EXPECT_EQ(List(&dialog, "cmbYear1")->currentText(), QStringLiteral("2004"));
        }
        if (c.mode == PeriodMonth) {
            EXPECT_EQ(List(&dialog, "cmbYear2")->currentText(), QStringLiteral("2004"));
            EXPECT_EQ(List(&dialog, "cmbMonth")->currentText(), QStringLiteral("7"));
        }
        if (c.mode == PeriodDay) {
            EXPECT_EQ(Text(&dialog, QStringLiteral("txtDay")), c.parameter1);
        }
        if (c.mode == PeriodRange) {
            EXPECT_EQ(Text(&dialog, QStringLiteral("txtStartDay")), c.parameter1);
            EXPECT_EQ(Text(&dialog, QStringLiteral("txtEndDay")), c.parameter2);
        }
    }
}

// A screen reader ticks an option through its toggle action, which is no
// click: the option's fields must follow the state all the same.
TEST_F(frmDateTest, AnOptionTurnedOnWithoutAClickEnablesItsFields)
{
    // The options are toggled in this order on one dialog, so each toggle must also disable the
    // fields the previous option enabled. The dialog opens on optAllTime, so placing it last makes
    // its toggle a real change that must turn every field off.
    const struct {
        const char *option;
        QStringList enabled;
    } cases[] = {
        {"optYear", {"cmbYear1"}},
        {"optMonth", {"cmbYear2", "cmbMonth"}},
        {"optDay", {"txtDay", "cmdDay"}},
        {"optPeriod", {"txtStartDay", "txtEndDay", "cmdStartDay", "cmdEndDay"}},
        {"optAllTime", {}},
    };
    const QStringList fields{"cmbYear1", "cmbYear2", "cmbMonth", "txtDay", "cmdDay",
                             "txtStartDay", "txtEndDay", "cmdStartDay", "cmdEndDay"};
    frmDate dialog;
    dialog.Init();
    for (const auto &c : cases) {
        auto *option = Child<QRadioButton>(&dialog, QString::fromLatin1(c.option));
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(option);
        // doAction below needs an accessible interface with actions, so the test stops if either
        // is missing.
        ASSERT_NE(spoken, nullptr);
        ASSERT_NE(spoken->actionInterface(), nullptr);
        spoken->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        ASSERT_TRUE(option->isChecked()) << c.option;
        for (const QString &field : fields)
            EXPECT_EQ(Child<QWidget>(&dialog, field)->isEnabled(), c.enabled.contains(field))
                << c.option << " " << field.toStdString();
    }
}

TEST_F(frmDateTest, AStoredYearOutsideTheBooksDatesStillShows)
{
    AddRevenue(QStringLiteral("2003/5/1"));
    PeriodMode = PeriodYear;
    Parameter1 = QStringLiteral("2001");
    frmDate dialog;
    dialog.Init();
    // With rows only in 2003, the stored 2001 is added beside 2003 without filling in 2002. It is
    // selected on opening, and OK writes it back unchanged.
    EXPECT_EQ(Items(List(&dialog, "cmbYear1")), (QStringList{"2001", "2003"}));
    EXPECT_EQ(Items(List(&dialog, "cmbYear2")), (QStringList{"2001", "2003"}));
    EXPECT_EQ(List(&dialog, "cmbYear1")->currentText(), QStringLiteral("2001"));
    Click(&dialog, QStringLiteral("cmdOK"));
    EXPECT_EQ(Parameter1, QStringLiteral("2001"));
}

TEST_F(frmDateTest, OkWritesTheChosenPeriod)
{
    // Each option is chosen with its fields left at their defaults, so the expected parameters are
    // those defaults: year 2005, month 1, day 2005/01/27, and a range from one month earlier,
    // 2004/12/27, to that day.
    const struct {
        const char *option;
        long mode;
        QString parameter1, parameter2;
    } cases[] = {
        {"optAllTime", PeriodAll, "", ""},
        {"optYear", PeriodYear, "2005", ""},
        {"optMonth", PeriodMonth, "2005", "1"},
        {"optDay", PeriodDay, "2005/01/27", ""},
        {"optPeriod", PeriodRange, "2004/12/27", "2005/01/27"},
    };
    for (const auto &c : cases) {
        // The value 7 and the text old match no case, so each expectation proves OK overwrote all
        // three globals; TransactionChanged is reset so each case sees its own setting.
        PeriodMode = 7;
        Parameter1 = Parameter2 = QStringLiteral("old");
        TransactionChanged = false;
        frmDate dialog;
        dialog.Init();
        Choose(&dialog, c.option);
        Click(&dialog, QStringLiteral("cmdOK"));
        ASSERT_TRUE(Accepted(dialog)) << c.option;
        EXPECT_EQ(PeriodMode, c.mode);
        EXPECT_EQ(Parameter1, c.parameter1) << c.option;
        EXPECT_EQ(Parameter2, c.parameter2) << c.option;
        EXPECT_TRUE(TransactionChanged);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(frmDateTest, ATypedDayIsCheckedAndWrittenZeroPadded)
{
    frmDate dialog;
    dialog.Init();
    Choose(&dialog, "optDay");
    // A valid day followed by extra text is refused whole with the date-format message, and
    // PeriodMode stays PeriodAll with TransactionChanged false.
    Type(&dialog, QStringLiteral("txtDay"), QStringLiteral("2005/1/1# OR 1=1 OR #1"));
    Click(&dialog, QStringLiteral("cmdOK"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("日期格式不正確，請重新輸入！")});
    EXPECT_FALSE(Accepted(dialog));
    EXPECT_EQ(PeriodMode, PeriodAll);
    EXPECT_FALSE(TransactionChanged);

    // The same dialog then accepts a day with blanks around it and dashes for slashes, and writes
    // month and day padded to two digits: 2004-2-9 becomes 2004/02/09.
    Type(&dialog, QStringLiteral("txtDay"), QStringLiteral(" 2004-2-9 "));
    Click(&dialog, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(dialog));
    EXPECT_EQ(PeriodMode, PeriodDay);
    EXPECT_EQ(Parameter1, QStringLiteral("2004/02/09"));
}

// Only days a book may hold make a period, whichever way they come: typed,
// or a year of a period stored by an older version that the dialog shows
// again. The ends of the range themselves are taken.
TEST_F(frmDateTest, PeriodsOutsideTheDaysABookMayHoldAreRefused)
{
    const QString outside = QStringLiteral("日期必須在 1900/01/01 到 2199/12/31 之間。");
    // Each case is a typed day, a typed range, or a stored year that Init shows again and OK then
    // confirms; taken says whether OK must accept it, and the days sit just past or exactly on the
    // bounds.
    const struct {
        long storedMode;
        const char *storedYear;
        const char *option;
        const char *day;
        const char *start;
        const char *end;
        bool taken;
    } cases[] = {
        {PeriodAll, "", "optDay", "0001/01/01", "", "", false},
        {PeriodAll, "", "optDay", "2200/1/1", "", "", false},
        {PeriodAll, "", "optDay", "1900/1/1", "", "", true},
        {PeriodAll, "", "optPeriod", "", "1899/12/31", "2005/01/01", false},
        {PeriodAll, "", "optPeriod", "", "2005/01/01", "9999/12/31", false},
        {PeriodAll, "", "optPeriod", "", "1900/01/01", "2199/12/31", true},
        {PeriodYear, "9999", "optYear", "", "", "", false},
        {PeriodMonth, "1899", "optMonth", "", "", "", false},
        {PeriodYear, "2199", "optYear", "", "", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.storedYear + c.day + c.start + " " + c.end);
        PeriodMode = c.storedMode;
        Parameter1 = QString::fromLatin1(c.storedYear);
        // Gives the case stored in month mode a month to go with its year.
        Parameter2 = QStringLiteral("1");
        TransactionChanged = false;
        // Cleared so each case compares only its own messages.
        messages.Clear();
        frmDate dialog;
        dialog.Init();
        Choose(&dialog, c.option);
        // Empty strings mark boxes the case does not type into; those keep the dialog's defaults.
        if (*c.day)
            Type(&dialog, QStringLiteral("txtDay"), QString::fromLatin1(c.day));
        if (*c.start) {
            Type(&dialog, QStringLiteral("txtStartDay"), QString::fromLatin1(c.start));
            Type(&dialog, QStringLiteral("txtEndDay"), QString::fromLatin1(c.end));
        }
        Click(&dialog, QStringLiteral("cmdOK"));
        EXPECT_EQ(Accepted(dialog), c.taken);
        EXPECT_EQ(TransactionChanged, c.taken);
        EXPECT_EQ(messages.Texts(), c.taken ? QStringList{} : QStringList{outside});
        // A refused period leaves the stored mode as it was.
        if (!c.taken) {
            EXPECT_EQ(PeriodMode, c.storedMode);
        }
    }
}

TEST_F(frmDateTest, ASpanMayNotEndBeforeItStarts)
{
    // Fixes today on 2005/03/31, so the default span starts in February, which has no 31st in
    // 2005.
    SetFixedToday(QDate(2005, 3, 31));
    PeriodMode = PeriodYear;
    Parameter1 = QStringLiteral("2005");
    frmDate dialog;
    dialog.Init();
    // The default span reaches one month back, to a shorter month's end.
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtStartDay")), QStringLiteral("2005/02/28"));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtEndDay")), QStringLiteral("2005/03/31"));

    Choose(&dialog, "optPeriod");
    // The end is one day before the start.
    Type(&dialog, QStringLiteral("txtStartDay"), QStringLiteral("2005/01/11"));
    Type(&dialog, QStringLiteral("txtEndDay"), QStringLiteral("2005/01/10"));
    Click(&dialog, QStringLiteral("cmdOK"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("結束日期需大於開始日期！\r\n請重新輸入！")});
    EXPECT_EQ(messages.shown.front().icon, MsgIcon::Critical);
    // After the refusal both boxes hold the defaults again, not the typed days.
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtStartDay")), QStringLiteral("2005/02/28"));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtEndDay")), QStringLiteral("2005/03/31"));
    EXPECT_FALSE(Accepted(dialog));
    // Cancel leaves the stored year period and TransactionChanged untouched.
    Click(&dialog, QStringLiteral("cmdCancel"));
    EXPECT_EQ(PeriodMode, PeriodYear);
    EXPECT_EQ(Parameter1, QStringLiteral("2005"));
    EXPECT_FALSE(TransactionChanged);

    // A second dialog shows that a start equal to the end is accepted, and that the unpadded
    // 2005/1/10 is stored padded.
    frmDate again;
    again.Init();
    Choose(&again, "optPeriod");
    Type(&again, QStringLiteral("txtStartDay"), QStringLiteral("2005/1/10"));
    Type(&again, QStringLiteral("txtEndDay"), QStringLiteral("2005/01/10"));
    Click(&again, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(again));
    EXPECT_EQ(PeriodMode, PeriodRange);
    EXPECT_EQ(Parameter1, QStringLiteral("2005/01/10"));
    EXPECT_EQ(Parameter2, QStringLiteral("2005/01/10"));
}

TEST_F(frmDateTest, EachCalendarButtonFillsItsOwnBox)
{
    frmDate dialog;
    dialog.Init();
    // The dialog is shown so that isVisible reports the calendar's real state; isVisible is false
    // while the parent is hidden.
    dialog.show();
    Choose(&dialog, "optPeriod");
    auto *calendar = Child<QCalendarWidget>(&dialog, QStringLiteral("MonthView"));
    EXPECT_FALSE(calendar->isVisible());

    Click(&dialog, QStringLiteral("cmdStartDay"));
    // Opening the calendar from the start button selects the start box's date, the default
    // 2004/12/27.
    EXPECT_EQ(calendar->selectedDate(), QDate(2004, 12, 27));
    // A second click keeps it open.
    Click(&dialog, QStringLiteral("cmdStartDay"));
    ASSERT_TRUE(calendar->isVisible());
    // Emitting clicked acts as a pick on the calendar: the date goes into the box whose button
    // opened it, the other box keeps its text, and the calendar hides.
    emit calendar->clicked(QDate(2004, 11, 5));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtStartDay")), QStringLiteral("2004/11/05"));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtEndDay")), QStringLiteral("2005/01/27"));
    EXPECT_FALSE(calendar->isVisible());

    // Opening the calendar from the end button sends the next pick to the end box.
    Click(&dialog, QStringLiteral("cmdEndDay"));
    emit calendar->clicked(QDate(2005, 1, 2));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtEndDay")), QStringLiteral("2005/01/02"));
}

TEST_F(frmDateTest, UnreadableDateRangesAreReportedAndTheDialogStillOpens)
{
    // With the connection closed, both the revenue and the expense date-range reads fail.
    CloseConnection();
    frmDate dialog;
    dialog.Init();
    const QStringList texts = messages.Texts();
    ASSERT_EQ(texts.size(), 4); // each failed read: the runner's report, then the dialog's
    EXPECT_TRUE(texts[1].contains(QStringLiteral("取得收入最大最小日期失敗！")) && texts[1].contains(QStringLiteral("frmDate")));
    EXPECT_TRUE(texts[3].contains(QStringLiteral("取得支出最大最小日期失敗！")));
    // The year lists fall back to the single year 2005, and the dialog opens on optAllTime.
    EXPECT_EQ(Items(List(&dialog, "cmbYear1")), QStringList{QStringLiteral("2005")});
    EXPECT_TRUE(Child<QRadioButton>(&dialog, QStringLiteral("optAllTime"))->isChecked());
}
