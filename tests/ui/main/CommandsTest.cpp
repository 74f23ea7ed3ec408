/*
 * Drives frmMain's commands as a user reaches them and checks which modal dialog opens, what it
 * shows, and what the database, tree and list hold afterwards. Each dialog is handled by a
 * ModalStep made before the command. Inspect records the dialog's class, title and combo texts,
 * then cancels it; other steps fill in fields and press OK. Confirmation boxes go through the
 * message recorder, whose queued answers decide them. Most tests use the sample book loaded by
 * Start; a few add accounts, triggers or fresh books.
 */
#include "CommandsFixture.h"

#include "data/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>

namespace {

class CommandsTest : public CommandsFixture
{
protected:
    // What a transaction or account dialog opened with; it is then cancelled.
    struct Opened {
        QString dialog;
        QString title;
        QString account;
        QString type;
    };

    // The step holds a reference, so opened must outlive it; each test keeps both in the same
    // scope.
    static ModalStep Inspect(Opened &opened)
    {
        return ModalStep([&opened](QDialog *dialog) {
            opened.dialog = QString::fromLatin1(dialog->metaObject()->className());
            opened.title = dialog->windowTitle();
            // Transaction dialogs have cmbAccountName and the account dialog has cmbAccountType.
            // account therefore holds the account name or the catalog shown, whichever list
            // exists.
            for (const char *list : {"cmbAccountName", "cmbAccountType"}) {
                if (auto *box = dialog->findChild<QComboBox *>(QLatin1String(list)))
                    opened.account = box->currentText();
            }
            if (auto *type = dialog->findChild<QComboBox *>(QStringLiteral("cmbType")))
                opened.type = type->currentText();
            // Cancelled so nothing is written.
            dialog->reject();
        });
    }

    static void SetAmountAndPressOK(QDialog *dialog, const QString &amount)
    {
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("txtAmount"));
        // A failed ASSERT only returns from this void helper, and OK is then not pressed.
        ASSERT_NE(box, nullptr);
        box->setText(amount);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    }
};

} // namespace

