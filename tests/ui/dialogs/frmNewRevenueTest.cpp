/*
 * Exercises frmNewRevenue: the checks OK makes on amount and date, the number and date forms it
 * accepts, new and edit modes, the calendar popup, caption hints and modal use. After each OK it
 * reads back the Revenue table. SetUp adds two revenue accounts and one expense account, so the
 * account list must leave the expense account out. A new revenue opens dated 2005/01/27, and a
 * refused date is put back to that same text.
 */
#include "DialogTest.h"

#include "data/ProgramState.h"
#include "data/modSQLTableRevenue.h"
#include "ui/dialogs/frmNewRevenue.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

class frmNewRevenueTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        salary = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪資"));
        bonus = AddAccount(QStringLiteral("Revenue"), QStringLiteral("獎金"));
        // Gives the account list something it must skip and brings the Account table to three
        // rows.
        AddAccount(QStringLiteral("Expense"), QStringLiteral("食"));
    }

    // Sorted by ID, so back() is the newest row.
    static std::vector<QVariantMap> Revenues() { return Rows(QStringLiteral("SELECT Revenue.* FROM Revenue ORDER BY Revenue.ID")); }

    QString salary;
    QString bonus;
};

TEST_F(frmNewRevenueTest, RefusesBadAmountsAndDatesInOneMessage)
{
    const QString amountBad = QStringLiteral("金額不正確，請重新輸入！");
    const QString belowOne = QStringLiteral("金額需大於 0，請重新輸入！");
    const QString dateBad = QStringLiteral("日期格式不正確，請重新輸入！");
    const QString dayOutside = QStringLiteral("日期必須在 1900/01/01 到 2199/12/31 之間。");
    // Each case gives typed texts and the one exact message OK must show. When both fields are
    // bad, the two texts are joined by CR LF, amount first. 0.4, 0.5 and negatives are refused
    // like 0, 1,00 and 1e3 are not taken as numbers, and days outside 1900/01/01 to 2199/12/31 get
    // their own text.
    const struct {
        const char *amount;
        const char *date;
        QString message;
    } cases[] = {
        {"", "2005/01/02", amountBad},
        {"0", "2005/01/02", belowOne},
        {"0.4", "2005/01/02", belowOne},
        {"0.5", "2005/01/02", belowOne},
        {"-5", "2005/01/02", belowOne},
        {"1,00", "2005/01/02", amountBad},
        {"100", "2005/01-02", dateBad},
        {"1e3", "2005/01/02", amountBad},
        {"100)'", "2005/01/02", amountBad},
        {"100", "", dateBad},
        {"100", "2005/2/30", dateBad},
        {"100", "2005/1/2'); DELETE FROM Account; --", dateBad},
        {"abc", "2005/2/30", amountBad + QStringLiteral("\r\n") + dateBad},
        {"100", "0001/01/01", dayOutside},
        {"100", "1899/12/31", dayOutside},
        {"100", "2200-1-1", dayOutside},
        {"100", "9999/12/31", dayOutside},
        {"0", "9999/12/31", belowOne + QStringLiteral("\r\n") + dayOutside},
    };
    for (const auto &c : cases) {
        frmNewRevenue dialog;
        dialog.Init(QStringLiteral("New"), QStringLiteral("薪資"), QStringLiteral("0"));
        Type(&dialog, QStringLiteral("txtAmount"), QString::fromUtf8(c.amount));
        Type(&dialog, QStringLiteral("txtDate"), QString::fromUtf8(c.date));
        // Cleared after Init so only OK's messages are compared.
        messages.Clear();
        Click(&dialog, QStringLiteral("cmdOK"));
        // Exactly one message, compared whole, with the typed texts printed on failure.
        ASSERT_EQ(messages.Texts(), QStringList{c.message}) << c.amount << " " << c.date;
        EXPECT_EQ(messages.shown.front().icon, MsgIcon::Critical);
        // A bad field is reset: the amount to 0, the date to 2005/01/27. Which field was bad
        // follows from the message. For example, "abc" with 2005/2/30 gives both texts, so both
        // fields are reset. 100 with 2005/01-02 gives only the date text, so 100 stays in the
        // amount box.
        const bool dateWasBad = c.message.contains(dateBad) || c.message.contains(dayOutside);
        const bool amountWasBad = c.message != dateBad && c.message != dayOutside;
        EXPECT_EQ(Text(&dialog, QStringLiteral("txtAmount")), amountWasBad ? QStringLiteral("0") : QString::fromUtf8(c.amount));
        EXPECT_EQ(Text(&dialog, QStringLiteral("txtDate")), dateWasBad ? QStringLiteral("2005/01/27") : QString::fromUtf8(c.date));
        EXPECT_FALSE(Accepted(dialog));
    }
    // No case stored a row, and the date carrying SQL text left all three accounts in place.
    EXPECT_TRUE(Revenues().empty());
    EXPECT_FALSE(TransactionChanged);
    EXPECT_EQ(Rows(SqlAccountsByCatalog(QStringLiteral("All"))).size(), 3u);
}

