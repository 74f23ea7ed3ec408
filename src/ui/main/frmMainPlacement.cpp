// The main window's placement on the screen: the stored position and size,
// kept within the available screen, and the first window's size.

#include "ui/main/frmMain.h"

#include "core/Settings.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/Twips.h"
#include "ui/main/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

void frmMain::placeWindow()
{
    const auto left = GetNumberSetting(QStringLiteral("MainLeft"), -MaxTwips, MaxTwips);
    const auto top = GetNumberSetting(QStringLiteral("MainTop"), -MaxTwips, MaxTwips);
    // The window is never narrower than 3000 twips (Form_Resize), and a
    // height below a tenth of that leaves no room for the tree.
    const auto width = GetNumberSetting(QStringLiteral("MainWidth"), 3000, MaxTwips);
    const auto height = GetNumberSetting(QStringLiteral("MainHeight"), 300, MaxTwips);
    const bool storedPosition = left && top;
    const QPoint wantedAt(TwipsToPixels(this, left.value_or(0)), TwipsToPixels(this, top.value_or(0)));
    QScreen *screen = QGuiApplication::screenAt(wantedAt);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);

    QRect wanted;
    if (width && height)
        wanted = QRect(wantedAt, QSize(TwipsToPixels(this, *width), TwipsToPixels(this, *height)));
    else
        wanted = QRect(wantedAt, FirstWindowSize(area.size()));
    // A window placed for the first time sits in the middle of the screen.
    if (!storedPosition)
        wanted.moveCenter(area.center());
    const QRect kept = KeepOnScreen(wanted, area);
    move(kept.topLeft());
    resize(kept.size());
}

void frmMain::fitFirstTree()
{
    if (GetNumberSetting(QStringLiteral("TreeViewWidth"), 0, MaxTwips))
        return;
    // QTreeView keeps its override protected; the base class offers it.
    const auto *view = static_cast<const QAbstractItemView *>(treeView_);
    const int captions = view->sizeHintForColumn(0) + 2 * treeView_->frameWidth()
        + treeView_->verticalScrollBar()->sizeHint().width();
    // The list beside it keeps at least three fifths of the window.
    const float widest = WindowWidth() * 2 / 5;
    float x = std::min(float(twips(captions)), widest);
    if (x > TreeViewWidth())
        ArrangeControls(x);
}
