#pragma once
// The program's one main window: the navigation tree on the left and, on the
// right, one of the transaction list, the chart pane or the browser pane.
// Lengths of the layout are twips, as the stored placement is.

#include "ui/panes/MainPanes.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <initializer_list>

class BrowserPane;
class ChartSpace;
class NavigationTree;
class QDialog;
class QFrame;
class ListSearchBox;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QTreeWidgetItem;
class SplitterGrip;
class TransactionListView;
class frmAbout;
class frmHelp;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Called once by Main after the window is shown: builds the tree and
    // shows the dashboard.
    void Init();

    // Lays the panes out for a tree X twips wide; X comes back clamped.
    void ArrangeControls(float &x);
    void ShowViewPane();
    // Applies and clears the changes the dialogs and commands left pending.
    void Form_Activate();

    // Rebuilds the tree from the book and shows the dashboard; false when
    // the book could not be read (the program is then ended).
    bool InitTreeView();
    void TreeView_NodeClick(QTreeWidgetItem *node);
    void RefreshChart(const QString &key);
    void TreeView_AfterLabelEdit(QTreeWidgetItem *node, const QString &newString);
    void SetListViewTitle();
    // Enables 復原 and 重做 when there is something to undo or redo.
    void RefreshUndoButtons();

    // Show the items of the list's or the tree's popup that fit the
    // selection; false when no popup belongs to it.
    bool PrepareListPopup();
    bool PrepareTreePopup();

    // The splitter drag, X and Y in twips relative to the grab area.
    void imgSplitter_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void imgSplitter_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);
    void imgSplitter_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);

    MainPanes Panes() const;
    NavigationTree *TreeView() const { return treeView_; }
    TransactionListView *ListView() const { return listView_; }
    ListSearchBox *txtSearch() const { return searchBox_; }
    ChartSpace *Chart() const { return chartSpace_; }
    BrowserPane *IE() const { return browser_; }
    QLabel *lblTitle(int index) const { return titles_.at(static_cast<size_t>(index)); }
    QToolBar *ToolBar() const { return toolBar_; }
    QMenu *mnuPopupLV() const { return popupList_; }
    QMenu *mnuPopupTV() const { return popupTree_; }
    QFrame *picSplitter() const { return dragBar_; }

    // Twips of the window's outer width and of the tree.
    float WindowWidth() const;
    float TreeViewWidth() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createToolBar();
    void createMenus();
    void createStatusBar();
    void Form_Load();
    void Form_Resize();
    bool Form_Unload();
    void IE_DocumentComplete();
    void TreeView_DblClick();
    void ListView_MouseUp(const QPoint &position);
    void TreeView_MouseUp(const QPoint &position);
    void ListView_DblClick();
    // Whether the selected node's key or its parent's is one of KEYS.
    bool selectionIn(std::initializer_list<const char *> keys) const;

    // The commands behind the toolbar, the popup menus and the double-clicks.
    void connectCommands();
    void ToolBar_ButtonClick(const QString &key);
    void mnuFileExit_Click();
    void NewTransaction();
    void NewExpense();
    void NewRevenue();
    void EditTransaction();
    void DeleteExpense();
    void DeleteRevenue();
    void NewAccount();
    void UpdateAccount();
    void DeleteAccount();
    void SetPeriod();
    void ChangeDataFile();
    void ShowHelp();
    void ShowAbout();
    // The book's history: undo, redo, the history window. After any of them
    // the tree, the list or chart and the dashboard are rebuilt.
    void prepareUndoButtons();
    void UndoChange();
    void RedoChange();
    void ShowHistory();
    void followHistory();
    // Bank, card and e-invoice files in; the shown list out as CSV.
    void ImportFile();
    void ExportList();
    // The transaction dialog of CATALOG ("Revenue", else the expense one).
    void openTransactionDialog(const QString &catalog, const QString &mode, const QString &accountName,
                               const QString &transactionID, const QString &accountID = QString());
    void openAccountDialog(const QString &catalog, const QString &accountID, const QString &mode);
    // Deletes the selected row from the table the list shows; PROCEDURE
    // names the menu item in a failure report.
    void deleteTransaction(const QString &procedure);
    // Shows DIALOG modally, then applies what it left pending.
    void runModal(QDialog &dialog);
    void addChartNodes();
    // The stored position and size, kept on the available screen; a
    // comfortable size when none is stored.
    void placeWindow();
    // Without a stored tree width the tree is widened to show its captions.
    void fitFirstTree();
    void place(QWidget *control, double left, double top, double width, double height) const;
    double twips(int pixels) const;

    // Stored lengths beyond the largest window Qt makes (32767 pixels at 15
    // twips each) are damaged.
    static constexpr double MaxTwips = 32767.0 * 15;
    static constexpr double DefaultTreeWidth = 2400;

    NavigationTree *treeView_ = nullptr;
    TransactionListView *listView_ = nullptr;
    ListSearchBox *searchBox_ = nullptr;
    ChartSpace *chartSpace_ = nullptr;
    BrowserPane *browser_ = nullptr;
    QWidget *titleStrip_ = nullptr;
    std::array<QLabel *, 2> titles_{};
    SplitterGrip *grip_ = nullptr;
    QFrame *dragBar_ = nullptr;
    QToolBar *toolBar_ = nullptr;
    QMenu *popupList_ = nullptr;
    QMenu *popupTree_ = nullptr;
    QLabel *datePanel_ = nullptr;
    QLabel *timePanel_ = nullptr;
    QTimer *clock_ = nullptr;
    QPointer<frmAbout> about_;
    QPointer<frmHelp> help_;

    bool SplitterMoving = false;
    // The line chart and the dashboard let window events run while they
    // work; an activation then must not start the same refresh inside itself.
    bool activating_ = false;
    // The stored size is the outer one; the frame is only known once shown.
    bool frameAccounted_ = false;
    // The layout in twips, kept apart from the pixel geometry so that a
    // position survives the rounding to whole pixels.
    double gripLeft_ = 0;
    double gripTop_ = 0;
    double gripHeight_ = 0;
    double treeWidth_ = 0;
    double barLeft_ = 0;
};
