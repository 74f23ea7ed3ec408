/*
 * Checks the main window's navigation tree. It covers how the tree is built from the book's
 * catalogs, accounts and chart nodes; which right pane each node shows; when a click refills a
 * list; how an in-place rename is cut, trimmed, refused and stored; how activation applies pending
 * account and transaction changes; and how failing statements are reported. Start makes the
 * window, optionally adds the sample rows, shows it and runs Init, while tests that need rows
 * ahead of Init build the window themselves. Click selects a node and calls its handler directly,
 * and StoredName reads a name back from the book rather than the tree.
 */
#include "MainWindowFixture.h"
#include "ModalDriver.h"

#include "charts/ChartSpace.h"
#include "data/RecordSet.h"
#include "ui/panes/BrowserPane.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTest>
#include <memory>

namespace {

class NavigationTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        window.reset();
        MainWindowFixture::TearDown();
    }

    // With withRows false the book has no accounts and no transactions, so each catalog node is
    // left without children.
    frmMain &Start(bool withRows = true)
    {
        window = std::make_unique<frmMain>();
        if (withRows)
            AddSampleRows();
        // Main shows the window before Init, and the panes are switched as
        // they are seen.
        window->show();
        window->Init();
        return *window;
    }

    // Returns null for a key the tree does not hold, which the deletion test relies on.
    QTreeWidgetItem *Node(const char *key) const { return window->TreeView()->Node(QLatin1String(key)); }

    void Click(const char *key)
    {
        QTreeWidgetItem *node = Node(key);
        ASSERT_NE(node, nullptr) << key;
        window->TreeView()->SelectNode(node);
        window->TreeView_NodeClick(node);
    }

    // The count includes the total rows, so three expenses plus their total give 4.
    int ListRows() const { return window->ListView()->Model().rowCount(); }

    // "list", "chart" or "browser": the one right pane shown.
    QString VisiblePane() const
    {
        QStringList shown;
        if (!window->ListView()->isHidden())
            shown << QStringLiteral("list");
        if (!window->Chart()->isHidden())
            shown << QStringLiteral("chart");
        if (!window->IE()->isHidden())
            shown << QStringLiteral("browser");
        return shown.join(QLatin1Char('+'));
    }

    static QString StoredName(int id)
    {
        RecordSet records;
        // EXPECT rather than ASSERT lets the helper still return a value, so the caller's own
        // check reports the name that was found.
        EXPECT_TRUE(RunSQL(QStringLiteral("SELECT Account.* FROM Account WHERE Account.ID = %1").arg(id), records));
        return records.Fields(QStringLiteral("Name")).Value.toString();
    }

    std::unique_ptr<frmMain> window;
};

} // namespace

