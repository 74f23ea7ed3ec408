/*
 * Drives the main window over the sample book through its navigation tree and search box, and
 * checks the list it shows. The checks cover which rows a query keeps and how the filtered totals
 * read, the Esc and Ctrl+F keys, a single row height, an amount column wide enough for its
 * figures, and column widths the user drags. SetUp builds a fresh frmMain and the sample rows, but
 * nothing is read until Start shows the window and runs Init, so Start must come before any Click.
 * Shown reads the list only through its item model, so every check sees the cells an export would
 * see.
 */
#include "MainWindowFixture.h"

#include "ui/main/ListSearchBox.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/frmMain.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <memory>

namespace {

class ListViewTest : public MainWindowFixture
{
protected:
    // The window is constructed before the sample rows exist, but it reads the book only in Init,
    // so the first fill still sees them. A test may insert further rows before calling Start.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        window = std::make_unique<frmMain>();
        AddSampleRows();
    }

    void TearDown() override
    {
        // The window is destroyed before the base teardown runs, while the end-program handler it
        // may call is still installed.
        window.reset();
        MainWindowFixture::TearDown();
    }

    void Start()
    {
        // Showing before Init is the order the main window is started in, so the panes are
        // switched while they are visible.
        window->show();
        window->Init();
    }

    void Click(const char *key)
    {
        // Selecting a node does not run its click handler, as the activation test in
        // NavigationTest shows, so the handler is called directly to fill the pane the way a
        // user's click does.
        QTreeWidgetItem *node = window->TreeView()->Node(QLatin1String(key));
        // A failed ASSERT here returns only from Click; the calling test carries on with its next
        // statement.
        ASSERT_NE(node, nullptr) << key;
        window->TreeView()->SelectNode(node);
        window->TreeView_NodeClick(node);
    }

    TransactionListView &List() const { return *window->ListView(); }
    ListSearchBox &Box() const { return *window->txtSearch(); }

    // The shown list read the way an export reads it: through the item model
    // interface only. Transaction rows give their tags, total rows their
    // caption and amount.
    QStringList Shown() const
    {
        const QAbstractItemModel &model = List().Model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex first = model.index(row, 0);
            // A total row is recognised by its tag alone, and cells 0 and 1 then read as a pair
            // such as 篩選後總金額=300. Every other row is reduced to its tag, which is the
            // transaction's number.
            if (model.data(first, TransactionListModel::TagRole).toString() == QLatin1String("Total"))
                rows << model.data(first).toString() + QLatin1Char('=') + model.data(model.index(row, 1)).toString();
            else
                rows << model.data(first, TransactionListModel::TagRole).toString();
        }
        return rows;
    }

    // The key press and release are delivered synchronously, so whatever the key does has happened
    // by the time Press returns.
    static void Press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    }

    // The height is that of the row's first cell as the view lays it out, so it reflects the
    // delegate's size hint rather than the font alone.
    int RowHeight(int row) const { return List().visualRect(List().Model().index(row, 0)).height(); }

    std::unique_ptr<frmMain> window;
};

} // namespace

