/*
 * Checks the procedures that fill the transaction list for a tree node, using the sample rows.
 * Each list is built the way a click builds it. InitColumnHeader sets the columns for the node's
 * key and parent key, then the list procedure adds rows. The tests read back each row's cells, its
 * tag, its red-column bit mask and its bold flag, with the total rows last. The model's roles turn
 * those flags into colour, font and tag data. Further tests cover a statement that fails, lazy
 * reading of a long list, the period caption and account ids.
 */
#include "MainWindowFixture.h"

#include "ui/main/AccountName.h"
#include "ui/main/ListProcedures.h"
#include "ui/main/PeriodTitle.h"
#include "ui/main/TransactionListModel.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

namespace {

using ListProcedure = bool (*)(TransactionListModel &, const QString &, const QString &);

QStringList cells(const ListRow &row)
{
    return row.cells;
}

QStringList captions(const TransactionListModel &list)
{
    QStringList result;
    for (const ListColumn &column : list.Columns())
        result << column.caption;
    return result;
}

class ListTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The connection must be open before the sample rows can be added.
        ASSERT_TRUE(CreateConnection());
        AddSampleRows();
    }

    // Columns and rows as a click on the node fills them.
    static void Fill(TransactionListModel &list, ListProcedure procedure, const QString &key,
                     const QString &parentKey)
    {
        EXPECT_TRUE(InitColumnHeader(list, key, parentKey));
        // Both steps use EXPECT rather than ASSERT, so a failure still lets the test go on and
        // inspect whatever the list holds.
        EXPECT_TRUE(procedure(list, key, parentKey));
    }
};

} // namespace

TEST_F(ListTest, RevenueListsShowDateAmountDescriptionAndOneTotal)
{
    TransactionListModel all;
    Fill(all, ListRevenueAll, QStringLiteral("Revenue"), QStringLiteral("Lumbrix"));
    EXPECT_EQ(all.ListTag(), QStringLiteral("Revenue"));
    EXPECT_EQ(captions(all), QStringList({"日期", "金額", "說明", "收入帳戶"}));
    ASSERT_EQ(all.rowCount(), 3);
    EXPECT_EQ(cells(all.Row(0)), QStringList({"2005/01/05", "1,234,567", "一月", "薪水"}));
    // A data row's tag is its transaction id, and the total row is tagged Total.
    EXPECT_EQ(all.Row(0).tag, QStringLiteral("1"));
    // The total row holds just a caption and an amount: 1,234,567 + 1,000 = 1,235,567.
    EXPECT_EQ(cells(all.Row(2)), QStringList({"總金額", "1,235,567"}));
    EXPECT_EQ(all.Row(2).tag, QStringLiteral("Total"));
    EXPECT_TRUE(all.Row(2).bold);

    TransactionListModel account;
    Fill(account, ListRevenueAccount, QStringLiteral("Revenue1"), QStringLiteral("Revenue"));
    EXPECT_EQ(account.ListTag(), QStringLiteral("Revenue"));
    // An account's own list leaves out the account column, so it has one column fewer than the
    // all-revenue list.
    EXPECT_EQ(account.columnCount(), 3);
    EXPECT_EQ(cells(account.Row(1)), QStringList({"2005/02/05", "1,000", "二月"}));
}

