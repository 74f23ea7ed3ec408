/*
 * Builds the main window's panes, toolbar, popup menus and status bar in the constructor.
 * Form_Load then places the window, restores its stored state and tree width, and opens the book's
 * connection. Tree, list and splitter events are forwarded to handlers of the class, with splitter
 * positions converted to twips first. Each time the window is activated, it applies the account
 * and transaction changes left in shared flags, clears them and refreshes the undo buttons.
 * Closing asks for confirmation and closes the other visible top-level windows. It then stores
 * placement and tree width, backs up and checks the book, closes the connection and saves the
 * settings.
 */
#include "ui/main/frmMain.h"

#include "core/MessageBox.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "backup/BookBackup.h"
#include "backup/BookCheck.h"
#include "core/ShowError.h"
#include "charts/ChartSpace.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"
#include "ui/panes/BrowserPane.h"
#include "ui/main/IconLibrary.h"
#include "ui/main/LabelEditDelegate.h"
#include "ui/main/ListSearchBox.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/ProductInfo.h"
#include "ui/main/SplitterGrip.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

// One toolbar button. key serves as the action's object name, as the icon lookup and as the
// argument to ToolBar_ButtonClick. toolTip is UTF-8 text used for both the action's text and its
// tooltip.
struct ToolButton {
    const char *key;
    const char *toolTip;
};

const ToolButton ToolButtons[] = {
    {"NewAccount", "新增帳戶"},
    {"NewTransaction", "新增交易"},
    {"SetPeriod", "設定顯示交易期間"},
    {"Undo", "復原"},
    {"Redo", "重做"},
    {"History", "變更紀錄"},
    {"Import", "匯入"},
    {"Help", "說明"},
    {"About", "關於 Lumbrix"},
    {"ChangeDB", "變更登入檔案"},
    {"Exit", "離開"},
};

struct MenuItem {
    const char *name;
    const char *caption;   // null: a separator
};

// The list popup in display order. Each named entry becomes an action whose object name is that
// name.
const MenuItem ListMenuItems[] = {
    {"mnuPopupLVNewExpense", "新增支出..."},
    {"mnuPopupLVUpdateExpense", "修改支出..."},
    {"mnuPopupLVDeleteExpense", "刪除支出"},
    {"mnuPopupLVNewRevenue", "新增收入..."},
    {"mnuPopupLVUpdateRevenue", "修改收入..."},
    {"mnuPopupLVDeleteRevenue", "刪除收入"},
    {nullptr, nullptr},
    {"mnuPopupLVSetPeriod", "設定顯示交易期間..."},
    {nullptr, nullptr},
    {"mnuPopupLVImport", "匯入…"},
    {"mnuPopupLVExport", "匯出…"},
};

const MenuItem TreeMenuItems[] = {
    {"mnuPopupTVNewAccount", "新增帳戶..."},
    {"mnuPopupTVUpdateAccount", "修改帳戶..."},
    {"mnuPopupTVDeleteAccount", "刪除帳戶"},
    {nullptr, nullptr},
    {"mnuPopupTVNewExpense", "新增一筆支出..."},
    {"mnuPopupTVNewRevenue", "新增一筆收入..."},
};

// The dashboard pages the start page may be, in the letter case the tab
// links write them.
const char *const DashboardPages[] = {"Today.htm", "thisyear.htm", "thismonth.htm", "thisweek.htm"};

