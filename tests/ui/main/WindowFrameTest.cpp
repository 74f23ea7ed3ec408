/*
 * Tests the main window's frame: its first size and position, and how stored placement settings
 * are read back, clamped and saved on closing. It also covers how the tree width and the panes
 * beside it are arranged and dragged with the splitter, the exit question, and the start page
 * remembered from the dashboard. The last test checks the names and texts of the toolbar, menus
 * and controls. The fixture owns one window at a time, and widths are given in twips and converted
 * to pixels with that window's own scale.
 */
#include "MainWindowFixture.h"

#include "backup/BookCheck.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "charts/ChartSpace.h"
#include "data/Connection.h"
#include "ui/panes/BrowserPane.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/Twips.h"
#include "ui/main/WindowPlacement.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <cmath>
#include <memory>

namespace {

class WindowFrameTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        window.reset();
        MainWindowFixture::TearDown();
    }

    frmMain &Open()
    {
        // Assigning a new window destroys the previous one, so each Open reads the settings stored
        // at that moment.
        window = std::make_unique<frmMain>();
        return *window;
    }

    // A window of WIDTH twips, shown so that its geometry is real.
    frmMain &OpenShown(double width)
    {
        Open();
        window->show();
        // The frame's extra width is subtracted so that the outer width comes to WIDTH. For
        // example, 9000 twips at 15 twips per pixel with an 8-pixel frame gives a client of 600 -
        // 8 = 592 pixels.
        const int frame = window->frameGeometry().width() - window->width();
        window->resize(TwipsToPixels(window.get(), width) - frame, window->height());
        // Lets the show and the resize take effect before the test reads geometry.
        QApplication::processEvents();
        return *window;
    }

    int Pixels(double twips) const { return TwipsToPixels(window.get(), twips); }

    // True when the key has any stored value, whatever that value is.
    static bool Stored(const char *key) { return GetSetting(QLatin1String(key)).isValid(); }

    std::unique_ptr<frmMain> window;
};

} // namespace

TEST_F(WindowFrameTest, TheFirstWindowIsComfortableAndCentredOnTheScreen)
{
    Open();
    const QRect area = window->screen()->availableGeometry();
    // The first size depends only on the available area, and the window sits centred in it. For a
    // 640 by 400 area, FirstWindowSize gives 576 by 360, nine tenths of each side.
    EXPECT_EQ(window->size(), FirstWindowSize(area.size()));
    EXPECT_EQ(window->geometry().center(), area.center());
    EXPECT_GT(window->width(), Pixels(6500));
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    EXPECT_FLOAT_EQ(window->TreeViewWidth(), 2400);
    EXPECT_TRUE(gConn != nullptr);
    // On a small screen (or a large scale) it still fits.
    EXPECT_EQ(FirstWindowSize(QSize(640, 400)), QSize(576, 360));
}

TEST_F(WindowFrameTest, DamagedOrOutlandishPlacementOpensWithinTheScreen)
{
    const struct {
        const char *left, *top, *width, *height, *state, *tree;
    } cases[] = {
        {"1000", "1000", "1e9", "1e9", "0", "2400"},
        {"1000", "1000", "nan", "inf", "0", "nan"},
        {"-1e9", "1e12", "6500", "6500", "7", "-inf"},
        {"90000", "90000", "9000", "6000", "abc", "1e300"},
        {"-30000", "1000", "400000", "5000", "2.5e9", ""},
        {"x", "", "-6500", "0", "-1", "1e-300"},
    };
    for (const auto &c : cases) {
        // Names the case's values in any failure, since several cases run in one test.
        SCOPED_TRACE(std::string(c.left) + " " + c.top + " " + c.width + " " + c.height + " " + c.tree);
        const char *keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight", "WindowState", "TreeViewWidth"};
        const char *values[] = {c.left, c.top, c.width, c.height, c.state, c.tree};
        // Keys and values are paired by index, so each case writes the whole placement, including
        // non-numeric, infinite, NaN and empty values.
        for (size_t i = 0; i < std::size(keys); ++i)
            SaveSetting(QLatin1String(keys[i]), QLatin1String(values[i]));
        Open();
        window->show();
        QApplication::processEvents();
        const QRect area = window->screen()->availableGeometry();
        // The whole outer frame, not only the client area, must end inside the available area,
        // whatever was stored.
        EXPECT_TRUE(area.contains(window->frameGeometry())) << window->frameGeometry().x() << ","
                                                            << window->frameGeometry().y() << " "
                                                            << window->frameGeometry().width() << "x"
                                                            << window->frameGeometry().height();
        EXPECT_EQ(window->windowState(), Qt::WindowNoState);
        EXPECT_TRUE(std::isfinite(window->TreeViewWidth()));
        EXPECT_GT(window->TreeView()->width(), 0);
        EXPECT_GT(window->ListView()->width(), 0);

        // What is saved back is the window as it opened.
        EXPECT_TRUE(window->close());
        for (const char *key : {"MainLeft", "MainTop", "MainWidth", "MainHeight", "TreeViewWidth"}) {
            const double stored = GetSetting(QLatin1String(key)).toDouble();
            // Every saved coordinate must be finite and below a million in magnitude, so damaged
            // values are not written back.
            EXPECT_TRUE(std::isfinite(stored) && std::abs(stored) < 1e6) << key;
        }
        // The area's width in pixels times twips per pixel is the widest width in twips; the extra
        // 1 absorbs rounding.
        EXPECT_LE(GetSetting(QStringLiteral("MainWidth")).toDouble(), area.width() * TwipsPerPixel(window.get()) + 1);
        // Destroys this window before the next case writes its settings and opens a new one.
        window.reset();
    }
}