TEST_F(NavigationTest, TreeHoldsRootCatalogsAccountsAndChartNodesAndStartsOnToday)
{
    Start();
    NavigationTree *tree = window->TreeView();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    EXPECT_EQ(NavigationTree::Key(root), QStringLiteral("Lumbrix"));
    EXPECT_EQ(root->text(0), QStringLiteral("Home"));
    QStringList catalogs;
    for (int index = 0; index < root->childCount(); ++index)
        catalogs << NavigationTree::Key(root->child(index));
    // The catalogs appear in this order under one root whose caption is the book's name, Home.
    EXPECT_EQ(catalogs, QStringList({"Today", "Revenue", "Expense", "Creditcard", "Analysis"}));
    EXPECT_EQ(NavigationTree::Tag(Node("Expense")), QStringLiteral("Catalog"));

    QTreeWidgetItem *food = Node("Expense2");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->parent(), Node("Expense"));
    EXPECT_EQ(food->text(0), QStringLiteral("食"));
    EXPECT_EQ(NavigationTree::Tag(food), QStringLiteral("Account"));
    EXPECT_TRUE(food->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(Node("Expense")->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Node("Creditcard3")->parent(), Node("Creditcard"));

    // Analysis holds four children; the year card bar chart sits under the year revenue and
    // expense bar chart.
    EXPECT_EQ(Node("Analysis")->childCount(), 4);
    EXPECT_EQ(Node("YearCreditcardBarChart")->parent(), Node("YearRevenueExpenseBarChart"));
    EXPECT_EQ(Node("YearCreditcardBarChart")->text(0), QStringLiteral("信用卡長條圖(12個月)"));
    EXPECT_EQ(NavigationTree::Tag(Node("CreditcardPieChart")), QStringLiteral("CreditcardPieChart"));
    EXPECT_EQ(Node("RevenueExpenseLineChart")->parent(), Node("Analysis"));
    for (const char *key : {"Lumbrix", "Expense", "Revenue", "Creditcard", "Analysis", "RevenueExpenseBarChart"})
        EXPECT_TRUE(Node(key)->isExpanded()) << key;

    // Every node in the tree, at every depth, must carry an icon.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        EXPECT_FALSE((*it)->icon(0).isNull()) << NavigationTree::Key(*it).toStdString();

    // After Init, Today is selected and clicked, so the browser is the only pane shown.
    EXPECT_EQ(tree->SelectedNode(), Node("Today"));
    EXPECT_EQ(LastNodeKey, QStringLiteral("Today"));
    EXPECT_EQ(VisiblePane(), QStringLiteral("browser"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lumbrix"));
    EXPECT_EQ(window->lblTitle(1)->text(), QStringLiteral(" 顯示交易期間： 全部"));
}

TEST_F(NavigationTest, BookWithoutAccountsShowsEmptyCatalogs)
{
    Start(false);
    for (const char *key : {"Revenue", "Expense", "Creditcard"})
        EXPECT_EQ(Node(key)->childCount(), 0) << key;
}

TEST_F(NavigationTest, EachNodeShowsItsPaneAndTheRootLeavesThePanesAlone)
{
    // Billing and Budget are added to Cata before Init so the tree builds nodes for them.
    window = std::make_unique<frmMain>();
    Run(QStringLiteral("INSERT INTO Cata VALUES ('Billing', '帳單', 'Billing', 6)"));
    Run(QStringLiteral("INSERT INTO Cata VALUES ('Budget', '預算', 'Budget', 7)"));
    AddSampleRows();
    window->show();
    window->Init();
    // A columns value of -1 skips the list checks for that case. Chart nodes expect one chart for
    // keys ending in BarChart and none otherwise. Today and Lumbrix expect the list tag left
    // behind by the node shown before them.
    const struct {
        const char *key;
        const char *pane;
        const char *listTag;
        int columns;
    } cases[] = {
        {"Revenue", "list", "Revenue", 4},
        {"Expense2", "list", "Expense", 5},
        {"Analysis", "chart", "AnalysisAll", 0},
        {"RevenueExpensePieChart", "chart", "Revenue", -1},
        {"ExpenseBarChart", "chart", "RevenueExpenseBarChart", 0},
        {"Billing", "list", "Billing", 0},
        {"Budget", "list", "BudgetAll", 0},
        {"Today", "browser", "BudgetAll", 0},
        {"Lumbrix", "browser", "Lumbrix", 0},
    };
    for (const auto &c : cases) {
        Click(c.key);
        EXPECT_EQ(VisiblePane(), QLatin1String(c.pane)) << c.key;
        if (c.columns >= 0) {
            EXPECT_EQ(window->ListView()->Model().ListTag(), QLatin1String(c.listTag)) << c.key;
            EXPECT_EQ(window->ListView()->Model().columnCount(), c.columns) << c.key;
        }
        EXPECT_EQ(LastNodeKey, QLatin1String(c.key));
        if (QLatin1String(c.pane) == QLatin1String("chart")) {
            EXPECT_EQ(window->Chart()->ChartCount(), QLatin1String(c.key).endsWith(QLatin1String("BarChart")) ? 1 : 0)
                << c.key;
        }
    }
    // No node, the root included, may end the program.
    EXPECT_EQ(programEnded, 0);
}

TEST_F(NavigationTest, ClickingTheShownNodeAgainRefreshesOnlyWhenAChangeIsPending)
{
    Start();
    Click("Expense2");
    ASSERT_EQ(ListRows(), 4);
    Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (2, '2005/03/01', 10, '點心', 0, True)"));
    // The repeat click without the flag leaves the 4 rows shown; the new row appears only once
    // TransactionChanged is set, giving 5.
    Click("Expense2");
    EXPECT_EQ(ListRows(), 4);
    TransactionChanged = true;
    Click("Expense2");
    EXPECT_EQ(ListRows(), 5);
}

TEST_F(NavigationTest, AnAccountKeyedExpense12ListsAccountTwelve)
{
    window = std::make_unique<frmMain>();
    // Accounts A1 to A11 are revenue accounts and only A12 is an expense account. Account 1 also
    // gets an expense row, so the key Expense12 must not be matched as Expense1.
    for (int id = 1; id <= 12; ++id)
        Run(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( 'A%1', '%2', '', 0 )")
                .arg(id).arg(id == 12 ? QStringLiteral("Expense") : QStringLiteral("Revenue")));
    Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (12, '2005/01/10', 77, '十二', 0, True)"));
    Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (1, '2005/01/10', 88, '一', 0, True)"));
    // Init runs without show here; the list is still filled on click.
    window->Init();
    Click("Expense12");
    // The list holds only 十二 and its total row, so the 88 booked on account 1 is absent.
    ASSERT_EQ(ListRows(), 2);
    EXPECT_EQ(window->ListView()->Model().Row(0).cells.at(2), QStringLiteral("十二"));
}

TEST_F(NavigationTest, RenamingKeepsTwentyCharactersIgnoresEmptyAndStoresQuotes)
{
    Start();
    QTreeWidgetItem *food = Node("Expense2");
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五"), QStringLiteral("一二三四五六七八九十一二三四五六七八九十")},
        {QString(), QStringLiteral("一二三四五六七八九十一二三四五六七八九十")},
        {QStringLiteral("Joe's 餐"), QStringLiteral("Joe's 餐")},
    };
    for (const auto &c : cases) {
        window->TreeView_AfterLabelEdit(food, c.typed);
        EXPECT_EQ(food->text(0), c.kept) << c.typed.toStdString();
        EXPECT_EQ(StoredName(2), c.kept) << c.typed.toStdString();
    }
    EXPECT_TRUE(messages.shown.empty());

    // Only account nodes take a new name.
    window->TreeView_AfterLabelEdit(Node("Expense"), QStringLiteral("X"));
    EXPECT_EQ(Node("Expense")->text(0), QStringLiteral("支出"));
}

// A name longer than the rename box takes, made before the limit, is kept
// whole when a click on the selected node opens the box by accident and a
// click elsewhere closes it; shortened by hand it is stored as shortened.
TEST_F(NavigationTest, AnAccidentalRenameLeavesALongNameWhole)
{
    Start();
    // The name is 70 characters long, well over the 20 the rename box accepts.
    const QString longName = QStringLiteral("每月固定支出之房租水電瓦斯網路電話").repeated(4).left(70);
    Run(QStringLiteral("UPDATE Account SET Account.Name = '%1' WHERE Account.ID = 2").arg(longName));
    // The tree is rebuilt so the node shows the name just written to the book.
    ASSERT_TRUE(window->InitTreeView());
    NavigationTree *tree = window->TreeView();
    const auto center = [tree](const char *key) {
        tree->scrollToItem(tree->Node(QLatin1String(key)));
        // The long name makes the row far wider than the tree: aim at its start.
        const QRect row = tree->visualItemRect(tree->Node(QLatin1String(key)));
        return QPoint(row.left() + 30, row.center().y());
    };
    const auto editor = [tree] { return tree->findChild<QLineEdit *>(); };
    // A click on the selected item opens the editor only after the double-click interval has
    // passed. 50 ms makes the editor appear quickly, and the guard restores the interval even when
    // an ASSERT leaves early.
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(50);
    const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });

    // The first click selects Expense2; the second, on the now selected node, starts the in-place
    // editor.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, center("Expense2"));
    ASSERT_EQ(tree->SelectedNode(), Node("Expense2"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, center("Expense2"));
    ASSERT_TRUE(WaitUntil([&] { return editor() && editor()->isVisible(); }));
    // The editor shows the long name whole, not cut to 20.
    EXPECT_EQ(editor()->text(), longName);
    // Clicking another node closes the editor without any typing, and the name must come back
    // unchanged.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, center("Expense4"));
    ASSERT_TRUE(WaitUntil([&] { return !editor() || !editor()->isVisible(); }));
    EXPECT_EQ(Node("Expense2")->text(0), longName);
    EXPECT_EQ(StoredName(2), longName);
    EXPECT_TRUE(messages.shown.empty());

    // Unchanged means not written at all: with the book gone nothing fails.
    CloseConnection();
    window->TreeView_AfterLabelEdit(Node("Expense2"), longName);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(OpenBook(QStringLiteral("Home")));

    // Editing the name by hand, End then Backspace, stores it one character shorter, at 69
    // characters, rather than cutting it to 20.
    tree->SelectNode(Node("Expense2"));
    tree->editItem(Node("Expense2"));
    ASSERT_TRUE(WaitUntil([&] { return editor() && editor()->hasFocus(); }));
    QTest::keyClick(editor(), Qt::Key_End);
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(StoredName(2), longName.chopped(1));
    EXPECT_EQ(Node("Expense2")->text(0), longName.chopped(1));
}

