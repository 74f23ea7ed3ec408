#include "HistoryBook.h"

#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/Connection.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "data/ChangeGroup.h"
#include "history/UndoHistory.h"

#include <functional>

namespace {

using UndoHistoryTest = HistoryBook;

struct ChangeCase {
    const char *name;
    std::function<void()> change;
};

void deleteCard()
{
    ChangeGroup group(QStringLiteral("刪除帳戶"));
    ASSERT_TRUE(DoSQL(SqlDeleteAccount(QStringLiteral("3"))));
    ASSERT_TRUE(DoSQL(SqlDeleteAccountTransactions(QStringLiteral("Creditcard"), QStringLiteral("3"))));
}

const ChangeCase changeCases[] = {
    {"account added", [] { HistoryBook::Run(SqlInsertAccount("Expense", "房租", "15000")); }},
    {"account updated", [] { HistoryBook::Run(SqlUpdateAccount("2", "外食", "4500.25")); }},
    {"account renamed", [] { HistoryBook::Run(SqlRenameAccount("4", "通勤")); }},
    {"account deleted with its transactions", deleteCard},
    {"revenue added", [] { HistoryBook::Run(SqlInsertRevenue("1", "2005/02/05", "42000.5", "二月")); }},
    {"revenue updated", [] { HistoryBook::Run(SqlUpdateRevenue("1", "1", "2005/01/06", "41000", "一月 (改)")); }},
    {"revenue deleted", [] { HistoryBook::Run(SqlDeleteRevenue("1")); }},
    {"expense added", [] { HistoryBook::Run(SqlInsertExpense("2", "2005/01/10", "99.99", "晚餐", "3", "False")); }},
    {"expense updated", [] { HistoryBook::Run(SqlUpdateExpense("4", "2", "2005/01/11", "10", "'引號'", "0", "True")); }},
    {"expense deleted", [] { HistoryBook::Run(SqlDeleteExpense("1")); }},
};

TEST_F(UndoHistoryTest, EveryKindOfChangeIsOneEntryThatUndoesAndRedoesExactly)
{
    for (const ChangeCase &c : changeCases) {
        SCOPED_TRACE(c.name);
        const QString before = Rows();
        const int entries = Entries();
        EXPECT_FALSE(CanRedo());
        c.change();
        const QString after = Rows();
        ASSERT_NE(before, after);
        EXPECT_EQ(Entries(), entries + 1);
        ASSERT_TRUE(CanUndo());
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Rows(), before);
        ASSERT_TRUE(CanRedo());
        ASSERT_TRUE(Redo());
        EXPECT_EQ(Rows(), after);
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Rows(), before);
        // The next case starts on the same book: redo it so the undone entry
        // does not linger.
        ASSERT_TRUE(Redo());
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(UndoHistoryTest, DeletedAccountComesBackWithItsTransactionsAndTheirIDs)
{
    const QString before = Rows();
    deleteCard();
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(Rows().contains(QStringLiteral("Expense 3:qlonglong 4:qlonglong 2005-01-08")));
    // Nothing the undo did became history of its own.
    EXPECT_EQ(Entries(), 1);
    EXPECT_FALSE(CanUndo());
}

TEST_F(UndoHistoryTest, HistorySurvivesClosingAndReopeningTheBook)
{
    const QString before = Rows();
    Run(SqlDeleteExpense(QStringLiteral("4")));
    Run(SqlRenameAccount(QStringLiteral("1"), QStringLiteral("獎金")));
    CloseConnection();
    ASSERT_TRUE(OpenBook(QStringLiteral("Home")));
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Rows(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(UndoHistoryTest, NewChangeAfterAnUndoDropsWhatCouldBeRedone)
{
    const QString before = Rows();
    Run(SqlDeleteExpense(QStringLiteral("1")));
    Run(SqlDeleteExpense(QStringLiteral("2")));
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    Run(SqlDeleteRevenue(QStringLiteral("1")));
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(Entries(), 1);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Rows(), before);
}

TEST_F(UndoHistoryTest, UndoToAnEntryTakesBackItAndEverythingAfter)
{
    const QString start = Rows();
    Run(SqlDeleteExpense(QStringLiteral("1")));
    const QString afterFirst = Rows();
    Run(SqlInsertRevenue(QStringLiteral("1"), QStringLiteral("2005/03/01"), QStringLiteral("5"), QStringLiteral("x")));
    Run(SqlUpdateAccount(QStringLiteral("2"), QStringLiteral("y"), QStringLiteral("1")));
    const QString end = Rows();
    ASSERT_TRUE(UndoTo(2));
    EXPECT_EQ(Rows(), afterFirst);
    ASSERT_TRUE(UndoTo(1));
    EXPECT_EQ(Rows(), start);
    EXPECT_FALSE(UndoTo(1)) << "already undone";
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(Redo());
    EXPECT_EQ(Rows(), end);
}

TEST_F(UndoHistoryTest, OneStatementIsOneEntryAndAGroupOfThemIsOne)
{
    Run(QStringLiteral("DELETE FROM Expense WHERE AccountID = 2"));
    EXPECT_EQ(Entries(), 1);
    {
        ChangeGroup outer(QStringLiteral("匯入"));
        ChangeGroup inner(QStringLiteral("ignored"));
        Run(SqlDeleteRevenue(QStringLiteral("1")));
        Run(SqlDeleteExpense(QStringLiteral("3")));
    }
    EXPECT_EQ(Entries(), 2);
    RecordSet kinds;
    StoreError error;
    ASSERT_TRUE(gConn->Query(QStringLiteral("SELECT Kind FROM HistoryEntry ORDER BY ID"), kinds, &error));
    EXPECT_EQ(kinds.Row(1).front().Value.toString(), QStringLiteral("匯入"));
}

TEST_F(UndoHistoryTest, AnUndoThatCannotBeAppliedChangesNothing)
{
    Run(SqlDeleteExpense(QStringLiteral("1")));
    StoreError error;
    ASSERT_TRUE(gConn->Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Expense "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                               &error));
    const QString before = Rows();
    EXPECT_FALSE(Undo());
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(messages.shown.size(), 1u);
}

} // namespace
