/*
 * Exercises the undo history on the HistoryBook sample. Each change, made through the book's SQL
 * builders or through raw statements inside a ChangeGroup, must add exactly one HistoryEntry.
 * Undo, Redo and UndoTo must then bring Account, Revenue and Expense back to the exact text Rows
 * gave at that point, and, for the mixed cases, back to the same history rows. The case tables run
 * in order on one book, each case starting where the previous one left it. Further tests cover
 * reopening the book, dropping redoable entries on a new change, nested groups, and an undo the
 * store refuses.
 */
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

// A labelled change for the table-driven tests. The label goes to SCOPED_TRACE, so a failure names
// its case.
struct ChangeCase {
    const char *name;
    std::function<void()> change;
};

// Both statements run inside one ChangeGroup, so deleting account 3 and its Creditcard
// transactions makes a single entry, as the next test's Entries() == 1 shows. If the first ASSERT
// fails, the function returns before the second statement runs.
void deleteCard()
{
    ChangeGroup group(QStringLiteral("刪除帳戶"));
    ASSERT_TRUE(DoSQL(SqlDeleteAccount(QStringLiteral("3"))));
    ASSERT_TRUE(DoSQL(SqlDeleteAccountTransactions(QStringLiteral("Creditcard"), QStringLiteral("3"))));
}

// Several cases use values the sample lacks: a budget of 4500.25, slash-separated dates, and a
// description that itself holds single quotes. The round trip must restore each of these with its
// type and quoting.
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
    // CanRedo is expected false at the start of every case. That holds only because each earlier
    // case ends on a redo.
    for (const ChangeCase &c : changeCases) {
        SCOPED_TRACE(c.name);
        const QString before = Rows();
        const int entries = Entries();
        EXPECT_FALSE(CanRedo());
        c.change();
        const QString after = Rows();
        // A change that left the rows as they were would make every later comparison pass without
        // testing anything.
        ASSERT_NE(before, after);
        EXPECT_EQ(Entries(), entries + 1);
        ASSERT_TRUE(CanUndo());
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Rows(), before);
        ASSERT_TRUE(CanRedo());
        ASSERT_TRUE(Redo());
        EXPECT_EQ(Rows(), after);
        // A second undo after the redo checks that the entry still applies after a full round
        // trip.
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Rows(), before);
        // The next case starts on the same book: redo it so the undone entry
        // does not linger.
        ASSERT_TRUE(Redo());
    }
    // This is checked once, after all cases, so a message from any step of any case fails the
    // test; the joined texts show which.
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(UndoHistoryTest, DeletedAccountComesBackWithItsTransactionsAndTheirIDs)
{
    const QString before = Rows();
    deleteCard();
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Rows(), before);
    // Rows prints each value with its type, so this confirms that expense 3 keeps integer ID 3 and
    // AccountID 4 once the delete is undone.
    EXPECT_TRUE(Rows().contains(QStringLiteral("Expense 3:qlonglong 4:qlonglong 2005-01-08")));
    // Nothing the undo did became history of its own.
    EXPECT_EQ(Entries(), 1);
    // The sample went in with recording off, so once the only entry is undone nothing is left to
    // undo.
    EXPECT_FALSE(CanUndo());
}

TEST_F(UndoHistoryTest, HistorySurvivesClosingAndReopeningTheBook)
{
    const QString before = Rows();
    Run(SqlDeleteExpense(QStringLiteral("4")));
    Run(SqlRenameAccount(QStringLiteral("1"), QStringLiteral("獎金")));
    // Undo has to work from what the book stored, since the connection is closed and opened again.
    // The two undos take back the rename first, then the delete.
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
    // After these two undos both deletes sit on the redo side. The new change below must drop
    // them, which leaves Entries at 1 and CanRedo false.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    Run(SqlDeleteRevenue(QStringLiteral("1")));
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(Entries(), 1);
    // One undo is enough to reach before, because the two expense deletes were already taken back.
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
    // Entry IDs are 1 to 3 here because the sample made none. UndoTo(2) takes back the revenue
    // insert and the account update and leaves the first delete; UndoTo(1) then removes that too.
    ASSERT_TRUE(UndoTo(2));
    EXPECT_EQ(Rows(), afterFirst);
    ASSERT_TRUE(UndoTo(1));
    EXPECT_EQ(Rows(), start);
    EXPECT_FALSE(UndoTo(1)) << "already undone";
    // All three entries are undone, so three redos in order rebuild end.
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(Redo());
    EXPECT_EQ(Rows(), end);
}