TEST_F(WindowFrameTest, APlacementThatFitsIsKeptAsStored)
{
    SaveSetting(QStringLiteral("MainLeft"), QStringLiteral("1000"));
    SaveSetting(QStringLiteral("MainTop"), QStringLiteral("1000"));
    SaveSetting(QStringLiteral("MainWidth"), QStringLiteral("6500"));
    SaveSetting(QStringLiteral("MainHeight"), QStringLiteral("6500"));
    Open();
    // Nothing is moved or shrunk here, and with no stored tree width the default of 2400 applies.
    EXPECT_EQ(window->pos(), QPoint(Pixels(1000), Pixels(1000)));
    EXPECT_EQ(window->size(), QSize(Pixels(6500), Pixels(6500)));
    EXPECT_FLOAT_EQ(window->TreeViewWidth(), 2400);
}

TEST(WindowPlacement, KeepOnScreenMovesAndShrinksAsLittleAsNeeded)
{
    // The area's right edge is 1280 and its bottom edge is 800.
    const QRect area(0, 20, 1280, 780);
    const struct {
        QRect wanted, kept;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},
        {{-50, 0, 400, 300}, {0, 20, 400, 300}},
        {{1200, 700, 400, 300}, {880, 500, 400, 300}},
        {{10, 30, 32767, 32767}, {0, 20, 1280, 780}},
    };
    // -50,0 is pushed to the area's corner at 0,20. 1200,700 at 400x300 would end at 1600,1000, so
    // it moves back to 1280-400 = 880 and 800-300 = 500. A window bigger than the area shrinks to
    // the whole area.
    for (const auto &c : cases)
        EXPECT_EQ(KeepOnScreen(c.wanted, area), c.kept) << c.wanted.x() << "," << c.wanted.y();
}

TEST_F(WindowFrameTest, ArrangeControlsClampsTheTreeWidthAndPlacesThePanesBesideIt)
{
    OpenShown(9000);
    const float width = window->WindowWidth();
    const struct {
        float asked;
        float kept;
    } cases[] = {{100, 2000}, {1999, 2000}, {4000, 4000}, {8000, width - 1500}};
    for (const auto &c : cases) {
        float x = c.asked;
        window->ArrangeControls(x);
        EXPECT_FLOAT_EQ(x, c.kept) << c.asked;
        EXPECT_EQ(window->TreeView()->width(), Pixels(c.kept));
        for (QWidget *pane : {static_cast<QWidget *>(window->ListView()), static_cast<QWidget *>(window->IE())}) {
            // Both panes start 40 twips right of the tree and end 100 twips short of the window
            // width. For a kept 4000, x is 4040 and the width is width - 4140, within a pixel for
            // rounding.
            EXPECT_EQ(pane->x(), Pixels(c.kept + 40)) << c.asked;
            EXPECT_NEAR(pane->width(), Pixels(width - (c.kept + 140)), 1) << c.asked;
            EXPECT_EQ(pane->y(), window->TreeView()->y());
            EXPECT_EQ(pane->height(), window->TreeView()->height());
        }
        EXPECT_EQ(window->lblTitle(0)->width(), window->TreeView()->width());
        // The first title spans the tree, and the second starts 60 twips right of it.
        EXPECT_EQ(window->lblTitle(1)->x(), Pixels(c.kept + 60));
    }
}

TEST_F(WindowFrameTest, ANarrowWindowSnapsBackAndThenTheRightEdgeRuleWins)
{
    OpenShown(2000);
    // A 2000-twip window is widened back to 3000, within one pixel.
    EXPECT_NEAR(window->WindowWidth(), 3000, TwipsPerPixel(window.get()));
    float x = 2400;
    window->ArrangeControls(x);
    // At a width near 3000 the upper limit is about 1500, below the lower limit of 2000. The upper
    // limit is the one applied, so asking for 2400 gives width - 1500.
    EXPECT_NEAR(x, window->WindowWidth() - 1500, 0.01);
}