TEST_F(ListTest, ExpenseListsShowPaymentAndPaidStateOnlyForCardCharges)
{
    TransactionListModel all;
    Fill(all, ListExpenseAll, QStringLiteral("Expense"), QStringLiteral("Lumbrix"));
    EXPECT_EQ(all.columnCount(), 6);
    ASSERT_EQ(all.rowCount(), 5);
    EXPECT_EQ(cells(all.Row(0)), QStringList({"2005/01/10", "120", "午餐", "食", "現金", ""}));
    EXPECT_EQ(all.Row(0).redMask, 0u);
    EXPECT_EQ(cells(all.Row(1)), QStringList({"2005/01/11", "2,501", "晚餐", "食", "卡A", "未繳"}));
    // redMask has one bit per column, starting at the low bit; all six bits set makes every cell
    // of an unpaid card charge red.
    EXPECT_EQ(all.Row(1).redMask, 0b111111u);
    EXPECT_EQ(cells(all.Row(2)), QStringList({"2005/01/12", "300", "早餐", "食", "卡A", "已繳"}));
    EXPECT_EQ(all.Row(2).redMask, 0u);
    // Each amount is added as the whole number shown.
    EXPECT_EQ(cells(all.Row(4)), QStringList({"總金額", "2,966"}));

    TransactionListModel account;
    Fill(account, ListExpenseAccount, QStringLiteral("Expense2"), QStringLiteral("Expense"));
    EXPECT_EQ(account.ListTag(), QStringLiteral("Expense"));
    ASSERT_EQ(account.rowCount(), 4);
    EXPECT_EQ(cells(account.Row(0)), QStringList({"2005/01/10", "120", "午餐", "現金", ""}));
    EXPECT_EQ(cells(account.Row(1)), QStringList({"2005/01/11", "2,501", "晚餐", "卡A", "未繳"}));
    EXPECT_EQ(account.Row(1).redMask, 0b11111u);
    // The account's total is 120 + 2,501 + 300 = 2,921; the all-expense total of 2,966 also counts
    // 45 from another account.
    EXPECT_EQ(cells(account.Row(3)), QStringList({"總金額", "2,921"}));
}

TEST_F(ListTest, CardListsAddTheUnpaidTotalInRedBeforeTheCardTotal)
{
    TransactionListModel all;
    Fill(all, ListCreditcardAll, QStringLiteral("Creditcard"), QStringLiteral("Lumbrix"));
    EXPECT_EQ(captions(all), QStringList({"日期", "金額", "說明", "信用卡", "支出帳戶", "繳款狀態"}));
    ASSERT_EQ(all.rowCount(), 4);
    EXPECT_EQ(cells(all.Row(0)), QStringList({"2005/01/11", "2,501", "晚餐", "卡A", "食", "未繳"}));
    EXPECT_EQ(all.Row(0).redMask, 0b111111u);
    // The unpaid total counts only the 2,501 charge, and 0b10 colours its amount column alone.
    EXPECT_EQ(cells(all.Row(2)), QStringList({"未繳款金額", "2,501"}));
    EXPECT_EQ(all.Row(2).redMask, 0b10u);
    // The card total adds the paid 300: 2,501 + 300 = 2,801.
    EXPECT_EQ(cells(all.Row(3)), QStringList({"總刷卡金額", "2,801"}));
    EXPECT_EQ(all.Row(3).redMask, 0u);
    EXPECT_TRUE(all.Row(2).bold && all.Row(3).bold);

    TransactionListModel card;
    Fill(card, ListCreditcardAccount, QStringLiteral("Creditcard3"), QStringLiteral("Creditcard"));
    EXPECT_EQ(card.ListTag(), QStringLiteral("Creditcard"));
    ASSERT_EQ(card.rowCount(), 4);
    EXPECT_EQ(cells(card.Row(1)), QStringList({"2005/01/12", "300", "早餐", "食", "已繳"}));
    // Row 0 is the unpaid dinner, and the card's list has five columns, so all five bits are set.
    EXPECT_EQ(card.Row(0).redMask, 0b11111u);
}

TEST_F(ListTest, APeriodWithoutTransactionsShowsZeroTotals)
{
    // No sample row falls in 1999.
    PeriodMode = PeriodYear;
    Parameter1 = QStringLiteral("1999");
    TransactionListModel revenue;
    Fill(revenue, ListRevenueAll, QStringLiteral("Revenue"), QStringLiteral("Lumbrix"));
    ASSERT_EQ(revenue.rowCount(), 1);
    EXPECT_EQ(cells(revenue.Row(0)), QStringList({"總金額", "0"}));
    TransactionListModel cards;
    Fill(cards, ListCreditcardAll, QStringLiteral("Creditcard"), QStringLiteral("Lumbrix"));
    // A card list keeps both of its total rows even when there are no charges.
    ASSERT_EQ(cards.rowCount(), 2);
    EXPECT_EQ(cells(cards.Row(0)), QStringList({"未繳款金額", "0"}));
    EXPECT_EQ(cells(cards.Row(1)), QStringList({"總刷卡金額", "0"}));
}