// The rename box takes what the account dialog takes: 20 characters.
TEST_F(NavigationTest, TheRenameBoxTakesTwentyCharacters)
{
    Start();
    NavigationTree *tree = window->TreeView();
    tree->SelectNode(Node("Expense4"));
    tree->editItem(Node("Expense4"));
    auto *editor = tree->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Twenty-five characters are composed into the editor and only the first 20 stay.
    Compose(editor, QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五"));
    EXPECT_EQ(editor->text(), QStringLiteral("一二三四五六七八九十一二三四五六七八九十"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(StoredName(4), QStringLiteral("一二三四五六七八九十一二三四五六七八九十"));
}

TEST_F(NavigationTest, EditingTheLabelInPlaceStoresTheName)
{
    Start();
    window->show();
    QTreeWidgetItem *food = Node("Creditcard3");
    window->TreeView()->SelectNode(food);
    window->TreeView()->editItem(food);
    auto *editor = window->TreeView()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("新卡"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();   // the view commits on its next turn
    EXPECT_EQ(food->text(0), QStringLiteral("新卡"));
    EXPECT_EQ(StoredName(3), QStringLiteral("新卡"));
}

// A rename in place meets the account dialog's rules: one line, blanks
// around it dropped, and no other account of the catalog called the same.
TEST_F(NavigationTest, RenamingInPlaceRefusesANameItsCatalogHasAndDropsBlanks)
{
    Start();
    // The message quotes 食, the taken name in the Expense catalog.
    const QString taken = QStringLiteral("已經有名為『食』的支出帳戶了，同一類的帳戶不可同名，請換一個名稱！");
    const struct {
        const char *key;
        int id;
        QString typed;
        QString message;   // empty: nothing to say
        QString kept;
    } cases[] = {
        {"Expense4", 4, QStringLiteral("食"), taken, QStringLiteral("行")},
        {"Expense4", 4, QStringLiteral("\u3000食 "), taken, QStringLiteral("行")},
        {"Expense4", 4, QStringLiteral("公\n車"), QStringLiteral("帳戶名稱不可以換行，請重新輸入！"), QStringLiteral("行")},
        {"Expense4", 4, QStringLiteral("  "), {}, QStringLiteral("行")},
        {"Expense4", 4, QStringLiteral(" 交通 "), {}, QStringLiteral("交通")},
        {"Revenue1", 1, QStringLiteral("食"), {}, QStringLiteral("食")},
        {"Creditcard3", 3, QStringLiteral("一二三四五六七八九十一二三四五六七八九 十"), {},
         QStringLiteral("一二三四五六七八九十一二三四五六七八九")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.Clear();
        window->TreeView_AfterLabelEdit(Node(c.key), c.typed);
        EXPECT_EQ(messages.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(Node(c.key)->text(0), c.kept);
        EXPECT_EQ(StoredName(c.id), c.kept);
    }
}

// Two accounts alike from a book made before names had to differ: blanks
// around one of them may go without the other standing in the way.
TEST_F(NavigationTest, AnOldPairOfAlikeNamesMayLoseItsBlanks)
{
    Start();
    // Account 5 is stored as '食 ' beside account 2 '食', and the tree is rebuilt to show the new
    // node.
    Run(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '食 ', 'Expense', '', 0 )"));
    ASSERT_TRUE(window->InitTreeView());
    messages.Clear();
    // Dropping the trailing blank must be accepted even though account 2 then has the same name.
    window->TreeView_AfterLabelEdit(Node("Expense5"), QStringLiteral("食"));
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(StoredName(5), QStringLiteral("食"));
    EXPECT_EQ(Node("Expense5")->text(0), QStringLiteral("食"));
}

TEST_F(NavigationTest, ARefusedRenameIsReportedAndTheNodeKeepsTheNewText)
{
    Start();
    CloseConnection();
    messages.Clear();
    // The book is closed, so the update fails; the node still shows the new text, and the message
    // names the handler and the failure.
    window->TreeView_AfterLabelEdit(Node("Revenue1"), QStringLiteral("新"));
    EXPECT_EQ(Node("Revenue1")->text(0), QStringLiteral("新"));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("TreeView_AfterLabelEdit()")));
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("更新帳戶名稱失敗！")));
}

TEST_F(NavigationTest, ActivationAppliesAddedRenamedAndDeletedAccounts)
{
    Start();
    Click("Expense");
    // The Expense catalog list holds all four expenses plus the total row.
    ASSERT_EQ(ListRows(), 5);

    // These globals stand for another form having added account 9 to Expense; Form_Activate turns
    // them into a node and clears AccountAdded.
    AccountAdded = true;
    ChangedAccountCatalog = QStringLiteral("Expense");
    ChangedAccountID = QStringLiteral("9");
    ChangedAccountName = QStringLiteral("新帳戶");
    window->Form_Activate();
    QTreeWidgetItem *added = Node("Expense9");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent(), Node("Expense"));
    EXPECT_EQ(added->text(0), QStringLiteral("新帳戶"));
    EXPECT_EQ(NavigationTree::Tag(added), QStringLiteral("Account"));
    EXPECT_EQ(window->TreeView()->SelectedNode(), added);
    // The added node is selected without running its click, so LastNodeKey still names the list
    // shown before.
    EXPECT_EQ(LastNodeKey, QStringLiteral("Expense"));   // selecting ran no click
    EXPECT_FALSE(AccountAdded);

    AccountUpdated = true;
    // An update renames the node with the same catalog and ID to ChangedAccountName.
    ChangedAccountName = QStringLiteral("改名");
    window->Form_Activate();
    EXPECT_EQ(added->text(0), QStringLiteral("改名"));
    EXPECT_FALSE(AccountUpdated);

    Click("Expense4");
    ASSERT_EQ(ListRows(), 2);
    // After a deletion, activation removes the node, clears both flags and selects another node,
    // whose click sets LastNodeKey to its key.
    Run(QStringLiteral("DELETE FROM Account WHERE Account.ID = 4"));
    AccountDeleted = true;
    TransactionChanged = true;
    window->Form_Activate();
    EXPECT_EQ(Node("Expense4"), nullptr);
    EXPECT_FALSE(AccountDeleted);
    EXPECT_FALSE(TransactionChanged);
    QTreeWidgetItem *next = window->TreeView()->SelectedNode();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(LastNodeKey, NavigationTree::Key(next));
}

TEST_F(NavigationTest, APendingTransactionRefreshesOnlyTheVisibleListOrChart)
{
    Start();
    // The browser is never refreshed: the change waits.
    TransactionChanged = true;
    window->Form_Activate();
    EXPECT_TRUE(TransactionChanged);

    Click("ExpensePieChart");
    ASSERT_EQ(VisiblePane(), QStringLiteral("chart"));
    ASSERT_EQ(window->Chart()->ChartCount(), 1);
    // The chart is cleared so that its count after activation shows it was drawn again.
    window->Chart()->Clear();
    window->Form_Activate();
    EXPECT_FALSE(TransactionChanged);
    EXPECT_EQ(window->Chart()->ChartCount(), 1);   // drawn again
    // The list was never filled since Start, and activation does not fill it while it is hidden.
    EXPECT_EQ(ListRows(), 0);   // the hidden list is not refilled

    Click("Revenue1");
    // Revenue1 lists the two revenues plus the total, and the inserted 三月 raises this to 4 after
    // activation.
    ASSERT_EQ(ListRows(), 3);
    Run(QStringLiteral("INSERT INTO Revenue (AccountID, [Date], Amount, Description) VALUES (1, '2005/03/05', 5, '三月' )"));
    TransactionChanged = true;
    window->Form_Activate();
    EXPECT_EQ(ListRows(), 4);
    EXPECT_FALSE(TransactionChanged);
}

TEST_F(NavigationTest, ATreeThatCannotBeReadIsReportedAndEndsTheProgram)
{
    window = std::make_unique<frmMain>();
    // With no connection, building the tree fails, the recorder counts one program end, and
    // exactly one message naming RunSQL() is shown.
    CloseConnection();
    messages.Clear();
    EXPECT_FALSE(window->InitTreeView());
    EXPECT_EQ(programEnded, 1);
    // Building the tree is one operation: the first failure is its report.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("RunSQL()")));
}

TEST_F(NavigationTest, ClicksAndKeysShowTheNodeAndARightClickLeavesTheSelectionAlone)
{
    Start();
    NavigationTree *tree = window->TreeView();
    // Press and release go straight to the viewport, so the view's own mouse handling decides the
    // selection.
    const auto clickAt = [tree](QTreeWidgetItem *node, Qt::MouseButton button) {
        const QRect rect = tree->visualItemRect(node);
        // Near the caption's start: a wide caption's centre lies past the
        // visible part of the tree.
        const QPointF at(rect.left() + 30, rect.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, at, tree->viewport()->mapToGlobal(at), button, button, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, tree->viewport()->mapToGlobal(at), button, {}, {});
        QApplication::sendEvent(tree->viewport(), &press);
        QApplication::sendEvent(tree->viewport(), &release);
    };
    QApplication::processEvents();
    ASSERT_TRUE(tree->isEnabled());
    clickAt(Node("Revenue"), Qt::LeftButton);
    EXPECT_EQ(tree->SelectedNode(), Node("Revenue"));
    EXPECT_EQ(LastNodeKey, QStringLiteral("Revenue"));
    EXPECT_EQ(ListRows(), 3);

    // A right click on another node must leave both the selection and the shown list as they were.
    clickAt(Node("Expense2"), Qt::RightButton);
    EXPECT_EQ(tree->SelectedNode(), Node("Revenue"));
    EXPECT_EQ(LastNodeKey, QStringLiteral("Revenue"));

    // Moving with the keyboard shows the node reached.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Revenue is expanded, so Down reaches its first account, and the keyboard move fills that
    // account's list of three rows.
    QApplication::sendEvent(tree, &down);
    EXPECT_EQ(tree->SelectedNode(), Node("Revenue1"));
    EXPECT_EQ(LastNodeKey, QStringLiteral("Revenue1"));
    EXPECT_EQ(ListRows(), 3);
}

TEST_F(NavigationTest, AClickWhoseStatementsAllFailReportsOnce)
{
    Start();
    // A book that fails every statement, as one with a damaged page may.
    CloseConnection();
    // Each key covers a different kind of pane: bar charts, a catalog list, the browser and a line
    // chart.
    for (const char *key : {"YearRevenueExpenseBarChart", "YearExpenseBarChart", "Expense", "Today",
                            "RevenueExpenseLineChart"}) {
        SCOPED_TRACE(key);
        messages.Clear();
        // LastNodeKey is cleared so that a key already shown, such as Today after Start, is still
        // clicked as a new node.
        LastNodeKey.clear();
        Click(key);
        // However many statements a pane runs, only one message is shown, and it is marked
        // Critical.
        ASSERT_EQ(messages.shown.size(), 1u) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
    }
}