TEST_F(frmNewRevenueTest, NewRevenueStoresTheTypedTextsForTheChosenAccount)
{
    frmNewRevenue dialog;
    // Lower-case "new" opens new mode with the named account selected, amount 0 and the current
    // date.
    dialog.Init(QStringLiteral("new"), QStringLiteral("獎金"), QStringLiteral("0"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("新增收入"));
    EXPECT_EQ(Child<QComboBox>(&dialog, QStringLiteral("cmbAccountName"))->currentText(), QStringLiteral("獎金"));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtAmount")), QStringLiteral("0"));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtDate")), QStringLiteral("2005/01/27"));

    // 1.5 is kept as a fraction and the unpadded 2005/2/3 is read as a date. The apostrophe in the
    // description reaches the table unchanged.
    Type(&dialog, QStringLiteral("txtAmount"), QStringLiteral("1.5"));
    Type(&dialog, QStringLiteral("txtDate"), QStringLiteral("2005/2/3"));
    Type(&dialog, QStringLiteral("txtDescription"), QStringLiteral("5月份's 薪資"));
    Click(&dialog, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(dialog)) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    const std::vector<QVariantMap> rows = Revenues();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(QStringLiteral("AccountID")).toString(), bonus);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("Amount")).toDouble(), 1.5);
    EXPECT_EQ(rows[0].value(QStringLiteral("Date")).toDate(), QDate(2005, 2, 3));
    EXPECT_EQ(rows[0].value(QStringLiteral("Description")).toString(), QStringLiteral("5月份's 薪資"));
    EXPECT_TRUE(TransactionChanged);
}

