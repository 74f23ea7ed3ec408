#include "MainWindowFixture.h"

#include "ui/main/NavigationTree.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QMenu>
#include <memory>

namespace {

class PopupMenuTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        window.reset();
        MainWindowFixture::TearDown();
    }

    void Start(bool withRows)
    {
        window = std::make_unique<frmMain>();
        if (withRows)
            AddSampleRows();
        window->show();
        window->Init();
    }

    void Select(const char *key)
    {
        QTreeWidgetItem *node = window->TreeView()->Node(QLatin1String(key));
        ASSERT_NE(node, nullptr) << key;
        window->TreeView()->SelectNode(node);
        window->TreeView_NodeClick(node);
    }

    void SelectRow(int row)
    {
        window->ListView()->setCurrentIndex(window->ListView()->Model().index(row, 0));
    }

    static QStringList Shown(const QMenu *menu)
    {
        QStringList names;
        for (const QAction *item : menu->actions()) {
            if (item->isVisible())
                names << (item->isSeparator() ? QStringLiteral("-") : item->objectName().mid(10));
        }
        return names;
    }

    std::unique_ptr<frmMain> window;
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
              QStringList({"NewRevenue", "UpdateRevenue", "DeleteRevenue", "-", "SetPeriod"}));

    Select("Creditcard");
    SelectRow(0);
    ASSERT_TRUE(window->PrepareListPopup());
    EXPECT_EQ(Shown(window->mnuPopupLV()),
              QStringList({"NewExpense", "UpdateExpense", "DeleteExpense", "-", "SetPeriod"}));
}