TEST_F(CommandsTest, NewTransactionOpensTheDialogOfTheSelectedCatalogWithItsAccount)
{
    Start();
    // An empty dialog means nothing opens and opened stays empty, as for the Lumbrix, Today and
    // Analysis nodes. The list popup on the Expense catalog opens on its first account, 食.
    const struct {
        const char *trigger;
        const char *key;
        const char *dialog;   // empty: nothing opens
        const char *title;
        const char *account;
        const char *type;
    } cases[] = {
        {"NewTransaction", "Lumbrix", "", "", "", ""},
        {"NewTransaction", "Today", "", "", "", ""},
        {"NewTransaction", "Analysis", "", "", "", ""},
        {"NewTransaction", "Revenue", "frmNewRevenue", "新增收入", "薪水", ""},
        {"NewTransaction", "Expense4", "frmNewExpense", "新增支出", "行", "現金"},
        // A card preselects itself as the payment and the first expense account.
        {"NewTransaction", "Creditcard3", "frmNewExpense", "新增支出", "食", "卡A"},
        {"mnuPopupTVNewExpense", "Expense4", "frmNewExpense", "新增支出", "行", "現金"},
        {"mnuPopupTVNewRevenue", "Revenue1", "frmNewRevenue", "新增收入", "薪水", ""},
        {"mnuPopupLVNewExpense", "Expense", "frmNewExpense", "新增支出", "食", "現金"},
        {"mnuPopupLVNewRevenue", "Revenue1", "frmNewRevenue", "新增收入", "薪水", ""},
    };
    for (const auto &c : cases) {
        Select(c.key);
        Opened opened;
        // The step lives to the end of the iteration, covering the dialog the trigger opens.
        const ModalStep step = Inspect(opened);
        Trigger(c.trigger);
        EXPECT_EQ(opened.dialog, QLatin1String(c.dialog)) << c.trigger << " on " << c.key;
        EXPECT_EQ(opened.title, QString::fromUtf8(c.title)) << c.trigger << " on " << c.key;
        EXPECT_EQ(opened.account, QString::fromUtf8(c.account)) << c.trigger << " on " << c.key;
        EXPECT_EQ(opened.type, QString::fromUtf8(c.type)) << c.trigger << " on " << c.key;
    }
    // No message box appeared in any case.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CommandsTest, ANewExpenseFromADoubleClickedAccountIsListedAtOnce)
{
    Start();
    Select("Expense4");
    ASSERT_EQ(ListRows(), 2);
    const ModalStep step([](QDialog *dialog) { SetAmountAndPressOK(dialog, QStringLiteral("1250")); });
    DoubleClickNode("Expense4");
    EXPECT_EQ(step.Seen(), QStringLiteral("frmNewExpense"));
    ASSERT_EQ(ListRows(), 3);
    // The new 1,250 shows in row 1 and the row after it reads 1,295, so the list was reloaded
    // without the node being selected again.
    EXPECT_EQ(Cell(1, 1), QStringLiteral("1,250"));
    EXPECT_EQ(Cell(2, 1), QStringLiteral("1,295"));
    EXPECT_FALSE(TransactionChanged);
}

// A book made before names had to differ holds two accounts called 食 and
// two called 薪水: a new entry goes to the account it was opened from.
TEST_F(CommandsTest, ANewEntryGoesToTheAccountItWasOpenedFromWhenTwoShareItsName)
{
    Start();
    // Second accounts with existing names. Their IDs 5 and 6 become node keys once InitTreeView
    // reloads the tree.
    Run(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '食', 'Expense', '', 0 )"));
    Run(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '薪水', 'Revenue', '', 0 )"));
    ASSERT_TRUE(window->InitTreeView());
    const struct {
        const char *key;
        const char *table;
        int id;
    } cases[] = {
        {"Expense2", "Expense", 2},
        {"Expense5", "Expense", 5},
        {"Revenue1", "Revenue", 1},
        {"Revenue6", "Revenue", 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        Select(c.key);
        const ModalStep step([](QDialog *dialog) { SetAmountAndPressOK(dialog, QStringLiteral("777")); });
        DoubleClickNode(c.key);
        EXPECT_FALSE(step.Seen().isEmpty());
        bool listed = false;
        // Any cell holding 777 counts, so the entry must appear in the list of the node it came
        // from.
        for (int row = 0; row < ListRows(); ++row) {
            for (int column = 0; column < window->ListView()->Model().columnCount(); ++column)
                listed = listed || Cell(row, column) == QLatin1String("777");
        }
        EXPECT_TRUE(listed) << "the account's own list shows the entry";
        // Exactly one row of that table carries the opened account's ID and 777, so the twin got
        // nothing.
        EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM %1 WHERE AccountID = %2 AND Amount = 777")
                            .arg(QLatin1String(c.table))
                            .arg(c.id)),
                  1);
    }
}

TEST_F(CommandsTest, DoubleClickingTheShownAccountAddsATransactionWithoutRenamingIt)
{
    Start();
    Select("Expense4");
    // A click on the selected node schedules a rename one double-click
    // interval later; a timer due after that shows whether it was dropped.
    const int interval = QApplication::doubleClickInterval();
    // Shortened to keep the wait short; the guard puts the old interval back however the test
    // ends.
    QApplication::setDoubleClickInterval(100);
    const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
    // Runs a nested event loop for 150 ms, past the 100 ms interval, then reports whether the tree
    // shows a visible edit box.
    const auto renaming = [this] {
        QEventLoop later;
        QTimer::singleShot(150, &later, &QEventLoop::quit);
        later.exec();
        const auto *editor = window->TreeView()->findChild<QLineEdit *>();
        return editor && editor->isVisible();
    };
    bool renamingBehindTheDialog = true;
    const ModalStep step([&](QDialog *dialog) {
        // Checked while the dialog is still open, and again after it has closed.
        renamingBehindTheDialog = renaming();
        dialog->reject();
    });
    DoubleClickNode("Expense4");
    EXPECT_EQ(step.Seen(), QStringLiteral("frmNewExpense"));
    EXPECT_FALSE(renamingBehindTheDialog);
    EXPECT_FALSE(renaming());
}