TEST_F(frmNewRevenueTest, AmountsAndDatesAreTakenAsPeopleTypeThem)
{
    // Blanks around the text are trimmed, a comma groups thousands and a dash also separates a
    // date. Full-width digits, commas and stops are read as ASCII, so 123,456.5 typed full width
    // is stored as 123456.5. Both ends of the day range are accepted.
    const struct {
        const char *amount;
        const char *date;
        double stored;
        QDate day;
    } cases[] = {
        {" 100 ", " 2026/12/13 ", 100, {2026, 12, 13}},
        {"1,000", "2026-12-13", 1000, {2026, 12, 13}},
        {"１２３，４５６．５", "２０２６．１．２", 123456.5, {2026, 1, 2}},
        {"1", "1900/1/1", 1, {1900, 1, 1}},
        {"2", "2199/12/31", 2, {2199, 12, 31}},
    };
    for (const auto &c : cases) {
        frmNewRevenue dialog;
        dialog.Init(QStringLiteral("New"), QStringLiteral("薪資"), QStringLiteral("0"));
        Type(&dialog, QStringLiteral("txtAmount"), QString::fromUtf8(c.amount));
        Type(&dialog, QStringLiteral("txtDate"), QString::fromUtf8(c.date));
        Click(&dialog, QStringLiteral("cmdOK"));
        ASSERT_TRUE(Accepted(dialog)) << c.amount << messages.Texts().join(QLatin1Char('\n')).toStdString();
        const QVariantMap row = Revenues().back();
        EXPECT_DOUBLE_EQ(row.value(QStringLiteral("Amount")).toDouble(), c.stored) << c.amount;
        EXPECT_EQ(row.value(QStringLiteral("Date")).toDate(), c.day) << c.date;
    }
    // None of the cases showed a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(frmNewRevenueTest, NewFromANodeThatIsNoAccountKeepsTheFirstAccount)
{
    frmNewRevenue dialog;
    // The catalog node 收入 names no account, so the first revenue account stays chosen. The list
    // holds two entries because the expense account is left out.
    dialog.Init(QStringLiteral("New"), QStringLiteral("收入"), QStringLiteral("0"));
    auto *accounts = Child<QComboBox>(&dialog, QStringLiteral("cmbAccountName"));
    EXPECT_EQ(accounts->count(), 2);
    EXPECT_EQ(accounts->currentText(), QStringLiteral("薪資"));
}

TEST_F(frmNewRevenueTest, EditShowsTheRowAndUpdatesItInPlace)
{
    // A January revenue of 32000 for salary, to be edited.
    ASSERT_TRUE(DoSQL(SqlInsertRevenue(salary, QStringLiteral("2005/1/5"), QStringLiteral("32000"), QStringLiteral("一月"))));
    const QString id = LastID(QStringLiteral("Revenue"));
    frmNewRevenue dialog;
    dialog.Init(QStringLiteral("Edit"), QStringLiteral("none"), id);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改收入"));
    EXPECT_EQ(Child<QComboBox>(&dialog, QStringLiteral("cmbAccountName"))->currentText(), QStringLiteral("薪資"));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtAmount")), QStringLiteral("32000"));
    // The stored date comes back padded to two-digit month and day.
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtDate")), QStringLiteral("2005/01/05"));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtDescription")), QStringLiteral("一月"));

    // Index 1 is bonus, the second revenue account added.
    Child<QComboBox>(&dialog, QStringLiteral("cmbAccountName"))->setCurrentIndex(1);
    Type(&dialog, QStringLiteral("txtAmount"), QStringLiteral("500"));
    Click(&dialog, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(dialog));
    // The edit rewrites the same row: still one row with the same ID, the new account and amount,
    // and the date kept.
    const std::vector<QVariantMap> rows = Revenues();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(QStringLiteral("ID")).toString(), id);
    EXPECT_EQ(rows[0].value(QStringLiteral("AccountID")).toString(), bonus);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("Amount")).toDouble(), 500);
    EXPECT_EQ(rows[0].value(QStringLiteral("Date")).toDate(), QDate(2005, 1, 5));
    EXPECT_TRUE(TransactionChanged);
}