TEST_F(WindowFrameTest, SplitterBarStopsFiveHundredFromEachEdgeAndTheTreeIsClampedOnRelease)
{
    OpenShown(9000);
    const float width = window->WindowWidth();
    // While dragging, the bar stays between 500 and width - 500. The tree width set on release
    // stays between 2000 and width - 1500, so a drag to -3000 leaves the bar at 500 but the tree
    // at 2000.
    const struct {
        float dragTo;   // window position the mouse is dragged to
        float barLeft;
        float treeWidth;
    } cases[] = {
        {-3000, 500, 2000},
        {20000, width - 500, width - 1500},
        {3000, 3000, 3000},
    };
    for (const auto &c : cases) {
        // Mouse positions are relative to the grab area, which starts where
        // the tree ends.
        const float moveBy = c.dragTo - window->TreeViewWidth();
        window->imgSplitter_MouseDown(Qt::LeftButton, {}, 0, 0);
        EXPECT_TRUE(window->picSplitter()->isVisibleTo(window.get()));
        window->imgSplitter_MouseMove(Qt::LeftButton, {}, moveBy, 10);
        EXPECT_EQ(window->picSplitter()->x(), Pixels(c.barLeft)) << c.dragTo;
        window->imgSplitter_MouseUp(Qt::LeftButton, {}, moveBy, 10);
        EXPECT_FALSE(window->picSplitter()->isVisibleTo(window.get()));
        EXPECT_FLOAT_EQ(window->TreeViewWidth(), c.treeWidth) << c.dragTo;
    }
    // Without a press the bar does not follow the mouse.
    window->imgSplitter_MouseMove(Qt::NoButton, {}, -5000, 0);
    // The tree keeps the 3000 from the last drag.
    EXPECT_FLOAT_EQ(window->TreeViewWidth(), 3000);

    // The same drag with the mouse on the grab area.
    QWidget *grip = window->findChild<QWidget *>(QStringLiteral("imgSplitter"));
    ASSERT_NE(grip, nullptr);
    // Sends real mouse events to the grab area, where positions are in pixels rather than twips.
    const auto send = [grip](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, grip->mapToGlobal(at), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(grip, &event);
    };
    send(QEvent::MouseButtonPress, {1, 10}, Qt::LeftButton);
    send(QEvent::MouseMove, {-1000, 10}, Qt::LeftButton);
    // The release carries no held buttons. A move 1000 pixels left of the grab area leaves the
    // tree at its 2000 minimum.
    send(QEvent::MouseButtonRelease, {-1000, 10}, Qt::NoButton);
    EXPECT_FLOAT_EQ(window->TreeViewWidth(), 2000);
    EXPECT_EQ(window->TreeView()->width(), Pixels(2000));
}

TEST_F(WindowFrameTest, ClosingInTheNormalStateSavesThePlacementAndClosesTheBook)
{
    OpenShown(9000);
    // Moves the window to 1500 and 900 twips, so those are the left and top expected in the
    // settings.
    window->move(Pixels(1500), Pixels(900));
    float x = 3000;
    window->ArrangeControls(x);
    EXPECT_TRUE(window->close());
    // Closing asks exactly one question, OK or Cancel, with Cancel as the default button.
    ASSERT_EQ(messages.shown.size(), 1u);
    const MessageRequest &question = messages.shown.front();
    EXPECT_EQ(question.text, QStringLiteral("確定要結束 Lumbrix 1.0 ?"));
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(question.cancelIsDefault);
    EXPECT_EQ(question.title, QStringLiteral("Lumbrix"));
    EXPECT_EQ(GetSetting(QStringLiteral("MainLeft")).toDouble(), 1500);
    EXPECT_EQ(GetSetting(QStringLiteral("MainTop")).toDouble(), 900);
    // The width is compared within one pixel's worth of twips because it passes through a pixel
    // conversion.
    EXPECT_NEAR(GetSetting(QStringLiteral("MainWidth")).toDouble(), 9000, TwipsPerPixel(window.get()));
    EXPECT_EQ(GetSetting(QStringLiteral("WindowState")).toString(), QStringLiteral("0"));
    EXPECT_EQ(GetSetting(QStringLiteral("TreeViewWidth")).toString(), QStringLiteral("3000"));
    // The period mode is stored on closing as well, and the connection is closed.
    EXPECT_TRUE(Stored("PeriodMode"));
    EXPECT_EQ(gConn, nullptr);
    // Checked as it was let go: the next login need not read it through.
    EXPECT_TRUE(PassedUnchanged(BookPath()));

    // The next window opens where this one was.
    Open();
    EXPECT_EQ(window->pos(), QPoint(Pixels(1500), Pixels(900)));
    EXPECT_FLOAT_EQ(window->TreeViewWidth(), 3000);
    // The stored size is the outer one, so the window does not grow by its
    // frame from one run to the next.
    window->show();
    QApplication::processEvents();
    EXPECT_NEAR(window->frameGeometry().width(), Pixels(9000), 1);
}