// Expenses of the sample book: 1 午餐 120 cash (食), 2 晚餐 2,501 on 卡A unpaid
// (食), 3 早餐 300 on 卡A paid (食), 4 公車 45 cash (行), 2005/01/10 to 13.
TEST_F(ListViewTest, SearchKeepsMatchingRowsAndTotalsThemUnderFilteredCaptions)
{
    Start();
    // Worked cases: " 餐 " keeps rows 1, 2 and 3, totalling 120 + 2,501 + 300 = 2,921. Row 2 is
    // stored as 2500.6 but shown as 2,501, and both "2,501" and "2501" find it. "卡a" finds 卡A, so
    // matching ignores case, and the total is 2,501 + 300 = 2,801. A card list has two totals,
    // unpaid and charged.
    const struct {
        const char *node;
        const char *query;
        QStringList shown;
    } cases[] = {
        {"Expense", "01/12", {"3", "篩選後總金額=300"}},
        {"Expense", "2005-01-11", {"2", "篩選後總金額=2,501"}},
        {"Expense", "2,501", {"2", "篩選後總金額=2,501"}},
        {"Expense", "2501", {"2", "篩選後總金額=2,501"}},
        {"Expense", "45", {"4", "篩選後總金額=45"}},
        {"Expense", "午餐", {"1", "篩選後總金額=120"}},
        {"Expense", " 餐 ", {"1", "2", "3", "篩選後總金額=2,921"}},
        {"Expense", "行", {"4", "篩選後總金額=45"}},
        {"Expense", "卡a", {"2", "3", "篩選後總金額=2,801"}},
        {"Expense", "現金", {"1", "4", "篩選後總金額=165"}},
        {"Expense", "不存在", {"篩選後總金額=0"}},
        {"Creditcard", "晚餐", {"2", "篩選後未繳款金額=2,501", "篩選後總刷卡金額=2,501"}},
        {"Creditcard", "食", {"2", "3", "篩選後未繳款金額=2,501", "篩選後總刷卡金額=2,801"}},
        {"Creditcard", "現金", {"篩選後未繳款金額=0", "篩選後總刷卡金額=0"}},
        // The account list shows no account column: its name finds nothing.
        {"Expense2", "食", {"篩選後總金額=0"}},
        {"Revenue", "薪水", {"1", "2", "篩選後總金額=1,235,567"}},
    };
    // The box is cleared before each click so the previous query cannot filter the newly filled
    // list. Setting the text filters at once, without a turn of the event loop.
    for (const auto &c : cases) {
        Box().clear();
        Click(c.node);
        Box().setText(QString::fromUtf8(c.query));
        EXPECT_EQ(Shown(), c.shown) << c.node << " " << c.query;
    }

    // Typing on narrows what is shown; taking letters back widens it again.
    Box().clear();
    Click("Expense");
    Box().setText(QStringLiteral("餐"));
    // Going from 餐 to 早餐 and back to 餐 must bring rows 1 and 2 back. The filter therefore works
    // from the full list each time, not from what the previous query left.
    Box().setText(QStringLiteral("早餐"));
    EXPECT_EQ(Shown(), QStringList({"3", "篩選後總金額=300"}));
    Box().setText(QStringLiteral("餐"));
    EXPECT_EQ(Shown(), QStringList({"1", "2", "3", "篩選後總金額=2,921"}));
    // Row 1 of the filtered list is transaction 2, the unpaid card expense; filtering must leave
    // all six low bits of its red mask set.
    EXPECT_EQ(List().Model().Row(1).redMask, 0b111111u);

    // The search stays when the list is filled again after a change.
    Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (4, '2005/01/20', 7, '點餐', 0, True)"));
    // A click on the node already shown refills the list only while TransactionChanged is set. The
    // flag is cleared afterwards so later clicks behave as usual. The new row 5 (點餐, 7) matches 餐,
    // giving 2,921 + 7 = 2,928.
    TransactionChanged = true;
    Click("Expense");
    TransactionChanged = false;
    EXPECT_EQ(Shown(), QStringList({"1", "2", "3", "5", "篩選後總金額=2,928"}));
}