// N is deduced from the array, so adding an entry to a menu table needs no count.
template <size_t N>
QMenu *buildMenu(QWidget *owner, const char *name, const MenuItem (&items)[N])
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(QLatin1String(name));
    menu->setAccessibleName(QLatin1String(name));
    for (const MenuItem &item : items) {
        // A null name means a separator, and its caption is never read.
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
    }
    return menu;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumbrix 1.0"));
    setAccessibleName(windowTitle());
    // Form_Load runs last because it lays out and colours the panes these create steps make, and
    // it reads the placement settings.
    createControls();
    createToolBar();
    createMenus();
    createStatusBar();
    connectCommands();
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);

    titleStrip_ = new QWidget(client);
    titleStrip_->setObjectName(QStringLiteral("picTitles"));
    titleStrip_->setAccessibleName(QStringLiteral("標題"));
    // Leaves three pixels above and three below one line of the window's font.
    titleStrip_->setFixedHeight(fontMetrics().height() + 6);
    const char *const captions[] = {" 帳戶", " 交易明細"};
    // titles_ has two slots, one per caption. The leading spaces inset the text and are trimmed
    // out of the accessible names.
    for (size_t index = 0; index < titles_.size(); ++index) {
        titles_[index] = new QLabel(QString::fromUtf8(captions[index]), titleStrip_);
        titles_[index]->setObjectName(QStringLiteral("lblTitle%1").arg(index));
        titles_[index]->setAccessibleName(titles_[index]->text().trimmed());
        titles_[index]->setFixedHeight(titleStrip_->height());
    }

    treeView_ = new NavigationTree(client);
    treeView_->setObjectName(QStringLiteral("TreeView"));
    treeView_->setAccessibleName(QStringLiteral("帳戶"));
    connect(treeView_, &NavigationTree::NodeClick, this, &frmMain::TreeView_NodeClick);
    connect(treeView_, &NavigationTree::DblClick, this, &frmMain::TreeView_DblClick);
    connect(treeView_, &NavigationTree::RightButtonUp, this, &frmMain::TreeView_MouseUp);
    connect(treeView_->NameDelegate(), &LabelEditDelegate::AfterLabelEdit, this,
            [this](const QModelIndex &index, const QString &newString) {
                // The delegate reports a model index, so the tree item is looked up from it before
                // the handler runs.
                TreeView_AfterLabelEdit(treeView_->itemFromIndex(index), newString);
            });

    listView_ = new TransactionListView(client);
    listView_->setObjectName(QStringLiteral("ListView"));
    listView_->setAccessibleName(QStringLiteral("交易明細"));
    connect(listView_, &TransactionListView::RightButtonUp, this, &frmMain::ListView_MouseUp);
    connect(listView_, &QAbstractItemView::doubleClicked, this, &frmMain::ListView_DblClick);
    searchBox_ = new ListSearchBox(listView_, titleStrip_);
    auto *find = new QAction(this);
    find->setObjectName(QStringLiteral("actFind"));
    // The platform's Find shortcut activates the search box. The action is added to the window
    // itself, so the shortcut works anywhere in it without a menu entry.
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    connect(find, &QAction::triggered, searchBox_, &ListSearchBox::Activate);

    chartSpace_ = new ChartSpace(client);
    chartSpace_->setObjectName(QStringLiteral("ChartSpace"));
    chartSpace_->setAccessibleName(QStringLiteral("分析圖表"));
    // The chart pane never offers a context menu of its own.
    chartSpace_->setContextMenuPolicy(Qt::PreventContextMenu);
    // The chart and the browser start hidden, which leaves the list as the right-hand pane at
    // first.
    chartSpace_->hide();

    browser_ = new BrowserPane(client);
    browser_->setObjectName(QStringLiteral("IE"));
    browser_->setAccessibleName(QStringLiteral("今日概況"));
    browser_->hide();
    connect(browser_, &BrowserPane::DocumentComplete, this, &frmMain::IE_DocumentComplete);

    grip_ = new SplitterGrip(client);
    grip_->setObjectName(QStringLiteral("imgSplitter"));
    grip_->setAccessibleName(QStringLiteral("分隔線"));
    connect(grip_, &SplitterGrip::MouseDown, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at) {
        // Grip positions arrive in pixels relative to the grip and are converted with twips()
        // before reaching the handlers, which work in twips.
        imgSplitter_MouseDown(button, shift, float(twips(at.x())), float(twips(at.y())));
    });
    connect(grip_, &SplitterGrip::MouseMove, this, [this](Qt::MouseButtons button, Qt::KeyboardModifiers shift, QPoint at) {
        imgSplitter_MouseMove(button, shift, float(twips(at.x())), float(twips(at.y())));
    });
    connect(grip_, &SplitterGrip::MouseUp, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at) {
        imgSplitter_MouseUp(button, shift, float(twips(at.x())), float(twips(at.y())));
    });

    dragBar_ = new QFrame(client);
    dragBar_->setObjectName(QStringLiteral("picSplitter"));
    dragBar_->setAccessibleName(QStringLiteral("分隔線"));
    // Without autoFillBackground the palette's Window colour would not be painted, and the bar
    // would not show as grey.
    dragBar_->setAutoFillBackground(true);
    QPalette bar = dragBar_->palette();
    bar.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    dragBar_->setPalette(bar);
    dragBar_->hide();
}