TEST_F(CommandsTest, DoubleClickingARowEditsThatTransactionAndTotalsAreLeftAlone)
{
    Start();
    Select("Expense2");
    // Expense2 lists four rows; row 1 is the unpaid card charge.
    ASSERT_EQ(ListRows(), 4);
    QString opened;
    QString amount;
    bool paidShown = false;
    {
        const ModalStep step([&](QDialog *dialog) {
            opened = dialog->windowTitle();
            amount = dialog->findChild<QLineEdit *>(QStringLiteral("txtAmount"))->text();
            // The paid box shows because the edited row is a card charge.
            paidShown = !dialog->findChild<QCheckBox *>(QStringLiteral("chkPaid"))->isHidden();
            SetAmountAndPressOK(dialog, QStringLiteral("999"));
        });
        DoubleClickRow(1);   // the card charge of 2500.6, unpaid
    }
    EXPECT_EQ(opened, QStringLiteral("修改支出"));
    EXPECT_EQ(amount.toDouble(), 2500.6);
    EXPECT_TRUE(paidShown);
    // The edited amount shows in place as 999, and the stored row with ID 2 carries it.
    EXPECT_EQ(Cell(1, 1), QStringLiteral("999"));
    EXPECT_EQ(Count(QStringLiteral("SELECT Expense.* FROM Expense WHERE Expense.Amount = 999 AND Expense.ID = 2")), 1);

    // The revenue list opens the revenue dialog on the row's own record.
    Select("Revenue");
    {
        const ModalStep step([&](QDialog *dialog) {
            opened = dialog->windowTitle() + QLatin1Char(' ')
                + dialog->findChild<QLineEdit *>(QStringLiteral("txtDescription"))->text();
            dialog->reject();
        });
        DoubleClickRow(1);
    }
    EXPECT_EQ(opened, QStringLiteral("修改收入 二月"));

    // Neither a total row nor the edit item on it opens anything.
    Opened none;
    const ModalStep step = Inspect(none);
    DoubleClickRow(2);
    // The popup's update item is triggered with the total row current.
    SelectRow(2);
    Trigger("mnuPopupLVUpdateRevenue");
    EXPECT_TRUE(none.dialog.isEmpty());
}

TEST_F(CommandsTest, DeletingATransactionAsksFirstAndCancelKeepsIt)
{
    Start();
    const struct {
        const char *key;
        const char *item;
        const char *table;
        int rowsBefore;
    } cases[] = {
        {"Expense2", "mnuPopupLVDeleteExpense", "Expense", 4},
        {"Revenue1", "mnuPopupLVDeleteRevenue", "Revenue", 3},
    };
    for (const auto &c : cases) {
        const QString remaining = QStringLiteral("SELECT %1.* FROM %1").arg(QLatin1String(c.table));
        // Rows in the table before either answer is tried.
        const int stored = Count(remaining);
        Select(c.key);
        ASSERT_EQ(ListRows(), c.rowsBefore) << c.key;
        // Cancel comes first and must leave table and list as they were; Ok then removes one row
        // from each. For example, Expense2 stays at 4 listed rows after Cancel and drops to 3
        // after Ok.
        for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
            messages.Clear();
            // The queued answer is what the confirmation box returns.
            messages.answers.push_back(answer);
            SelectRow(0);
            Trigger(c.item);
            ASSERT_EQ(messages.shown.size(), 1u) << c.item;
            const MessageRequest &asked = messages.shown.front();
            EXPECT_EQ(asked.text, QStringLiteral("確定要刪除此筆交易？"));
            EXPECT_EQ(asked.title, QStringLiteral("刪除交易"));
            EXPECT_EQ(asked.icon, MsgIcon::Question);
            EXPECT_EQ(asked.buttons, MsgButtons::OkCancel);
            const int deleted = answer == MsgAnswer::Ok ? 1 : 0;
            EXPECT_EQ(Count(remaining), stored - deleted) << c.item;
            EXPECT_EQ(ListRows(), c.rowsBefore - deleted) << c.item;
        }
        // Deletions leave the flag unset.
        EXPECT_FALSE(TransactionChanged);
    }
}

