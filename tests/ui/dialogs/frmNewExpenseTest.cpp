/*
 * Drives the expense dialog frmNewExpense through its Init modes, its payment-type list and its OK
 * button against a test database, then reads the Expense table back to see what was stored. SetUp
 * adds two expense accounts and two cards. The cards follow cash in the type list, so cash is
 * index 0, Visa 1 and Master 2. Each test calls Init before touching any control, types into boxes
 * by object name and clicks cmdOK. It then checks Accepted, the recorded messages and the
 * TransactionChanged flag.
 */
#include "DialogTest.h"

#include "data/ProgramState.h"
#include "data/modSQLTableExpense.h"
#include "ui/dialogs/frmNewExpense.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

class frmNewExpenseTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        food = AddAccount(QStringLiteral("Expense"), QStringLiteral("食"));
        clothes = AddAccount(QStringLiteral("Expense"), QStringLiteral("衣"));
        visa = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("Visa"));
        master = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("Master"));
    }

    // Ordered by ID, so back() is the newest row and front() the oldest.
    static std::vector<QVariantMap> Expenses() { return Rows(QStringLiteral("SELECT Expense.* FROM Expense ORDER BY Expense.ID")); }

    // Inserts one 250 expense dated 2005/1/20 for the given account. The type is "0" for cash or a
    // card's ID, and paid is the text "True" or "False". It returns the new row's ID so an edit
    // can be opened on it.
    static QString AddExpense(const QString &account, const QString &type, const QString &paid)
    {
        EXPECT_TRUE(DoSQL(SqlInsertExpense(account, QStringLiteral("2005/1/20"), QStringLiteral("250"),
                                           QStringLiteral("午餐"), type, paid)));
        return LastID(QStringLiteral("Expense"));
    }

    static QComboBox *Types(const QWidget *dialog) { return Child<QComboBox>(dialog, QStringLiteral("cmbType")); }
    static QCheckBox *Paid(const QWidget *dialog) { return Child<QCheckBox>(dialog, QStringLiteral("chkPaid")); }

    // IDs of the accounts SetUp added, as strings, compared against the AccountID and Type
    // columns.
    QString food, clothes, visa, master;
};