void frmMain::createToolBar()
{
    toolBar_ = addToolBar(QStringLiteral("ToolBar"));
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setAccessibleName(QStringLiteral("工具列"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    // The toolbar cannot be moved, floated or hidden: the toggle in its context menu is disabled.
    toolBar_->toggleViewAction()->setEnabled(false);
    for (const ToolButton &button : ToolButtons) {
        const QString key = QLatin1String(button.key);
        QAction *action = toolBar_->addAction(ToolbarIcon(key), QString::fromUtf8(button.toolTip));
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(button.toolTip));
        // key is captured by value, so each button passes its own key.
        connect(action, &QAction::triggered, this, [this, key] { ToolBar_ButtonClick(key); });
    }
    // Runs after the loop, once the Undo and Redo actions exist on the toolbar.
    prepareUndoButtons();
}

void frmMain::createMenus()
{
    popupList_ = buildMenu(this, "mnuPopupLV", ListMenuItems);
    popupTree_ = buildMenu(this, "mnuPopupTV", TreeMenuItems);
}

void frmMain::createStatusBar()
{
    const QString site = QStringLiteral("Lumbrix 官網：") + ProductWebAddress;
    auto *sitePanel = new QLabel(site, this);
    sitePanel->setObjectName(QStringLiteral("StatusBarSite"));
    sitePanel->setToolTip(site);
    sitePanel->setAccessibleName(site);
    datePanel_ = new QLabel(this);
    datePanel_->setObjectName(QStringLiteral("StatusBarDate"));
    timePanel_ = new QLabel(this);
    timePanel_->setObjectName(QStringLiteral("StatusBarTime"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setAccessibleName(QStringLiteral("狀態列"));
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(sitePanel, 1);
    statusBar()->addPermanentWidget(datePanel_);
    statusBar()->addPermanentWidget(timePanel_);
    clock_ = new QTimer(this);
    const auto tick = [this] {
        datePanel_->setText(Today().toString(QStringLiteral("yyyy/MM/dd")));
        datePanel_->setAccessibleName(datePanel_->text());
        timePanel_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
        timePanel_->setAccessibleName(timePanel_->text());
    };
    connect(clock_, &QTimer::timeout, this, tick);
    // Filled at once so the date and time panels are not blank until the first tick.
    tick();
    // A tick every second keeps the shown minute at most about a second late.
    clock_->start(1000);
}

void frmMain::Form_Load()
{
    placeWindow();
    // A stored 1 minimizes the window and 2 maximizes it. No stored value, or 0, keeps the normal
    // state that placeWindow set.
    switch (int(GetNumberSetting(QStringLiteral("WindowState"), 0, 2).value_or(0))) {
    case 1:
        setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        setWindowState(Qt::WindowMaximized);
        break;
    default:
        break;
    }
    // A missing value gives DefaultTreeWidth, 2400 twips, which is 160 pixels at 96 dpi.
    // ArrangeControls takes the width by reference and may clamp it.
    auto treeWidth = float(GetNumberSetting(QStringLiteral("TreeViewWidth"), 0, MaxTwips).value_or(DefaultTreeWidth));
    ArrangeControls(treeWidth);
    SetListViewColor(listView_, QColor(255, 255, 255), QColor(228, 227, 255));
    // The connection is opened only after the layout is in place.
    CreateConnection();
}

void frmMain::Init()
{
    LastNodeKey.clear();
    setWindowTitle(gAppTitle);
    setAccessibleName(gAppTitle);
    InitTreeView();
    // Comes after InitTreeView, because widening the tree to its captions needs the nodes it has
    // just built.
    fitFirstTree();
    SetListViewTitle();
    treeView_->setFocus();
}

MainPanes frmMain::Panes() const
{
    MainPanes panes;
    // MainPanes holds a non-const window pointer while Panes is const, hence the cast.
    panes.window = const_cast<frmMain *>(this);
    panes.toolBar = toolBar_;
    panes.treeView = treeView_;
    panes.listView = listView_;
    panes.chartSpace = chartSpace_;
    panes.browser = browser_;
    return panes;
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only on the first show in the normal state. A window first shown minimized or maximized
    // tries again on a later show.
    if (frameAccounted_ || windowState() != Qt::WindowNoState)
        return;
    frameAccounted_ = true;
    // The frame is the outer size minus the client size. Because the stored size is the outer one,
    // the client is shrunk by the frame. For example, an outer size of 1000 × 700 with a 16 × 39
    // frame becomes a 984 × 661 client, which puts the outer size back at 1000 × 700.
    const QSize frame = frameGeometry().size() - size();
    // QSize::isEmpty is true when either side is zero or less, so an unknown or partial frame
    // changes nothing.
    if (!frame.isEmpty())
        resize(size() - frame);
}

bool frmMain::event(QEvent *event)
{
    // The base class handles the event first, so the window is already active when Form_Activate
    // runs.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void frmMain::Form_Activate()
{
    // Guards against re-entry. The rollback resets activating_ on every way out.
    if (activating_)
        return;
    const QScopedValueRollback<bool> busy(activating_, true);
    if (AccountAdded) {
        // An account belongs under its catalog; without one there is no
        // place for it in the tree.
        if (!ChangedAccountCatalog.isEmpty()) {
            // A node's key is its catalog followed by the account ID; for example, catalog
            // "Revenue" with ID "12" gives "Revenue12".
            const QString key = ChangedAccountCatalog + ChangedAccountID;
            treeView_->AddNode(ChangedAccountCatalog, key, ChangedAccountName,
                               QStringLiteral("Account"), QStringLiteral("Account"));
            if (QTreeWidgetItem *added = treeView_->Node(key))
                treeView_->SelectNode(added);
        }
        // Cleared even when there was no catalog, so the add is not attempted again.
        AccountAdded = false;
    }
    if (AccountUpdated) {
        // The new name goes to whichever node is selected now. With no selection, the flag is
        // simply cleared.
        if (QTreeWidgetItem *selected = treeView_->SelectedNode())
            selected->setText(0, ChangedAccountName);
        AccountUpdated = false;
    }
    if (AccountDeleted) {
        treeView_->RemoveNode(treeView_->SelectedNode());
        AccountDeleted = false;
    }
    // Only a visible list or chart is refreshed. While both are hidden, TransactionChanged stays
    // set until an activation with one of them shown.
    if (!listView_->isHidden() && TransactionChanged) {
        TreeView_NodeClick(treeView_->SelectedNode());
        TransactionChanged = false;
    }
    if (!chartSpace_->isHidden() && TransactionChanged) {
        RefreshChart(NavigationTree::Key(treeView_->SelectedNode()));
        TransactionChanged = false;
    }
    // Runs on every activation, whether or not any change was pending.
    RefreshUndoButtons();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // A refused confirmation ignores the event, and the window stays open.
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

bool frmMain::Form_Unload()
{
    const QString question = QStringLiteral("確定要結束 ") + windowTitle() + QStringLiteral(" ?");
    // Any answer other than Ok cancels the exit before anything is closed or saved.
    if (ShowMessage(question, {}, MsgIcon::Question, MsgButtons::OkCancel, true) != MsgAnswer::Ok)
        return false;
    // A disk that refuses the settings refuses them all: one report.
    const ReportScope saving;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The other visible top-level windows are closed in reverse order of topLevelWidgets; this
    // window and hidden ones are skipped.
    for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
        if (*window != this && (*window)->isWindow() && (*window)->isVisible())
            (*window)->close();
    }
    int state = 0;
    if (isMinimized())
        state = 1;
    else if (isMaximized())
        state = 2;
    // Placement is stored only in the normal state, so leaving minimized or maximized keeps the
    // stored placement as it was.
    if (state == 0) {
        const QRect frame = frameGeometry();
        // The outer frame geometry is stored, converted to twips; showEvent takes the frame off
        // again on the next start.
        SaveSetting(QStringLiteral("MainLeft"), QString::number(twips(frame.x())));
        SaveSetting(QStringLiteral("MainTop"), QString::number(twips(frame.y())));
        SaveSetting(QStringLiteral("MainWidth"), QString::number(twips(frame.width())));
        SaveSetting(QStringLiteral("MainHeight"), QString::number(twips(frame.height())));
    }
    SaveSetting(QStringLiteral("WindowState"), QString::number(state));
    SaveSetting(QStringLiteral("TreeViewWidth"), QString::number(TreeViewWidth()));
    // The backup and the check run while the connection is still open. The settings are written
    // last, after it closes.
    BackupOpenBookIfChanged();
    CheckOpenBookForNextLogin();
    CloseConnection();
    SaveSettings();
    return true;
}

void frmMain::IE_DocumentComplete()
{
    // Records the local file of a loaded page only when it is one of the dashboard pages; any
    // other page leaves TodayFile unchanged.
    const QString location = browser_->LocationURL();
    const QString folder = ProgramFolder() + QStringLiteral("/Today/");
    for (const char *page : DashboardPages) {
        const QString written = folder + QLatin1String(page);
        // When ResolveLocalFile gives an empty string, the path as written is used for the
        // comparison.
        const QString real = ResolveLocalFile(written);
        const QString expected = QUrl::fromLocalFile(real.isEmpty() ? written : real).toString();
        // An exact string comparison, so letter case matters. That is why the page names keep the
        // case the tab links write.
        if (location == expected) {
            TodayFile = QUrl(location).toLocalFile();
            return;
        }
    }
}
