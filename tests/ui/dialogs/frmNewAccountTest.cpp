/*
 * Tests the account dialog in its new and edit modes against a test book. Init takes a catalog, an
 * account id and a mode, and the tests vary the mode's letter case. OK checks the name and the
 * budget. On a refusal it shows one message and stays open; otherwise it writes the Account row
 * and reports it through AccountAdded or AccountUpdated, plus ChangedAccountName,
 * ChangedAccountCatalog and ChangedAccountID. Accounts reads every account row back, so the tests
 * can check what was stored.
 */
#include "DialogTest.h"
#include "ModalDriver.h"

#include "data/Connection.h"
#include "data/ProgramState.h"
#include "ui/dialogs/AccountNameBox.h"
#include "ui/dialogs/frmNewAccount.h"

#include <QLabel>
#include <QTimer>

class frmNewAccountTest : public DialogTest
{
protected:
    // Reads every account row through the All catalog query; the tests take back() as the row
    // added last.
    std::vector<QVariantMap> Accounts() { return Rows(SqlAccountsByCatalog(QStringLiteral("All"))); }
};

TEST_F(frmNewAccountTest, RefusesAMissingNameOrABadBudgetAndResetsTheBudget)
{
    // Each case gives a typed name and budget, the one message OK must show, and what the budget
    // box holds afterwards. A missing name is reported first and leaves the budget as typed, while
    // any refused budget resets the box to 0. 2147483648 is one past the largest 32-bit signed
    // int.
    const struct {
        const char *name;
        const char *budget;
        const char *message;
        const char *budgetAfter;
    } cases[] = {
        {"", "abc", "請輸入帳戶名稱", "abc"},
        {"食", "", "預算不正確，請重新輸入！", "0"},
        {"食", "abc", "預算不正確，請重新輸入！", "0"},
        {"食", "1,00", "預算不正確，請重新輸入！", "0"},
        {"食", "1e3", "預算不正確，請重新輸入！", "0"},
        {"食", "100'", "預算不正確，請重新輸入！", "0"},
        {"食", "2147483648", "預算不正確，請重新輸入！", "0"},
        {"食", "-5", "金額需大於 0，請重新輸入！", "0"},
    };
    for (const auto &c : cases) {
        frmNewAccount dialog;
        dialog.Init(QStringLiteral("Expense"), QStringLiteral("0"), QStringLiteral("New"));
        Type(&dialog, QStringLiteral("txtAccountName"), QString::fromUtf8(c.name));
        Type(&dialog, QStringLiteral("txtBudget"), QString::fromUtf8(c.budget));
        // Cleared after Init and typing, so only OK's messages are counted.
        messages.Clear();
        Click(&dialog, QStringLiteral("cmdOK"));
        ASSERT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.message)}) << c.budget;
        EXPECT_EQ(messages.shown.front().icon, MsgIcon::Critical);
        EXPECT_EQ(messages.shown.front().title, QStringLiteral("Lumbrix"));
        EXPECT_EQ(Text(&dialog, QStringLiteral("txtBudget")), QString::fromUtf8(c.budgetAfter));
        EXPECT_FALSE(Accepted(dialog)) << c.budget;
    }
    // No case writes an account or sets AccountAdded.
    EXPECT_TRUE(Accounts().empty());
    EXPECT_FALSE(AccountAdded);
}