TEST_F(ListViewTest, EscClearsTheSearchAndCtrlFPutsTheCursorInIt)
{
    Start();
    Click("Creditcard");
    const QStringList all = Shown();
    // Unfiltered, the captions lack the 篩選後 prefix: unpaid is 2,501 and charged is 2,501 + 300 =
    // 2,801.
    ASSERT_EQ(all, QStringList({"2", "3", "未繳款金額=2,501", "總刷卡金額=2,801"}));

    window->activateWindow();
    // The focus checks below need the window to be active; the loop gives the platform up to 100
    // turns of the event loop to activate it.
    for (int wait = 0; wait < 100 && QApplication::activeWindow() != window.get(); ++wait)
        QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window.get());
    window->TreeView()->setFocus();
    Press(window->TreeView(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(Box().hasFocus());

    Box().setText(QStringLiteral("早餐"));
    // Only 早餐 matches; it is paid, so the filtered unpaid total is 0 and the charged total is 300.
    ASSERT_EQ(Shown(), QStringList({"3", "篩選後未繳款金額=0", "篩選後總刷卡金額=300"}));
    Press(&Box(), Qt::Key_Escape);
    EXPECT_TRUE(Box().text().isEmpty());
    EXPECT_EQ(Shown(), all);

    // The box goes with the list: no search over a chart or the dashboard.
    EXPECT_FALSE(Box().isHidden());
    // Today shows the browser pane, so the box is hidden and Ctrl+F no longer puts the cursor in
    // it.
    Click("Today");
    EXPECT_TRUE(Box().isHidden());
    window->TreeView()->setFocus();
    Press(window->TreeView(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(Box().hasFocus());
}

TEST_F(ListViewTest, EveryKindOfListHasOneRowHeight)
{
    // A revenue account whose first row holds Latin text only.
    Run(QStringLiteral("INSERT INTO Revenue (AccountID, [Date], Amount, Description) VALUES (1, '2005/01/01', 5, 'bonus' )"));
    Start();
    Click("Expense");
    // The height of the first Expense row is the reference, and it must be at least one line of
    // the list's font.
    const int height = RowHeight(0);
    EXPECT_GE(height, QFontMetrics(List().font()).height());
    // Every row, total rows included, of each catalog list, account list and card list is compared
    // with that reference.
    for (const char *key : {"Revenue", "Revenue1", "Expense", "Expense2", "Creditcard", "Creditcard3"}) {
        Click(key);
        for (int row = 0; row < List().Model().rowCount(); ++row)
            EXPECT_EQ(RowHeight(row), height) << key << " row " << row;
    }
}

TEST_F(ListViewTest, AmountColumnShowsTheLargestAmountAndTotalUncut)
{
    // 2147483647 is the largest 32-bit signed integer, and the new row is dated after every other
    // expense, so it sits just above the total row.
    Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (4, '2005/02/01', 2147483647, 'big', 0, True)"));
    Start();
    // Each side of the cell counts the focus frame margin plus one pixel; with a margin of 1, for
    // example, the text needs 4 extra pixels in all.
    const int margins = 2 * (List().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &List()) + 1);
    QFont bold = List().font();
    bold.setBold(true);
    for (const char *key : {"Expense", "Expense4"}) {
        Click(key);
        const TransactionListModel &model = List().Model();
        const int totalRow = model.rowCount() - 1;
        ASSERT_EQ(model.data(model.index(totalRow - 1, 1)).toString(), QStringLiteral("2,147,483,647")) << key;
        const QString total = model.data(model.index(totalRow, 1)).toString();
        // Only the leading digits are checked because the total depends on the list. For Expense
        // it is 2,147,483,647 + 2,965.6, shown as 2,147,486,613; for Expense4 it is 2,147,483,647
        // + 45 = 2,147,483,692.
        EXPECT_TRUE(total.startsWith(QStringLiteral("2,147,48"))) << total.toStdString();
        EXPECT_GE(List().columnWidth(1), QFontMetrics(List().font()).horizontalAdvance(QStringLiteral("2,147,483,647")) + margins)
            << key;
        // The total row is drawn in bold, so its width is measured with the bold font.
        EXPECT_GE(List().columnWidth(1), QFontMetrics(bold).horizontalAdvance(total) + margins) << key;
    }
    // So does the caption of a filtered total.
    Box().setText(QStringLiteral("big"));
    // Filtering switches the total's caption to the longer 篩選後總金額, which must fit column 0 in
    // bold.
    EXPECT_GE(List().columnWidth(0), QFontMetrics(bold).horizontalAdvance(QStringLiteral("篩選後總金額")) + margins);
}

TEST_F(ListViewTest, AWidthTheUserDragsStaysForThatKindOfList)
{
    Start();
    Click("Expense2");
    // The account list's own width is read before any drag, so the later check can show that the
    // drag did not reach it.
    const int accountListWidth = List().columnWidth(2);
    Click("Expense");
    QHeaderView *header = List().header();
    const int bookWidth = List().columnWidth(2);
    // Drag the right edge of the description column 60 pixels to the right.
    const int edge = header->sectionViewportPosition(2) + header->sectionSize(2) - 1;
    const int y = header->height() / 2;
    // Mouse events go to the header's viewport with matching local and global positions, carrying
    // the buttons held at that moment.
    const auto send = [header, y](QEvent::Type type, int x, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(x, y), header->viewport()->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                          held, {});
        QApplication::sendEvent(header->viewport(), &event);
    };
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    // The drag moves in two steps before the release at the same point, ending 60 pixels right of
    // where it began.
    send(QEvent::MouseMove, edge + 30, Qt::LeftButton);
    send(QEvent::MouseMove, edge + 60, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, edge + 60, Qt::NoButton);
    const int dragged = List().columnWidth(2);
    ASSERT_EQ(dragged, bookWidth + 60);

    // Revenue is shown in between so the Expense list is built again rather than left as it was.
    Click("Revenue");
    Click("Expense2");
    EXPECT_EQ(List().columnWidth(2), accountListWidth) << "an account list is another kind";
    Click("Expense");
    EXPECT_EQ(List().columnWidth(2), dragged);
    // Filtering the list refills its rows but must keep the dragged width.
    Box().setText(QStringLiteral("餐"));
    EXPECT_EQ(List().columnWidth(2), dragged);
}
