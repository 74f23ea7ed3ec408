/*
 * Checks undo and redo through the toolbar actions and the history window. Start loads the sample
 * rows, which already count as changes, so Undo is enabled from the outset. Each test reads tree
 * nodes, list rows and store counts before and after the commands.
 */
#include "CommandsFixture.h"
#include "ModalDriver.h"


#include <QPushButton>
#include <QTreeWidget>

namespace {

class HistoryCommandsTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        Start();
    }

    bool Enabled(const char *name) const
    {
        // Looks the action up by object name among the toolbar's children.
        return window->ToolBar()->findChild<QAction *>(QLatin1String(name))->isEnabled();
    }

    // True while the tree still holds a node for the key.
    bool HasNode(const char *key) const { return window->TreeView()->Node(QLatin1String(key)) != nullptr; }
};

TEST_F(HistoryCommandsTest, DeletedAccountComesBackWithUndoAndGoesAgainWithRedo)
{
    EXPECT_TRUE(Enabled("Undo")) << "the sample rows are changes too";
    EXPECT_FALSE(Enabled("Redo"));
    EXPECT_EQ(window->ToolBar()->findChild<QAction *>(QStringLiteral("Undo"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(window->ToolBar()->findChild<QAction *>(QStringLiteral("Redo"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Y")));
    Select("Creditcard3");
    const int rows = ListRows();
    Trigger("mnuPopupTVDeleteAccount");
    ASSERT_FALSE(HasNode("Creditcard3"));
    // Deleting the card account also removes its charges from the store.
    ASSERT_EQ(Count(QStringLiteral("SELECT ID FROM Expense WHERE Type = 3")), 0);

    Trigger("Undo");
    EXPECT_TRUE(HasNode("Creditcard3"));
    // Undo brings the charges back under their old IDs, 2 and 3.
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Expense WHERE Type = 3 AND ID IN (2, 3)")), 2);
    EXPECT_TRUE(Enabled("Redo"));
    Select("Creditcard3");
    EXPECT_EQ(ListRows(), rows);

    Trigger("Redo");
    EXPECT_FALSE(HasNode("Creditcard3"));
    // Redo used up the only undone step, so nothing is left to redo.
    EXPECT_FALSE(Enabled("Redo"));
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Expense WHERE Type = 3")), 0);
}

TEST_F(HistoryCommandsTest, HistoryWindowListsNewestFirstAndUndoesBackToAnEntry)
{
    QStringList newest;
    int entries = 0;
    ModalDriver driver;
    driver.Then("frmHistory", [&](QWidget *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("lvwHistory"));
        entries = list->topLevelItemCount();
        for (int column = 1; column < 4; ++column)
            newest << list->topLevelItem(0)->text(column);
        // The bottom entry is the oldest, so undoing back to it reverts every listed change, the
        // sample rows included.
        list->setCurrentItem(list->topLevelItem(entries - 1));
        Click(dialog, "cmdUndoTo");
        EXPECT_TRUE(list->topLevelItem(0)->text(1).endsWith(QStringLiteral("（已復原）")));
        EXPECT_FALSE(dialog->findChild<QPushButton *>(QStringLiteral("cmdUndoTo"))->isEnabled());
        Click(dialog, "cmdClose");
    });
    Trigger("History");
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(entries, 10);
    // Columns 1 to 3 of the newest entry hold the step's name followed by two detail cells.
    EXPECT_EQ(newest, QStringList({"新增支出", "行", "→ 45"}));
    EXPECT_FALSE(HasNode("Revenue1"));
    EXPECT_FALSE(HasNode("Expense2"));
    EXPECT_FALSE(Enabled("Undo"));
    EXPECT_TRUE(Enabled("Redo"));
    // Undoing all ten entries leaves no expenses in the store and removes the sample accounts'
    // nodes.
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Expense")), 0);
}

} // namespace