TEST_F(CommandsTest, ADeletionRemovesTheRowShownEvenAfterAnAccountOfTheOtherKindWasAdded)
{
    Start();
    Select("Expense2");
    // A revenue account added from the expense list is selected in the tree;
    // the list still holds the expenses, so the popup offers revenue items.
    {
        const ModalStep step([](QDialog *dialog) {
            // Index 0 of the catalog list is revenue, and 獎金 is a new name.
            dialog->findChild<QComboBox *>(QStringLiteral("cmbAccountType"))->setCurrentIndex(0);
            dialog->findChild<QLineEdit *>(QStringLiteral("txtAccountName"))->setText(QStringLiteral("獎金"));
            dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        });
        Trigger("NewAccount");
    }
    // The new account, ID 5, is selected in the tree while row 0 still shows an expense.
    ASSERT_EQ(NavigationTree::Key(window->TreeView()->SelectedNode()), QStringLiteral("Revenue5"));
    ASSERT_EQ(Cell(0, 2), QStringLiteral("午餐"));
    SelectRow(0);
    // Prepared for the current expense row, the list popup shows the revenue delete item.
    ASSERT_TRUE(window->PrepareListPopup());
    ASSERT_TRUE(window->mnuPopupLV()->findChild<QAction *>(QStringLiteral("mnuPopupLVDeleteRevenue"))->isVisible());

    Trigger("mnuPopupLVDeleteRevenue");
    // The deletion takes expense 1, the row shown, and leaves the Revenue table with two rows.
    EXPECT_EQ(Count(QStringLiteral("SELECT Revenue.* FROM Revenue")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT Expense.* FROM Expense WHERE Expense.ID = 1")), 0);
}

TEST_F(CommandsTest, DeletingACardRemovesItsChargesItsNodeAndRefreshesTheList)
{
    Start();
    Select("Creditcard3");
    const QString question = QStringLiteral("確定要刪除『卡A』帳戶以及所屬交易資料？\r\n\r\n請注意！一但刪除後資料將無法回復！");

    // Cancel first: the card, its node and all four expenses stay.
    messages.answers.push_back(MsgAnswer::Cancel);
    Trigger("mnuPopupTVDeleteAccount");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, question);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("刪除帳戶"));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OkCancel);
    // Cancel is the default button of this confirmation.
    EXPECT_TRUE(messages.shown[0].cancelIsDefault);
    EXPECT_NE(window->TreeView()->Node(QStringLiteral("Creditcard3")), nullptr);
    EXPECT_EQ(Count(QStringLiteral("SELECT Expense.* FROM Expense")), 4);

    messages.Clear();
    // No answer is queued this time, and the deletion goes ahead with an information box after it.
    Trigger("mnuPopupTVDeleteAccount");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("資料已刪除！"));
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("刪除帳戶"));
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);
    EXPECT_EQ(Count(QStringLiteral("SELECT Account.* FROM Account WHERE Account.ID = 3")), 0);
    // The charges go, whichever expense account they belong to; cash stays.
    EXPECT_EQ(Count(QStringLiteral("SELECT Expense.* FROM Expense")), 2);
    // Type 3 is the card's ID; no charge of it remains.
    EXPECT_EQ(Count(QStringLiteral("SELECT Expense.* FROM Expense WHERE Expense.Type = 3")), 0);
    EXPECT_EQ(window->TreeView()->Node(QStringLiteral("Creditcard3")), nullptr);
    // The list shows the node the tree selected instead.
    EXPECT_EQ(LastNodeKey, NavigationTree::Key(window->TreeView()->SelectedNode()));
    EXPECT_FALSE(TransactionChanged);
    EXPECT_FALSE(AccountDeleted);
}

TEST_F(CommandsTest, AFailedDeletionIsReportedAndNeverCalledDone)
{
    // Each case adds a trigger that aborts deletes on one table with the text kept. Refusing
    // Expense lets the account and its node go while its three expenses remain.
    const struct {
        const char *refusedTable;
        bool accountGone;
    } cases[] = {
        // The account stays, so its transactions must stay with it.
        {"Account", false},
        {"Expense", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusedTable);
        // Each case on a fresh book of its own.
        window.reset();
        CloseConnection();
        // Each case gets a book of its own name, so the triggers never meet.
        const QString book = QStringLiteral("Refusing") + QLatin1String(c.refusedTable);
        MakeBook(book);
        ASSERT_TRUE(OpenBook(book));
        CloseConnection();
        Start();
        StoreError error;
        // RAISE(ABORT, 'kept') makes the delete fail with a text the report must carry.
        ASSERT_TRUE(gConn->Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'kept'); END")
                                       .arg(QLatin1String(c.refusedTable)),
                                   &error))
            << error.description.toStdString();
        Select("Expense2");
        Trigger("mnuPopupTVDeleteAccount");
        EXPECT_FALSE(messages.Texts().contains(QStringLiteral("資料已刪除！")));
        // One command, one report: the store's own, which says why.
        ASSERT_EQ(messages.shown.size(), 2u) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        // The first of the two messages is the confirmation question.
        EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("DoSQL()")));
        EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("kept")));
        EXPECT_EQ(Count(QStringLiteral("SELECT Account.* FROM Account WHERE Account.ID = 2")), c.accountGone ? 0 : 1);
        EXPECT_EQ(Count(QStringLiteral("SELECT Expense.* FROM Expense WHERE Expense.AccountID = 2")), 3);
        // The node goes only when the account does.
        EXPECT_EQ(window->TreeView()->Node(QStringLiteral("Expense2")) == nullptr, c.accountGone);
    }
}