TEST_F(WindowFrameTest, ClosingMaximisedSavesOnlyTheStateAndTheTreeWidth)
{
    OpenShown(9000);
    window->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_TRUE(window->close());
    // 2 is the stored maximised state; no left, top, width or height is written while maximised.
    EXPECT_EQ(GetSetting(QStringLiteral("WindowState")).toString(), QStringLiteral("2"));
    EXPECT_TRUE(Stored("TreeViewWidth"));
    for (const char *key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        EXPECT_FALSE(Stored(key)) << key;

    Open();
    // The stored state alone makes the next window open maximised.
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

TEST_F(WindowFrameTest, CancellingTheExitQuestionKeepsEverything)
{
    OpenShown(9000);
    // The queued Cancel is the answer to the exit question.
    messages.answers.push_back(MsgAnswer::Cancel);
    // The toolbar's exit button asks the same question as closing does.
    QAction *exit = window->ToolBar()->findChild<QAction *>(QStringLiteral("Exit"));
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.front().text.startsWith(QStringLiteral("確定要結束 ")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(gConn, nullptr);
    // Cancelling writes none of the settings that closing would save, including the start page.
    for (const char *key : {"MainLeft", "WindowState", "TreeViewWidth", "PeriodMode", "TodayFile"})
        EXPECT_FALSE(Stored(key)) << key;
}

TEST_F(WindowFrameTest, TheStartPageFollowsTheDashboardTabLastViewed)
{
    // Each of the three pages holds the same lower-case link, the way a dashboard tab writes it.
    const QString today = ProgramFolder() + QStringLiteral("/Today");
    ASSERT_TRUE(QDir().mkpath(today));
    for (const char *name : {"Today.htm", "ThisWeek.htm", "Other.htm"}) {
        QFile page(today + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><a href=\"thisweek.htm\">week</a></body></html>");
    }
    Open();
    // A sentinel value shows whether a navigation wrote the start page.
    TodayFile = QStringLiteral("unchanged");
    window->IE()->Navigate(today + QStringLiteral("/Other.htm"));
    // A page other than Today or ThisWeek leaves the start page as it was.
    EXPECT_EQ(TodayFile, QStringLiteral("unchanged"));
    // The tab link writes the page in lower case; the file on disk is not.
    window->IE()->Navigate(today + QStringLiteral("/thisweek.htm"));
    EXPECT_EQ(TodayFile, today + QStringLiteral("/ThisWeek.htm"));
    window->IE()->Navigate(today + QStringLiteral("/Today.htm"));
    EXPECT_EQ(TodayFile, today + QStringLiteral("/Today.htm"));
    window->IE()->Navigate(QStringLiteral("about:blank"));
    // about:blank is not a page in the folder, so Today.htm is kept.
    EXPECT_EQ(TodayFile, today + QStringLiteral("/Today.htm"));
}

TEST_F(WindowFrameTest, ToolbarMenusAndControlsCarryTheirNamesAndTexts)
{
    Open();
    QStringList toolTips;
    for (QAction *action : window->ToolBar()->actions())
        toolTips << action->objectName() + QLatin1Char('=') + action->toolTip();
    // Toolbar actions are checked in order, by object name and tooltip.
    EXPECT_EQ(toolTips, QStringList({"NewAccount=新增帳戶", "NewTransaction=新增交易", "SetPeriod=設定顯示交易期間",
                                     "Undo=復原", "Redo=重做", "History=變更紀錄", "Import=匯入",
                                     "Help=說明", "About=關於 Lumbrix", "ChangeDB=變更登入檔案", "Exit=離開"}));
    for (QAction *action : window->ToolBar()->actions())
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();

    QStringList items;
    for (QAction *action : window->mnuPopupTV()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, QStringList({"新增帳戶...", "修改帳戶...", "刪除帳戶", "-", "新增一筆支出...", "新增一筆收入..."}));
    // The list popup holds 11 actions. That matches the eight a revenue row shows plus the three
    // expense items shown instead for an expense account.
    EXPECT_EQ(window->mnuPopupLV()->actions().size(), 11);

    // As in the About box, every named widget of the window except Qt's internal ones needs an
    // accessible name.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"))) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
    // The chart pane never shows a context menu.
    EXPECT_EQ(window->Chart()->contextMenuPolicy(), Qt::PreventContextMenu);
}