TEST_F(frmNewRevenueTest, NoRowIsEverWrittenForAWrongAccount)
{
    // Two accounts of one name: editing picks the row's own account, not the
    // last one of that name.
    const QString twin = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪資"));
    // Salary's revenue, saved again by an edit that changes nothing.
    ASSERT_TRUE(DoSQL(SqlInsertRevenue(salary, QStringLiteral("2005/1/5"), QStringLiteral("10"), QString())));
    const QString ofFirst = LastID(QStringLiteral("Revenue"));
    // A revenue whose account is gone: no account is chosen, OK asks for one.
    ASSERT_TRUE(DoSQL(SqlInsertRevenue(QStringLiteral("999"), QStringLiteral("2005/1/6"), QStringLiteral("20"), QString())));
    const QString orphan = LastID(QStringLiteral("Revenue"));

    frmNewRevenue first;
    first.Init(QStringLiteral("Edit"), QStringLiteral("none"), ofFirst);
    // OK with nothing touched must write back the row's own account, salary, and not twin.
    Click(&first, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(first));
    EXPECT_EQ(Revenues()[0].value(QStringLiteral("AccountID")).toString(), salary);
    EXPECT_NE(salary, twin);

    frmNewRevenue lost;
    lost.Init(QStringLiteral("Edit"), QStringLiteral("none"), orphan);
    // The orphan's account 999 matches no entry, so nothing is selected. OK refuses, and the row
    // keeps 999.
    EXPECT_EQ(Child<QComboBox>(&lost, QStringLiteral("cmbAccountName"))->currentIndex(), -1);
    messages.Clear();
    Click(&lost, QStringLiteral("cmdOK"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("請選擇收入帳戶！")});
    EXPECT_FALSE(Accepted(lost));
    EXPECT_EQ(Revenues()[1].value(QStringLiteral("AccountID")).toString(), QStringLiteral("999"));
}

TEST_F(frmNewRevenueTest, WithoutRevenueAccountsOkAsksForOneFirst)
{
    // Removes both revenue accounts so the account list is empty.
    ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM Account WHERE Account.CatalogID = 'Revenue'")));
    frmNewRevenue dialog;
    dialog.Init(QStringLiteral("New"), QStringLiteral("收入"), QStringLiteral("0"));
    Type(&dialog, QStringLiteral("txtAmount"), QStringLiteral("100"));
    Click(&dialog, QStringLiteral("cmdOK"));
    // Refused with a request to make a revenue account first; nothing is stored and the flag stays
    // unset.
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("尚未建立任何收入帳戶，請先新增收入帳戶！")});
    EXPECT_FALSE(Accepted(dialog));
    EXPECT_TRUE(Revenues().empty());
    EXPECT_FALSE(TransactionChanged);
}

TEST_F(frmNewRevenueTest, EditOfARevenueThatIsGoneClosesAtOnce)
{
    frmNewRevenue dialog;
    // No revenue has ID 42. Init reports it, and exec then returns Rejected without the test
    // closing anything.
    dialog.Init(QStringLiteral("Edit"), QStringLiteral("none"), QStringLiteral("42"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("找不到這筆收入資料，可能已經刪除！")});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(TransactionChanged);
}

TEST_F(frmNewRevenueTest, AFailedWriteIsReportedByTheWriterAndByOk)
{
    frmNewRevenue dialog;
    dialog.Init(QStringLiteral("New"), QStringLiteral("薪資"), QStringLiteral("0"));
    Type(&dialog, QStringLiteral("txtAmount"), QStringLiteral("100"));
    // Closing after Init makes only the insert fail.
    CloseConnection();
    messages.Clear();
    Click(&dialog, QStringLiteral("cmdOK"));
    const QStringList texts = messages.Texts();
    // Three reports; the first is not checked. The second names InsertRevenue(), and the third
    // names cmdOK_Click() in frmNewRevenue.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("InsertRevenue()")) && texts[1].contains(QStringLiteral("新增一筆收入資料失敗！")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("cmdOK_Click()")) && texts[2].contains(QStringLiteral("frmNewRevenue"))
                && texts[2].contains(QStringLiteral("新增收入資料失敗！")));
    EXPECT_FALSE(Accepted(dialog));
    EXPECT_FALSE(TransactionChanged);
}