TEST_F(CommandsTest, AccountsAreCreatedInTheSelectedCatalogAndRenamedInTheTree)
{
    Start();
    // An account node opens the dialog on its own catalog, so Expense4 shows 支出.
    const struct {
        const char *key;
        const char *catalogShown;
    } cases[] = {
        {"Today", "收入"},        // no catalog: the dialog's first
        {"Creditcard", "信用卡"},
        {"Expense4", "支出"},
    };
    for (const auto &c : cases) {
        Select(c.key);
        Opened opened;
        const ModalStep step = Inspect(opened);
        Trigger("NewAccount");
        EXPECT_EQ(opened.title, QStringLiteral("新增帳戶")) << c.key;
        EXPECT_EQ(opened.account, QString::fromUtf8(c.catalogShown)) << c.key;
    }
    Select("Lumbrix");
    {
        Opened none;
        const ModalStep step = Inspect(none);
        Trigger("NewAccount");
        // The Lumbrix node opens no account dialog.
        EXPECT_TRUE(none.dialog.isEmpty());
    }

    // A new card goes under its catalog and is selected.
    Select("Creditcard");
    {
        const ModalStep step([](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("txtAccountName"))->setText(QStringLiteral("卡B"));
            dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        });
        Trigger("mnuPopupTVNewAccount");
    }
    // The new card is account 5, hence the key Creditcard5.
    QTreeWidgetItem *added = window->TreeView()->Node(QStringLiteral("Creditcard5"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text(0), QStringLiteral("卡B"));
    EXPECT_EQ(window->TreeView()->SelectedNode(), added);

    // Changing it opens the dialog on its own record; the new name shows.
    QString budget;
    {
        const ModalStep step([&budget](QDialog *dialog) {
            budget = dialog->findChild<QLineEdit *>(QStringLiteral("txtBudget"))->text();
            dialog->findChild<QLineEdit *>(QStringLiteral("txtAccountName"))->setText(QStringLiteral("卡C"));
            dialog->findChild<QLineEdit *>(QStringLiteral("txtBudget"))->setText(QStringLiteral("3000"));
            dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        });
        Trigger("mnuPopupTVUpdateAccount");
    }
    // The new card was stored with budget 0, shown as "0".
    EXPECT_EQ(budget, QStringLiteral("0"));
    EXPECT_EQ(added->text(0), QStringLiteral("卡C"));
    EXPECT_EQ(Count(QStringLiteral("SELECT Account.* FROM Account WHERE Account.ID = 5 AND Account.Name = '卡C' "
                                   "AND Account.Budget = 3000")),
              1);
    // Neither flag is left set after these commands.
    EXPECT_FALSE(AccountAdded);
    EXPECT_FALSE(AccountUpdated);
}

TEST_F(CommandsTest, ThePeriodDialogChangesTheListAndTheTitle)
{
    Start();
    Select("Revenue1");
    ASSERT_EQ(ListRows(), 3);
    const ModalStep step([](QDialog *dialog) {
        // Chooses one month, February 2005.
        dialog->findChild<QRadioButton *>(QStringLiteral("optMonth"))->click();
        dialog->findChild<QComboBox *>(QStringLiteral("cmbYear2"))->setCurrentText(QStringLiteral("2005"));
        dialog->findChild<QComboBox *>(QStringLiteral("cmbMonth"))->setCurrentText(QStringLiteral("2"));
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    Trigger("SetPeriod");
    EXPECT_EQ(step.Seen(), QStringLiteral("frmDate"));
    // The second title label names the chosen period.
    EXPECT_EQ(window->lblTitle(1)->text(), QStringLiteral(" 顯示交易期間： 2005 年2 月"));
    // Revenue1 drops from three listed rows to two, the first showing 1,000.
    ASSERT_EQ(ListRows(), 2);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("1,000"));
    EXPECT_FALSE(TransactionChanged);
}
