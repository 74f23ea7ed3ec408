// The main window's layout: the clamped splitter position, the panes placed
// around it, the splitter drag and which right pane is visible.

#include "ui/main/frmMain.h"

#include "charts/ChartSpace.h"
#include "ui/panes/BrowserPane.h"
#include "ui/main/ListSearchBox.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/SplitterGrip.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QResizeEvent>

namespace {

// The grab area fills the gap between the tree and the right pane.
constexpr double GripWidth = 40;
// The search box takes the right end of the caption strip above the list,
// up to this width and at most half the strip.
constexpr double SearchWidth = 3600;

} // namespace

double frmMain::twips(int pixels) const
{
    return PixelsToTwips(this, pixels);
}

float frmMain::WindowWidth() const
{
    return float(twips(frameGeometry().width()));
}

float frmMain::TreeViewWidth() const
{
    return float(treeWidth_);
}

void frmMain::place(QWidget *control, double left, double top, double width, double height) const
{
    const int x = TwipsToPixels(this, left);
    const int y = TwipsToPixels(this, top);
    control->setGeometry(x, y, std::max(0, TwipsToPixels(this, left + width) - x),
                         std::max(0, TwipsToPixels(this, top + height) - y));
}

void frmMain::ArrangeControls(float &x)
{
    const float windowWidth = WindowWidth();
    if (x < 2000)
        x = 2000;
    if (x > windowWidth - 1500)
        x = windowWidth - 1500;
    treeWidth_ = x;

    // The toolbar and the status bar sit outside the client area here, so
    // the tree starts right below the title strip and ends at the client's
    // bottom.
    const double titleHeight = twips(titleStrip_->height());
    const double treeTop = titleHeight;
    const double treeHeight = twips(centralWidget()->height()) - titleHeight;
    place(titleStrip_, 0, 0, twips(centralWidget()->width()), titleHeight);
    place(treeView_, 0, treeTop, treeWidth_, treeHeight);

    const double paneLeft = x + 40;
    const double paneWidth = windowWidth - (treeWidth_ + 140);
    for (QWidget *pane : {static_cast<QWidget *>(listView_), static_cast<QWidget *>(chartSpace_),
                          static_cast<QWidget *>(browser_)})
        place(pane, paneLeft, treeTop, paneWidth, treeHeight);

    place(titles_[0], 0, 0, treeWidth_, titleHeight);
    const double searchWidth = std::min(SearchWidth, paneWidth / 2);
    place(titles_[1], paneLeft + 20, 0, paneWidth - 40 - searchWidth, titleHeight);
    place(searchBox_, paneLeft + paneWidth - searchWidth, 0, searchWidth, titleHeight);

    gripLeft_ = x;
    gripTop_ = treeTop;
    gripHeight_ = treeHeight;
    place(grip_, gripLeft_, gripTop_, GripWidth, gripHeight_);
    grip_->raise();
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize()
{
    if (isMinimized())
        return;
    if (WindowWidth() < 3000)
        resize(TwipsToPixels(this, 3000) - (frameGeometry().width() - width()), height());
    float x = float(gripLeft_);
    ArrangeControls(x);
}

void frmMain::imgSplitter_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float, float)
{
    barLeft_ = gripLeft_;
    place(dragBar_, barLeft_, gripTop_, double(int(GripWidth) / 2), gripHeight_ - 20);
    dragBar_->show();
    dragBar_->raise();
    SplitterMoving = true;
}

void frmMain::imgSplitter_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, float x, float)
{
    if (!SplitterMoving)
        return;
    const double position = gripLeft_ + x;
    const double windowWidth = WindowWidth();
    if (position < 500)
        barLeft_ = 500;
    else if (position > windowWidth - 500)
        barLeft_ = windowWidth - 500;
    else
        barLeft_ = position;
    place(dragBar_, barLeft_, gripTop_, double(int(GripWidth) / 2), gripHeight_ - 20);
}

void frmMain::imgSplitter_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, float, float)
{
    float x = float(barLeft_);
    ArrangeControls(x);
    dragBar_->hide();
    SplitterMoving = false;
}

void frmMain::ShowViewPane()
{
    QTreeWidgetItem *selected = treeView_->SelectedNode();
    const QString key = NavigationTree::Key(selected);
    const QString parentKey = NavigationTree::ParentKey(selected);
    if (key == QLatin1String("Lumbrix"))
        return;
    static const QStringList chartGroups{
        QStringLiteral("Analysis"), QStringLiteral("RevenueExpenseBarChart"),
        QStringLiteral("YearRevenueExpenseBarChart"), QStringLiteral("RevenueExpensePieChart")};
    const bool chart = chartGroups.contains(key) || chartGroups.contains(parentKey);
    const bool today = !chart && key == QLatin1String("Today");
    listView_->setVisible(!chart && !today);
    chartSpace_->setVisible(chart);
    browser_->setVisible(today);
}