TEST_F(UndoHistoryTest, OneStatementIsOneEntryAndAGroupOfThemIsOne)
{
    // This one statement deletes two sample rows, expenses 1 and 2, and still counts as one entry.
    Run(QStringLiteral("DELETE FROM Expense WHERE AccountID = 2"));
    EXPECT_EQ(Entries(), 1);
    {
        ChangeGroup outer(QStringLiteral("匯入"));
        // The inner group makes no entry of its own. Both deletes join the outer group, and the
        // entry keeps the outer group's Kind, as the query below checks.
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
    // The trigger makes the store refuse every insert into Expense. Undoing a delete has to insert
    // the row back, so this Undo cannot succeed.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Expense "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                               &error));
    const QString before = Rows();
    // The failed undo must leave the rows unchanged and the entry still undoable, and must show
    // exactly one message.
    EXPECT_FALSE(Undo());
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(messages.shown.size(), 1u);
}

// Runs raw SQL on gConn, not through DoSQL. These statements still reach the history, as the entry
// count in the mixed-case test shows.
void execute(const char *sql)
{
    StoreError error;
    ASSERT_TRUE(gConn->Execute(QString::fromUtf8(sql), &error)) << sql << ": " << error.description.toStdString();
}

// Every history row and the entry state, as text.
QString history()
{
    RecordSet rows;
    StoreError error;
    // typeof adds each amount's storage class, and the CROSS JOIN adds HistoryState.Top to every
    // row. The text therefore changes if a redo rewrites an amount's class or leaves Top
    // elsewhere.
    EXPECT_TRUE(gConn->Query(QStringLiteral("SELECT h.*, typeof(OldAmount), typeof(NewAmount), s.Top "
                                            "FROM HistoryRow h CROSS JOIN HistoryState s ORDER BY h.ID"),
                             rows, &error));
    QString text;
    for (; !rows.AtEOF(); rows.MoveNext()) {
        for (const QString &column : rows.ColumnNames())
            text += rows.Fields(column).Value.toString() + QLatin1Char('|');
        text += QLatin1Char('\n');
    }
    return text;
}

// Several changes of the same rows in one entry: undone, each row is as the
// entry found it; redone, as the entry left it. Each case starts where the
// one before left the book.
const ChangeCase mixedCases[] = {
    {"added, then changed", [] {
         // The update below names ID 5, the ID this insert is expected to get after the sample's 1
         // to 4.
         execute("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid) "
                 "VALUES (2, '2005-02-01', 10, '新', 0, 1)");
         execute("UPDATE Expense SET Amount = 12.5, Description = '改' WHERE ID = 5");
     }},
    {"added, then deleted", [] {
         // Deleting the revenue just inserted, expected as ID 2, leaves Revenue as it was. This
         // case may end with after equal to before, which the test allows.
         execute("INSERT INTO Revenue (AccountID, Date, Amount, Description) VALUES (1, '2005-02-01', 1, 'x')");
         execute("DELETE FROM Revenue WHERE ID = 2");
     }},
    {"changed twice, then deleted", [] {
         execute("UPDATE Expense SET Amount = 1 WHERE ID = 1");
         execute("UPDATE Expense SET Amount = 2.25, Paid = 0 WHERE ID = 1");
         execute("DELETE FROM Expense WHERE ID = 1");
     }},
    {"deleted, then put back under its ID with other values", [] {
         // Expense 2 returns under the same ID with other values. Undo must therefore restore the
         // sample's values, not the reinserted ones.
         execute("DELETE FROM Expense WHERE ID = 2");
         execute("INSERT INTO Expense (ID, AccountID, Date, Amount, Description, Type, Paid) "
                 "VALUES (2, 4, '2005-03-01', 7, '回來', 0, 1)");
         execute("UPDATE Expense SET Description = '又改' WHERE ID = 2");
     }},
    {"account and its rows deleted, a new one added", [] {
         // Expense 5, added by the first case on account 2, survives this delete. It is then
         // pointed at AccountID 5.
         execute("DELETE FROM Expense WHERE AccountID = 4");
         execute("DELETE FROM Account WHERE ID = 4");
         execute("INSERT INTO Account (Name, CatalogID, Budget) VALUES ('交通', 'Expense', 100)");
         execute("UPDATE Expense SET AccountID = 5 WHERE ID = 5");
     }},
    {"a row moved to another ID among other changes", [] {
         // Expense 5 moves to 9, a new row takes 5, and the moved row goes on to 10. Undo must
         // leave 5 as it was, with no row at 10.
         execute("UPDATE Expense SET Amount = 5 WHERE ID = 5");
         execute("UPDATE Expense SET ID = 9 WHERE ID = 5");
         execute("INSERT INTO Expense (ID, AccountID, Date, Amount, Description, Type, Paid) "
                 "VALUES (5, 2, '2005-04-01', 8, '佔位', 0, 1)");
         execute("UPDATE Expense SET ID = 10, Amount = 6 WHERE ID = 9");
         execute("DELETE FROM Revenue WHERE ID = 1");
     }},
};

} // namespace

TEST_F(UndoHistoryTest, MixedChangesOfTheSameRowsInOneEntryUndoAndRedoExactly)
{
    for (const ChangeCase &c : mixedCases) {
        SCOPED_TRACE(c.name);
        const QString before = Rows();
        const int entries = Entries();
        {
            ChangeGroup group(QStringLiteral("混合"));
            c.change();
        }
        const QString after = Rows();
        // This is captured after the change so each redo can be checked to rebuild the same
        // history rows and Top, not only the same book rows.
        const QString recorded = history();
        ASSERT_EQ(Entries(), entries + 1);
        // A second round shows that an undo and a redo leave the entry able to be undone and
        // redone again.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(Undo());
            EXPECT_EQ(Rows(), before);
            ASSERT_TRUE(Redo());
            EXPECT_EQ(Rows(), after);
            EXPECT_EQ(history(), recorded);
        }
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(UndoHistoryTest, UndoToTakesBackSeveralMixedEntriesAsOne)
{
    const QString start = Rows();
    // Each case gets its own group, giving one entry per case, std::size(mixedCases) in all.
    // UndoTo(1) takes them all back in one call.
    for (const ChangeCase &c : mixedCases) {
        ChangeGroup group(QStringLiteral("混合"));
        c.change();
    }
    const QString end = Rows();
    ASSERT_TRUE(UndoTo(1));
    EXPECT_EQ(Rows(), start);
    for (size_t step = 0; step < std::size(mixedCases); ++step)
        ASSERT_TRUE(Redo());
    EXPECT_EQ(Rows(), end);
}
