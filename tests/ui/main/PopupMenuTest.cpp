/*
 * Checks which context-menu items the main window shows for the tree and for the transaction list,
 * depending on the selected node, the selected row and whether the book has accounts. Each test
 * selects a node or row, asks the window to prepare the popup, then compares the visible items
 * with an expected list.
 */
#include "CommandsFixture.h"

namespace {

class PopupMenuTest : public CommandsFixture
{
protected:
    // Lists the visible items in order, writing a separator as "-" and an action as its object
    // name minus its first ten characters, so hidden items never take part in the comparison.
    static QStringList Shown(const QMenu *menu)
    {
        QStringList names;
        for (const QAction *item : menu->actions()) {
            if (item->isVisible())
                names << (item->isSeparator() ? QStringLiteral("-") : item->objectName().mid(10));
        }
        return names;
    }
};

} // namespace

TEST_F(PopupMenuTest, TreePopupOffersWhatFitsTheSelectedNode)
{
    Start(true);
    const struct {
        const char *key;
        QStringList items;   // empty: no popup
    } cases[] = {
        {"Today", {}},
        {"ExpenseBarChart", {}},
        {"Expense", {"NewAccount", "-", "NewExpense"}},
        {"Revenue", {"NewAccount", "-", "NewRevenue"}},
        {"Revenue1", {"NewAccount", "UpdateAccount", "DeleteAccount", "-", "NewRevenue"}},
        {"Creditcard3", {"NewAccount", "UpdateAccount", "DeleteAccount", "-", "NewExpense"}},
    };
    for (const auto &c : cases) {
        Select(c.key);
        // The popup is prepared exactly when the case expects items, and the node key is printed
        // on failure.
        EXPECT_EQ(window->PrepareTreePopup(), !c.items.isEmpty()) << c.key;
        if (!c.items.isEmpty()) {
            EXPECT_EQ(Shown(window->mnuPopupTV()), c.items) << c.key;
        }
    }
}

TEST_F(PopupMenuTest, ACatalogWithoutAccountsOffersOnlyANewAccount)
{
    Start(false);
    Select("Expense");
    ASSERT_TRUE(window->PrepareTreePopup());
    EXPECT_EQ(Shown(window->mnuPopupTV()), QStringList({"NewAccount", "-"}));
}

TEST_F(PopupMenuTest, ListPopupNeedsATransactionRowAndFollowsTheCatalog)
{
    Start(true);
    Select("Revenue1");
    EXPECT_FALSE(window->PrepareListPopup());   // no row selected
    SelectRow(2);
    EXPECT_FALSE(window->PrepareListPopup());   // the total row
    SelectRow(0);
    ASSERT_TRUE(window->PrepareListPopup());
    EXPECT_EQ(Shown(window->mnuPopupLV()),
              QStringList({"NewRevenue", "UpdateRevenue", "DeleteRevenue", "-", "SetPeriod", "-", "Import", "Export"}));

    Select("Creditcard");
    SelectRow(0);
    ASSERT_TRUE(window->PrepareListPopup());
    EXPECT_EQ(Shown(window->mnuPopupLV()),
              QStringList({"NewExpense", "UpdateExpense", "DeleteExpense", "-", "SetPeriod", "-", "Import", "Export"}));
}