TEST_F(frmNewExpenseTest, NewExpenseIsPaidInCashAndUnpaidOnACard)
{
    const struct {
        int typeIndex;
        QString type;
        bool paid;
    } cases[] = {{0, QStringLiteral("0"), true}, {2, QString(), false}};
    for (const auto &c : cases) {
        frmNewExpense dialog;
        dialog.Init(QStringLiteral("New"), QStringLiteral("衣"), QStringLiteral("0"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("新增支出"));
        EXPECT_EQ(Types(&dialog)->itemText(0), QStringLiteral("現金"));
        EXPECT_EQ(Types(&dialog)->count(), 3);
        Types(&dialog)->setCurrentIndex(c.typeIndex);
        // On a new expense the paid box stays hidden whatever type is picked.
        EXPECT_TRUE(Paid(&dialog)->isHidden());
        Type(&dialog, QStringLiteral("txtAmount"), QStringLiteral("120"));
        Click(&dialog, QStringLiteral("cmdOK"));
        // On failure the recorded messages are printed to show why OK was refused.
        ASSERT_TRUE(Accepted(dialog)) << messages.Texts().join(QLatin1Char('\n')).toStdString();

        const QVariantMap row = Expenses().back();
        EXPECT_EQ(row.value(QStringLiteral("AccountID")).toString(), clothes);
        EXPECT_EQ(row.value(QStringLiteral("Type")).toString(), c.type.isEmpty() ? master : c.type);
        EXPECT_EQ(row.value(QStringLiteral("Paid")).toBool(), c.paid);
        EXPECT_TRUE(TransactionChanged);
    }
}

TEST_F(frmNewExpenseTest, NewFromACardNodePreselectsTheCardAndTheFirstAccount)
{
    frmNewExpense dialog;
    // Opened from a card node with no ID, the card becomes the payment type and the account list
    // keeps 食, the first expense account SetUp added.
    dialog.Init(QStringLiteral("New"), QStringLiteral("Visa"), QStringLiteral("0"));
    EXPECT_EQ(Types(&dialog)->currentText(), QStringLiteral("Visa"));
    EXPECT_EQ(Child<QComboBox>(&dialog, QStringLiteral("cmbAccountName"))->currentText(), QStringLiteral("食"));
    EXPECT_TRUE(Paid(&dialog)->isHidden());
}

// Opened from an account node the dialog preselects that account by its ID:
// a book made before names had to differ may hold two of one name.
TEST_F(frmNewExpenseTest, NewPreselectsTheAccountOrCardItWasOpenedFromByItsID)
{
    // Second accounts sharing the names of food and visa, so a name alone cannot tell them apart.
    const QString food2 = AddAccount(QStringLiteral("Expense"), QStringLiteral("食"));
    const QString visa2 = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("Visa"));
    const struct {
        const char *name;
        QString id;   // empty: opened from a node that is no account
        QString account;
        QString type;
    } cases[] = {
        {"食", food, food, QStringLiteral("0")},
        {"食", food2, food2, QStringLiteral("0")},
        {"衣", clothes, clothes, QStringLiteral("0")},
        {"Visa", visa, food, visa},
        {"Visa", visa2, food, visa2},
        {"衣", QString(), clothes, QStringLiteral("0")},
        {"食", QStringLiteral("999"), food, QStringLiteral("0")},
    };
    for (const auto &c : cases) {
        // The ID labels each case's failures.
        SCOPED_TRACE(c.id.toStdString());
        frmNewExpense dialog;
        // The fourth argument is the node's ID. A card node gives the first expense account, food,
        // with the card's ID as type. With an empty ID the name decides, so 衣 gives clothes; the
        // unknown ID 999 lands on food.
        dialog.Init(QStringLiteral("New"), QString::fromUtf8(c.name), QStringLiteral("0"), c.id);
        Type(&dialog, QStringLiteral("txtAmount"), QStringLiteral("80"));
        Click(&dialog, QStringLiteral("cmdOK"));
        ASSERT_TRUE(Accepted(dialog)) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        const QVariantMap row = Expenses().back();
        EXPECT_EQ(row.value(QStringLiteral("AccountID")).toString(), c.account);
        EXPECT_EQ(row.value(QStringLiteral("Type")).toString(), c.type);
    }
}

TEST_F(frmNewExpenseTest, EditingACardExpenseShowsItsPaidStateAndCashAlwaysStoresPaid)
{
    // A Visa charge already marked paid, so the edit must show the box ticked.
    const QString id = AddExpense(food, visa, QStringLiteral("True"));
    frmNewExpense dialog;
    dialog.Init(QStringLiteral("Edit"), QStringLiteral("none"), id);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改支出"));
    EXPECT_EQ(Types(&dialog)->currentText(), QStringLiteral("Visa"));
    EXPECT_FALSE(Paid(&dialog)->isHidden());
    EXPECT_TRUE(Paid(&dialog)->isChecked());
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtAmount")), QStringLiteral("250"));

    // Switching to cash hides the box; switching to a card again shows it unticked, not with the
    // stored tick.
    Types(&dialog)->setCurrentIndex(0);
    EXPECT_TRUE(Paid(&dialog)->isHidden());
    Types(&dialog)->setCurrentText(QStringLiteral("Master"));
    EXPECT_FALSE(Paid(&dialog)->isHidden());
    EXPECT_FALSE(Paid(&dialog)->isChecked());
    // Saved as cash, the row keeps its ID and is stored with type 0 and as paid, though the last
    // card choice was unticked.
    Types(&dialog)->setCurrentIndex(0);
    Click(&dialog, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(dialog));

    const QVariantMap row = Expenses().front();
    EXPECT_EQ(row.value(QStringLiteral("Type")).toInt(), 0);
    EXPECT_TRUE(row.value(QStringLiteral("Paid")).toBool());
    EXPECT_EQ(row.value(QStringLiteral("ID")).toString(), id);
}