TEST_F(ListTest, ModelDrawsRedCellsBoldTotalsAndAnswersTags)
{
    TransactionListModel list;
    Fill(list, ListCreditcardAll, QStringLiteral("Creditcard"), QStringLiteral("Lumbrix"));
    // Row 0 is unpaid, so its status cell comes back pure red, while row 1, which is paid, returns
    // no foreground at all.
    EXPECT_EQ(list.data(list.index(0, 5), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(list.data(list.index(1, 0), Qt::ForegroundRole).isValid());
    EXPECT_TRUE(list.data(list.index(3, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(list.data(list.index(0, 3), TransactionListModel::TagRole).toString(), QStringLiteral("2"));
    // Amounts are right-aligned; only the horizontal alignment bits are compared.
    EXPECT_EQ(list.data(list.index(1, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(list.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("繳款狀態"));
}

TEST_F(ListTest, AStatementThatCannotRunIsReportedAndEndsTheProgram)
{
    // With the connection closed both calls fail, and programEnded counts each time the program
    // would have been ended.
    CloseConnection();
    messages.Clear();
    TransactionListModel list;
    EXPECT_FALSE(ListExpenseAll(list, QStringLiteral("Expense"), QStringLiteral("Lumbrix")));
    EXPECT_EQ(programEnded, 1);
    ASSERT_FALSE(messages.shown.empty());
    // The message names both the failing procedure and its error text.
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("ListExpenseAll()")));
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("取得所有支出交易資料失敗！")));

    EXPECT_FALSE(InitColumnHeader(list, QStringLiteral("Revenue"), QStringLiteral("Lumbrix")));
    EXPECT_EQ(programEnded, 2);
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("取得欄位標題資料失敗！")));
}

TEST_F(ListTest, ALongListShowsItsLengthAndTotalsAtOnceAndReadsItsRowsAsTheyAreNeeded)
{
    // 2,000 more charges on the card: every odd one paid, each a quarter
    // above a whole number.
    StoreError error;
    // A recursive CTE makes i run from 1 to 2000. Each row is dated i days after 2006-01-01, has
    // amount i + 0.25, and is paid when i is odd.
    ASSERT_TRUE(gConn->Execute(
        QStringLiteral("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid) "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "SELECT 2, date('2006-01-01', '+' || i || ' days'), i + 0.25, 'charge ' || i, 3, i % 2 FROM n"),
        &error))
        << error.description.toStdString();
    // The unpaid total is the stored 2500.6 plus the even charges: 2 + 4 + … + 2000 = 1,001,000,
    // plus 1000 × 0.25, gives 1,001,250. Together that is 1,003,750.6, shown as 1,003,751.
    const QStringList unpaidTotal{"未繳款金額", "1,003,751"};
    // The card total counts each amount as its whole number: 2,501 + 300 + (1 + … + 2000 =
    // 2,001,000) = 2,003,801.
    const QStringList cardTotal{"總刷卡金額", "2,003,801"};

    TransactionListModel list;
    int resets = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    Fill(list, ListCreditcardAll, QStringLiteral("Creditcard"), QStringLiteral("Lumbrix"));
    // Resets raised by Fill itself are not counted; any later reset would mean the idle reading
    // rebuilt the model.
    resets = 0;
    EXPECT_FALSE(list.IsComplete());
    // The length and totals are known before the rows are read: 2 sample charges, 2,000 new ones
    // and two total rows make 2,004.
    ASSERT_EQ(list.rowCount(), 2004);
    EXPECT_EQ(cells(list.Row(2002)), unpaidTotal);
    EXPECT_EQ(cells(list.Row(2003)), cardTotal);
    // A row is read when it is shown; the rest come while the window idles,
    // and the totals of the rows as read agree with the store's.
    EXPECT_EQ(cells(list.Row(2001)), QStringList({"2011/06/24", "2,000", "charge 2000", "卡A", "食", "未繳"}));
    // Charge 2000 falls on 2011/06/24 and comes last by date; 2000.25 shows as 2,000, and because
    // 2000 is even the charge is unpaid, so all six columns are red.
    EXPECT_EQ(list.Row(2001).redMask, 0b111111u);
    // The idle reading gets up to 1000 event-loop turns, and the extra processEvents call runs
    // anything still posted.
    for (int turn = 0; turn < 1000 && !list.IsComplete(); ++turn)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.IsComplete());
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(cells(list.Row(2003)), cardTotal);

    // A search needs every row at once, and adds up what it kept.
    TransactionListModel searched;
    searched.SetSearchText(QStringLiteral("charge"));
    Fill(searched, ListCreditcardAll, QStringLiteral("Creditcard"), QStringLiteral("Lumbrix"));
    EXPECT_TRUE(searched.IsComplete());
    // The sample charges do not match the search, so the list holds the 2,000 kept rows plus two
    // filtered totals.
    ASSERT_EQ(searched.rowCount(), 2002);
    // The unpaid total of the kept rows is 1,001,000 + 1000 × 0.25 = 1,001,250, and the card total
    // is 1 + … + 2000 = 2,001,000.
    EXPECT_EQ(cells(searched.Row(2000)), QStringList({"篩選後未繳款金額", "1,001,250"}));
    EXPECT_EQ(cells(searched.Row(2001)), QStringList({"篩選後總刷卡金額", "2,001,000"}));

    // A change reads a half-read list to its end first: the list still
    // shows the book as it was when it was asked for.
    TransactionListModel changed;
    Fill(changed, ListCreditcardAll, QStringLiteral("Creditcard"), QStringLiteral("Lumbrix"));
    ASSERT_FALSE(changed.IsComplete());
    // Reading finishes before the delete takes effect, so the deleted charge remains in the list
    // and the totals are unchanged.
    ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM Expense WHERE Description = 'charge 2000'")));
    EXPECT_TRUE(changed.IsComplete());
    ASSERT_EQ(changed.rowCount(), 2004);
    EXPECT_EQ(cells(changed.Row(2001)).at(2), QStringLiteral("charge 2000"));
    EXPECT_EQ(cells(changed.Row(2003)), cardTotal);
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
}

TEST(ListFormat, PeriodTitleNamesTheActivePeriod)
{
    // Each case holds a mode, two parameters and the expected caption, leading space included.
    const struct {
        long mode;
        const char *parameter1;
        const char *parameter2;
        const char *title;
    } cases[] = {
        {PeriodAll, "", "", " 顯示交易期間： 全部"},
        {PeriodYear, "2004", "", " 顯示交易期間： 2004 年"},
        {PeriodMonth, "2004", "12", " 顯示交易期間： 2004 年12 月"},
        {PeriodDay, "2004/12/31", "", " 顯示交易期間： 2004/12/31"},
        {PeriodRange, "2004/01/01", "2004/12/31", " 顯示交易期間： 2004/01/01 至 2004/12/31"},
        {7, "", "", " 顯示交易期間： 設定錯誤"},
    };
    // The last case uses mode 7, which gets the error wording instead of a period.
    for (const auto &c : cases)
        EXPECT_EQ(PeriodTitleText(c.mode, QString::fromUtf8(c.parameter1), QString::fromUtf8(c.parameter2)),
                  QString::fromUtf8(c.title));
}

TEST(AccountNames, IdIsTheKeyWithoutItsCatalog)
{
    // The catalog prefix is stripped from the key, leaving only the id.
    EXPECT_EQ(AccountIdOf(QStringLiteral("Expense12"), QStringLiteral("Expense")), QStringLiteral("12"));
    EXPECT_EQ(AccountIdOf(QStringLiteral("Creditcard3"), QStringLiteral("Creditcard")), QStringLiteral("3"));
}
