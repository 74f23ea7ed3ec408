// The main window's popup menus: which items fit the selection, and where
// they open.

#include "ui/main/frmMain.h"

#include "ui/main/NavigationTree.h"
#include "ui/main/TransactionListView.h"

#include <QAction>
#include <QMenu>

namespace {

// A name the menu does not hold is skipped, so showing or hiding it has no effect.
void showItem(QMenu *menu, const char *name, bool shown)
{
    if (QAction *item = menu->findChild<QAction *>(QLatin1String(name)))
        item->setVisible(shown);
}

bool isOneOf(const QString &key, std::initializer_list<const char *> keys)
{
    for (const char *candidate : keys) {
        if (key == QLatin1String(candidate))
            return true;
    }
    return false;
}

} // namespace

// The test passes when either the selected node's key or its parent's key is among the given keys,
// so a catalog node and each account under it both match. For example, an account node under
// "Revenue" matches {"Revenue"} through its parent key.
bool frmMain::selectionIn(std::initializer_list<const char *> keys) const
{
    const QTreeWidgetItem *selected = treeView_->SelectedNode();
    return isOneOf(NavigationTree::Key(selected), keys) || isOneOf(NavigationTree::ParentKey(selected), keys);
}

// No menu opens over an empty or "Total" row, or while the tree's selection lies outside the three
// catalogs. Otherwise exactly one set of three items shows: the revenue set when the selection is
// under "Revenue", the expense set for "Expense" and "Creditcard". The choice follows the tree,
// not the list, which is why deleteTransaction checks the list's own tag.
bool frmMain::PrepareListPopup()
{
    const QString row = listView_->SelectedTag();
    if (row.isEmpty() || row == QLatin1String("Total"))
        return false;
    bool revenue = false;
    if (selectionIn({"Revenue"}))
        revenue = true;
    else if (!selectionIn({"Expense", "Creditcard"}))
        return false;
    for (const char *item : {"mnuPopupLVNewExpense", "mnuPopupLVUpdateExpense", "mnuPopupLVDeleteExpense"})
        showItem(popupList_, item, !revenue);
    for (const char *item : {"mnuPopupLVNewRevenue", "mnuPopupLVUpdateRevenue", "mnuPopupLVDeleteRevenue"})
        showItem(popupList_, item, revenue);
    return true;
}

// The menu opens only on an account node or on one of the three catalog nodes. For an account, the
// catalog is its parent's key. The new-account item is neither shown nor hidden here.
bool frmMain::PrepareTreePopup()
{
    QTreeWidgetItem *selected = treeView_->SelectedNode();
    const QString key = NavigationTree::Key(selected);
    const bool account = NavigationTree::Tag(selected) == QLatin1String("Account");
    if (!account && !isOneOf(key, {"Expense", "Creditcard", "Revenue"}))
        return false;
    const QString catalog = account ? NavigationTree::ParentKey(selected) : key;
    const bool revenue = catalog == QLatin1String("Revenue");
    // From a catalog a new transaction needs an account to go to.
    const bool canAdd = account || selected->childCount() > 0;
    showItem(popupTree_, "mnuPopupTVUpdateAccount", account);
    showItem(popupTree_, "mnuPopupTVDeleteAccount", account);
    showItem(popupTree_, "mnuPopupTVNewExpense", !revenue && canAdd);
    showItem(popupTree_, "mnuPopupTVNewRevenue", revenue && canAdd);
    return true;
}

// The position arrives in viewport coordinates and is mapped to the screen, where the popup is
// placed.
void frmMain::ListView_MouseUp(const QPoint &position)
{
    if (PrepareListPopup())
        popupList_->popup(listView_->viewport()->mapToGlobal(position));
}

void frmMain::TreeView_MouseUp(const QPoint &position)
{
    if (PrepareTreePopup())
        popupTree_->popup(treeView_->viewport()->mapToGlobal(position));
}