TEST_F(frmNewExpenseTest, TickingPaidOnACardExpenseIsStored)
{
    const QString id = AddExpense(food, master, QStringLiteral("False"));
    frmNewExpense dialog;
    // Upper-case "EDIT" is taken as edit mode too.
    dialog.Init(QStringLiteral("EDIT"), QStringLiteral("none"), id);
    EXPECT_FALSE(Paid(&dialog)->isChecked());
    Paid(&dialog)->setChecked(true);
    Click(&dialog, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(dialog));
    EXPECT_TRUE(Expenses().front().value(QStringLiteral("Paid")).toBool());
    EXPECT_EQ(Expenses().front().value(QStringLiteral("Type")).toString(), master);
}

TEST_F(frmNewExpenseTest, AnExpenseOfACardThatIsGoneOpensAsCash)
{
    // Type 999 matches no card, so the type list cannot select it.
    const QString id = AddExpense(food, QStringLiteral("999"), QStringLiteral("False"));
    frmNewExpense dialog;
    dialog.Init(QStringLiteral("Edit"), QStringLiteral("none"), id);
    EXPECT_EQ(Types(&dialog)->currentText(), QStringLiteral("現金"));
    EXPECT_TRUE(Paid(&dialog)->isHidden());
}

TEST_F(frmNewExpenseTest, FailuresAreReportedUnderTheTransactionModule)
{
    frmNewExpense dialog;
    dialog.Init(QStringLiteral("New"), QStringLiteral("食"), QStringLiteral("0"));
    Type(&dialog, QStringLiteral("txtAmount"), QStringLiteral("120"));
    // Closing the connection after Init lets the dialog open normally but makes the insert fail.
    // Messages are cleared so only this OK's reports are counted.
    CloseConnection();
    messages.Clear();
    Click(&dialog, QStringLiteral("cmdOK"));
    const QStringList texts = messages.Texts();
    // There are three reports; the first is not checked. The second comes from the insert and the
    // third from the OK handler, both filed under frmNewTransaction rather than frmNewExpense.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("InsertExpense()")) && texts[1].contains(QStringLiteral("frmNewTransaction"))
                && texts[1].contains(QStringLiteral("新增一筆支出資料失敗！")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("cmdOK_Click()")) && texts[2].contains(QStringLiteral("frmNewTransaction"))
                && texts[2].contains(QStringLiteral("新增支出資料失敗！")));
    EXPECT_FALSE(TransactionChanged);
}

TEST_F(frmNewExpenseTest, HintsNameTheExpenseSideAndTheBackgroundHintEndsWithAFullStop)
{
    frmNewExpense dialog;
    dialog.Init(QStringLiteral("New"), QStringLiteral("食"), QStringLiteral("0"));
    auto *help = Child<QLabel>(&dialog, QStringLiteral("lblHelp"));
    const QString opening = QStringLiteral("如果您不曉得要填什麼資料，請將滑鼠游標指到標題，如『支出帳戶』，在說明即會出現說明文字");
    EXPECT_EQ(help->text(), opening);
    // An Enter event on a caption label swaps the help text for that caption's hint.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(Child<QLabel>(&dialog, QStringLiteral("lblType")), &enter);
    EXPECT_EQ(help->text(), QStringLiteral("請選擇支出類型：\r\n現金或是任一信用卡帳戶！"));
    QApplication::sendEvent(Child<QLabel>(&dialog, QStringLiteral("lblDescription")), &enter);
    EXPECT_EQ(help->text(), QStringLiteral("請輸入此支出的說明：\r\n例如『新光三越買一件衣服』！"));
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    // A mouse move over the dialog restores the opening text, here with a full stop added; the
    // revenue test expects it back without one.
    EXPECT_EQ(help->text(), opening + QStringLiteral("。"));
}

TEST_F(frmNewExpenseTest, AnUnreadableAccountListEndsTheProgramAfterItsReport)
{
    // The threadsafe style runs the child by re-executing the test binary instead of forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With the connection closed, the account list cannot be read during Init. The child must exit
    // with EXIT_FAILURE, and its standard error must name InitAccountName(). The handler is
    // cleared inside the child so the report is not captured by the test's recorder.
    CloseConnection();
    EXPECT_EXIT(
        {
            SetMessageHandler({});
            frmNewExpense dialog;
            dialog.Init(QStringLiteral("New"), QStringLiteral("食"), QStringLiteral("0"));
        },
        testing::ExitedWithCode(EXIT_FAILURE), "InitAccountName\\(\\)");
}