TEST_F(frmNewAccountTest, NewAccountIsStoredWithTheTypedBudgetAndReported)
{
    // The type combo opens on index 1 for Expense, 2 for Creditcard and 0 for the catalog Today it
    // does not know, which is then stored as Revenue. A budget in full-width digits and comma with
    // blanks around it is stored as 1500.
    const struct {
        const char *catalog;
        int index;
        const char *name;
        const char *budget;
        double stored;
    } cases[] = {
        {"Expense", 1, "食", "12.6", 12.6},
        {"Creditcard", 2, "Tom's 卡", "0", 0},
        {"Today", 0, "薪資", "3000", 3000},
        {"Expense", 1, "行", " １，５００ ", 1500},
    };
    for (const auto &c : cases) {
        frmNewAccount dialog;
        dialog.Init(QString::fromUtf8(c.catalog), QStringLiteral("0"), QStringLiteral("NEW"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("新增帳戶"));
        auto *types = Child<QComboBox>(&dialog, QStringLiteral("cmbAccountType"));
        EXPECT_EQ(types->currentIndex(), c.index) << c.catalog;
        EXPECT_TRUE(types->isEnabled());
        EXPECT_EQ(Text(&dialog, QStringLiteral("txtBudget")), QStringLiteral("0"));
        Type(&dialog, QStringLiteral("txtAccountName"), QString::fromUtf8(c.name));
        Type(&dialog, QStringLiteral("txtBudget"), QString::fromUtf8(c.budget));
        Click(&dialog, QStringLiteral("cmdOK"));
        ASSERT_TRUE(Accepted(dialog)) << messages.Texts().join(QLatin1Char('\n')).toStdString();

        // back() is the row this case has just added.
        const QVariantMap row = Accounts().back();
        // Maps the expected combo index to the catalog id the row must carry.
        const QString key = QStringList{"Revenue", "Expense", "Creditcard"}[c.index];
        EXPECT_EQ(row.value(QStringLiteral("Name")).toString(), QString::fromUtf8(c.name));
        EXPECT_EQ(row.value(QStringLiteral("CatalogID")).toString(), key);
        EXPECT_DOUBLE_EQ(row.value(QStringLiteral("Budget")).toDouble(), c.stored);
        EXPECT_TRUE(AccountAdded);
        EXPECT_FALSE(AccountUpdated);
        EXPECT_EQ(ChangedAccountName, QString::fromUtf8(c.name));
        EXPECT_EQ(ChangedAccountCatalog, key);
        EXPECT_EQ(ChangedAccountID, row.value(QStringLiteral("ID")).toString());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(frmNewAccountTest, EditShowsTheStoredAccountAndUpdatesIt)
{
    const QString card = AddAccount(QStringLiteral("Creditcard"), QStringLiteral("Visa"), QStringLiteral("5000"));
    frmNewAccount dialog;
    // The catalog comes from the record, whatever the caller passed.
    dialog.Init(QStringLiteral("Revenue"), card, QStringLiteral("edit"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改帳戶"));
    auto *types = Child<QComboBox>(&dialog, QStringLiteral("cmbAccountType"));
    EXPECT_EQ(types->currentText(), QStringLiteral("信用卡"));
    // In edit mode the account type cannot be changed.
    EXPECT_FALSE(types->isEnabled());
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtAccountName")), QStringLiteral("Visa"));
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtBudget")), QStringLiteral("5000"));

    Type(&dialog, QStringLiteral("txtAccountName"), QStringLiteral("Master"));
    Type(&dialog, QStringLiteral("txtBudget"), QStringLiteral("0"));
    Click(&dialog, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(dialog)) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    const std::vector<QVariantMap> accounts = Accounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].value(QStringLiteral("Name")).toString(), QStringLiteral("Master"));
    EXPECT_EQ(accounts[0].value(QStringLiteral("CatalogID")).toString(), QStringLiteral("Creditcard"));
    EXPECT_DOUBLE_EQ(accounts[0].value(QStringLiteral("Budget")).toDouble(), 0);
    EXPECT_TRUE(AccountUpdated);
    EXPECT_FALSE(AccountAdded);
    EXPECT_EQ(ChangedAccountName, QStringLiteral("Master"));
}

TEST_F(frmNewAccountTest, EditOfAnAccountThatIsGoneSaysSoAndClosesWithoutWriting)
{
    // An id with no row and an id that is not a number both give the not-found message at Init.
    // exec then returns Rejected without any input, so the dialog closes itself.
    for (const QString &id : {QStringLiteral("999"), QStringLiteral("1 OR 1=1")}) {
        frmNewAccount dialog;
        messages.Clear();
        dialog.Init(QStringLiteral("Expense"), id, QStringLiteral("Edit"));
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("找不到這個帳戶，可能已經刪除！")});
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    EXPECT_TRUE(Accounts().empty());
    EXPECT_FALSE(AccountUpdated);
}

TEST_F(frmNewAccountTest, AFailedInsertIsReportedTwiceAndKeepsTheDialogOpen)
{
    frmNewAccount dialog;
    dialog.Init(QStringLiteral("Expense"), QStringLiteral("0"), QStringLiteral("New"));
    Type(&dialog, QStringLiteral("txtAccountName"), QStringLiteral("食"));
    // A trigger that aborts every insert into Account makes the write fail after the name and
    // budget checks pass.
    StoreError error;
    ASSERT_TRUE(gConn->Execute(QStringLiteral("CREATE TRIGGER NoNewAccount BEFORE INSERT ON Account "
                                              "BEGIN SELECT RAISE(ABORT, 'full'); END"),
                               &error))
        << error.description.toStdString();
    Click(&dialog, QStringLiteral("cmdOK"));
    const QStringList texts = messages.Texts();
    // Three messages: texts[0] is not checked, and the next two come from InsertAccount and from
    // cmdOK_Click.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("InsertAccount()")) && texts[1].contains(QStringLiteral("新增帳戶失敗！")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("cmdOK_Click()")) && texts[2].contains(QStringLiteral("frmNewAccount"))
                && texts[2].contains(QStringLiteral("新增帳戶資料失敗！")));
    EXPECT_FALSE(Accepted(dialog));
    // The dialog stays open with the typed name kept.
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtAccountName")), QStringLiteral("食"));
    EXPECT_FALSE(AccountAdded);
}

TEST_F(frmNewAccountTest, ShownModallyItPutsTheFocusInTheNameAndCancelWritesNothing)
{
    frmNewAccount dialog;
    dialog.Init(QStringLiteral("Expense"), QStringLiteral("0"), QStringLiteral("New"));
    QWidget *focused = nullptr;
    // A zero-delay timer fires once exec has started its event loop, so the lambda acts inside the
    // running modal dialog; an ASSERT in it leaves only the lambda.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_EQ(modal, &dialog);
        focused = modal->focusWidget();
        Type(modal, QStringLiteral("txtAccountName"), QStringLiteral("食"));
        Click(modal, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // The name box held the focus when the dialog first ran.
    EXPECT_EQ(focused, Child<QLineEdit>(&dialog, QStringLiteral("txtAccountName")));
    EXPECT_TRUE(Accounts().empty());
    EXPECT_FALSE(AccountAdded);
    EXPECT_TRUE(Child<QLabel>(&dialog, QStringLiteral("lblHelp"))->text().startsWith(QStringLiteral("帳戶類型：分為")));
}

// The name box takes 20 characters, as the tree's rename box does; a longer
// name an older book holds opens whole and is stored unchanged.
TEST_F(frmNewAccountTest, TheNameBoxTakesTwentyCharactersAndKeepsALongerStoredName)
{
    const QString twenty = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");
    frmNewAccount added;
    added.Init(QStringLiteral("Expense"), QStringLiteral("0"), QStringLiteral("New"));
    auto *name = Child<QLineEdit>(&added, QStringLiteral("txtAccountName"));
    // Of the twenty-five characters typed, only the first twenty stay.
    Compose(name, twenty + QStringLiteral("一二三四五"));
    EXPECT_EQ(name->text(), twenty);
    name->clear();
    // 𠀀 lies outside the Basic Multilingual Plane and takes two UTF-16 units, so 25 of them are 50
    // units; twenty characters, 40 units, must remain.
    Compose(name, QString::fromUtf8("𠀀").repeated(25));
    EXPECT_EQ(name->text(), QString::fromUtf8("𠀀").repeated(20)) << "characters, not UTF-16 units";

    // A 61-character name stored directly opens and saves whole; CutAccountName shortens it to the
    // first twenty characters.
    const QString longName = twenty.repeated(3) + QStringLiteral("零");
    const QString id = AddAccount(QStringLiteral("Expense"), longName);
    frmNewAccount edited;
    edited.Init(QStringLiteral("Expense"), id, QStringLiteral("Edit"));
    EXPECT_EQ(Text(&edited, QStringLiteral("txtAccountName")), longName);
    Click(&edited, QStringLiteral("cmdOK"));
    ASSERT_TRUE(Accepted(edited));
    EXPECT_EQ(Accounts().back().value(QStringLiteral("Name")).toString(), longName);
    EXPECT_EQ(CutAccountName(longName), twenty);
}

// Within one catalog every account has a name of its own, blanks around it
// not counted: the entry dialogs pick the account by what it is called.
TEST_F(frmNewAccountTest, ANameAnotherAccountOfItsCatalogHasIsRefused)
{
    // 餐飲 and its twin with a trailing blank both exist; 交通 is the account the edit cases rename.
    const QString food = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐飲"));
    // Two alike from a book made before names had to differ.
    const QString oldFood = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐飲 "));
    const QString bus = AddAccount(QStringLiteral("Expense"), QStringLiteral("交通"));
    const QString taken = QStringLiteral("已經有名為『餐飲』的支出帳戶了，同一類的帳戶不可同名，請換一個名稱！");
    const QString noBreaks = QStringLiteral("帳戶名稱不可以換行，請重新輸入！");
    // Blanks at both ends, including the ideographic space U+3000 and tabs, are dropped before the
    // check and before storing. A name of blanks alone counts as missing, and a line break in
    // either form is refused. The refused rename of bus comes before its rename to 捷運, so bus
    // still holds 交通 when it is refused.
    const struct {
        const char *mode;
        const char *catalog;
        QString id;
        QString typed;
        QString message;   // empty: stored
        QString stored;
    } cases[] = {
        {"New", "Expense", QStringLiteral("0"), QStringLiteral(" 餐飲 "), taken, {}},
        {"New", "Expense", QStringLiteral("0"), QStringLiteral("餐飲\u3000"), taken, {}},
        {"Edit", "Expense", bus, QStringLiteral("餐飲"), taken, {}},
        {"New", "Expense", QStringLiteral("0"), QStringLiteral("早\r\n餐"), noBreaks, {}},
        {"New", "Expense", QStringLiteral("0"), QStringLiteral("早\n餐"), noBreaks, {}},
        {"New", "Expense", QStringLiteral("0"), QStringLiteral("\u3000 \t"), QStringLiteral("請輸入帳戶名稱"), {}},
        {"New", "Revenue", QStringLiteral("0"), QStringLiteral("餐飲"), {}, QStringLiteral("餐飲")},
        {"New", "Creditcard", QStringLiteral("0"), QStringLiteral(" 餐飲\u3000"), {}, QStringLiteral("餐飲")},
        {"New", "Expense", QStringLiteral("0"), QStringLiteral("  早餐 "), {}, QStringLiteral("早餐")},
        {"Edit", "Expense", bus, QStringLiteral(" 捷運 "), {}, QStringLiteral("捷運")},
        // Its own name, or the name its old twin shares, keeps a budget changeable.
        {"Edit", "Expense", food, QStringLiteral("餐飲"), {}, QStringLiteral("餐飲")},
        {"Edit", "Expense", oldFood, QStringLiteral("餐飲"), {}, QStringLiteral("餐飲")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The row count before OK, to prove a refused name adds nothing.
        const size_t before = Accounts().size();
        AccountAdded = AccountUpdated = false;
        messages.Clear();
        frmNewAccount dialog;
        dialog.Init(QLatin1String(c.catalog), c.id, QLatin1String(c.mode));
        Type(&dialog, QStringLiteral("txtAccountName"), c.typed);
        Type(&dialog, QStringLiteral("txtBudget"), QStringLiteral("300"));
        Click(&dialog, QStringLiteral("cmdOK"));
        if (!c.message.isEmpty()) {
            EXPECT_EQ(messages.Texts(), QStringList{c.message});
            EXPECT_FALSE(Accepted(dialog));
            EXPECT_FALSE(AccountAdded || AccountUpdated);
            EXPECT_EQ(Accounts().size(), before);
            continue;
        }
        ASSERT_TRUE(Accepted(dialog)) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        // A new account's id is known only from ChangedAccountID.
        const QString id = c.id == QLatin1String("0") ? ChangedAccountID : c.id;
        const std::vector<QVariantMap> row = Rows(SqlAccountByID(id));
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0].value(QStringLiteral("Name")).toString(), c.stored);
        EXPECT_EQ(row[0].value(QStringLiteral("CatalogID")).toString(), QLatin1String(c.catalog));
        EXPECT_DOUBLE_EQ(row[0].value(QStringLiteral("Budget")).toDouble(), 300);
        EXPECT_EQ(ChangedAccountName, c.stored);
    }
    // The rename to 捷運 stuck after all the later cases.
    EXPECT_EQ(Rows(SqlAccountByID(bus)).front().value(QStringLiteral("Name")).toString(), QStringLiteral("捷運"));
}

TEST_F(frmNewAccountTest, ANameThatCannotBeCheckedIsReportedAndNotStored)
{
    frmNewAccount dialog;
    dialog.Init(QStringLiteral("Expense"), QStringLiteral("0"), QStringLiteral("New"));
    Type(&dialog, QStringLiteral("txtAccountName"), QStringLiteral("食"));
    // Closing the connection after typing makes the name check's read fail at OK.
    CloseConnection();
    Click(&dialog, QStringLiteral("cmdOK"));
    const QStringList texts = messages.Texts();
    // Two reports, the check's and then OK's, and nothing is stored.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("CheckAccountName()"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("cmdOK_Click()")) && texts[1].contains(QStringLiteral("新增帳戶資料失敗！")));
    EXPECT_FALSE(Accepted(dialog));
    EXPECT_FALSE(AccountAdded);
}
