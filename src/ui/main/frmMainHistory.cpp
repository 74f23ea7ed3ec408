// The main window's way into the book's history: 復原 and 重做 on the toolbar
// and the keyboard, and the history window.

#include "ui/main/frmMain.h"

#include "history/UndoHistory.h"
#include "data/ProgramState.h"
#include "ui/dialogs/frmHistory.h"
#include "ui/main/NavigationTree.h"

#include <QAction>
#include <QToolBar>

void frmMain::prepareUndoButtons()
{
    if (QAction *undo = toolBar_->findChild<QAction *>(QStringLiteral("Undo")))
        undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    if (QAction *redo = toolBar_->findChild<QAction *>(QStringLiteral("Redo")))
        redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    RefreshUndoButtons();
}

void frmMain::RefreshUndoButtons()
{
    if (QAction *undo = toolBar_->findChild<QAction *>(QStringLiteral("Undo")))
        undo->setEnabled(CanUndo());
    if (QAction *redo = toolBar_->findChild<QAction *>(QStringLiteral("Redo")))
        redo->setEnabled(CanRedo());
}

void frmMain::UndoChange()
{
    if (Undo())
        followHistory();
}

void frmMain::RedoChange()
{
    if (Redo())
        followHistory();
}

void frmMain::ShowHistory()
{
    frmHistory dialog(this);
    dialog.Init();
    dialog.exec();
    if (dialog.Changed())
        followHistory();
}

// Accounts may have come back or gone, so the tree is built again, which also
// renews the dashboard; the view the user was on is then shown afresh.
void frmMain::followHistory()
{
    const QString key = NavigationTree::Key(treeView_->SelectedNode());
    TransactionChanged = false;
    LastNodeKey.clear();
    if (!InitTreeView())
        return;
    SetListViewTitle();
    QTreeWidgetItem *node = treeView_->Node(key);
    if (node && node != treeView_->SelectedNode()) {
        treeView_->SelectNode(node);
        TreeView_NodeClick(node);
    }
}