TEST_F(frmNewRevenueTest, CalendarStartsAtTheTypedDateTogglesAndWritesThePaddedForm)
{
    frmNewRevenue dialog;
    dialog.Init(QStringLiteral("New"), QStringLiteral("薪資"), QStringLiteral("0"));
    // Shown so that isVisible can report the calendar's state.
    dialog.show();
    auto *calendar = Child<QCalendarWidget>(&dialog, QStringLiteral("MonthView"));
    auto *date = Child<QLineEdit>(&dialog, QStringLiteral("txtDate"));
    EXPECT_FALSE(calendar->isVisible());

    // Opening on a typed date selects that date.
    Type(&dialog, QStringLiteral("txtDate"), QStringLiteral("2004/7/9"));
    Click(&dialog, QStringLiteral("cmdDate"));
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2004, 7, 9));
    // The calendar sits at or below the bottom edge of the date box, in dialog coordinates.
    EXPECT_GE(calendar->y(), date->mapTo(&dialog, QPoint(0, date->height())).y());
    Click(&dialog, QStringLiteral("cmdDate"));
    EXPECT_FALSE(calendar->isVisible());

    // A box holding no date opens the calendar at today.
    Type(&dialog, QStringLiteral("txtDate"), QStringLiteral("soon"));
    Click(&dialog, QStringLiteral("cmdDate"));
    EXPECT_EQ(calendar->selectedDate(), today);
    // A click on a day writes it zero-padded and hides the calendar.
    emit calendar->clicked(QDate(2005, 2, 3));
    EXPECT_EQ(date->text(), QStringLiteral("2005/02/03"));
    EXPECT_FALSE(calendar->isVisible());

    // Moving on to the amount puts the calendar away.
    Click(&dialog, QStringLiteral("cmdDate"));
    // Focus arriving at the amount box puts the calendar away.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(Child<QLineEdit>(&dialog, QStringLiteral("txtAmount")), &focusIn);
    EXPECT_FALSE(calendar->isVisible());
}

TEST_F(frmNewRevenueTest, PointingAtACaptionExplainsIt)
{
    frmNewRevenue dialog;
    dialog.Init(QStringLiteral("New"), QStringLiteral("薪資"), QStringLiteral("0"));
    auto *help = Child<QLabel>(&dialog, QStringLiteral("lblHelp"));
    const QString opening = QStringLiteral("如果您不曉得要填什麼資料，請將滑鼠游標指到標題，如『收入帳戶』，在說明即會出現說明文字");
    EXPECT_EQ(help->text(), opening);
    // Each caption label, and the date button, has its own hint.
    const struct {
        const char *control;
        const char *hint;
    } cases[] = {
        {"lblAccountName", "請選擇收入所屬帳戶！"},
        {"lblAmount", "請輸入收入金額，收入金額需大於0！"},
        {"lblDate", "請輸入收入日期，例如 2003/01/01，或是按下按鈕選取日期！"},
        {"lblDescription", "請輸入此收入的說明：\r\n例如『5月份薪資』！"},
        {"cmdDate", "點選按鈕開啟日期選取視窗，方便輸入日期！"},
    };
    for (const auto &c : cases) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Child<QWidget>(&dialog, QString::fromUtf8(c.control)), &enter);
        EXPECT_EQ(help->text(), QString::fromUtf8(c.hint)) << c.control;
    }
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    // Unlike the expense dialog, the restored text has no full stop added.
    EXPECT_EQ(help->text(), opening);
}

TEST_F(frmNewRevenueTest, ShownModallyItFocusesTheAmountAndStoresOnOk)
{
    frmNewRevenue dialog;
    dialog.Init(QStringLiteral("New"), QStringLiteral("薪資"), QStringLiteral("0"));
    QString focused;
    // A zero timer fires once exec has started its own event loop, so the lambda finds the dialog
    // as the active modal widget and can type and press OK inside it.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_EQ(modal, &dialog);
        // Records which control holds focus when the dialog first runs.
        focused = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
        Type(modal, QStringLiteral("txtAmount"), QStringLiteral("800"));
        Click(modal, QStringLiteral("cmdOK"));
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(focused, QStringLiteral("txtAmount"));
    ASSERT_EQ(Revenues().size(), 1u);
    // No date was typed, so the stored date is the current one.
    EXPECT_EQ(Revenues()[0].value(QStringLiteral("Date")).toDate(), today);
}
