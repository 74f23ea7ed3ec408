#pragma once
// The transaction list as a table: the transactions that match the search
// text, in the book's order, then the total rows of the transactions shown.
// Cell texts are made when a cell is read, from compact entries; anything
// that reads an item model (the view, an export) sees the list as shown.

#include "data/ListTotals.h"
#include "ui/main/ListEntries.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class ListFeed;

struct ListColumn {
    QString caption;
    int widthTwips = 0;
    int alignment = 0;      // 0 left, 1 right, 2 centre
};

// One row with its texts, as shown.
struct ListRow {
    QString tag;            // the transaction's Id, or "Total"
    QStringList cells;      // position 0 is the row's main text
    unsigned redMask = 0;   // bit n set: cell n is drawn red
    bool bold = false;
};

class TransactionListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Every cell answers its row's tag: the transaction's Id as text, or
    // "Total" on a total row.
    static constexpr int TagRole = Qt::UserRole;
    // The cell's value before formatting: the date as a QDate in column 0,
    // the amount as a double in column 1 (a total row's too); nothing in
    // other columns or where the cell is empty.
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit TransactionListModel(QObject *parent = nullptr);
    ~TransactionListModel() override;

    // Removes every row and every column; the list tag, the list kind and
    // the search text stay.
    void Clear();
    void AddColumn(const ListColumn &column);
    // Shows the transactions FEED reads, a list of the kind LAYOUT
    // describes. With TOTALS (the store's, for all its rows) the list shows
    // its full length and totals at once and reads the rest of its rows when
    // idle, or as they are shown; without, it reads them all now.
    void SetRows(ListLayout layout, std::unique_ptr<ListFeed> feed, std::optional<ListTotals> totals);
    // True once every row of the list has been read from the store.
    bool IsComplete() const;

    // Keeps only the transactions that match TEXT (blanks around it do not
    // count) and totals those; an empty text shows them all again.
    void SetSearchText(const QString &text);
    const QString &SearchText() const { return searchText_; }
    bool IsFiltered() const { return !searchText_.isEmpty(); }

    // Names what the list shows ("Revenue", "Expense", "Creditcard",
    // "Billing", ...); read by the list's menu and commands.
    const QString &ListTag() const { return listTag_; }
    void SetListTag(const QString &tag) { listTag_ = tag; }
    // Which of the column sets the book defines the list uses ("AllExpense",
    // "Expense", ...): lists of one kind look alike.
    const QString &ListKind() const { return listKind_; }
    void SetListKind(const QString &kind) { listKind_ = kind; }

    const std::vector<ListColumn> &Columns() const { return columns_; }
    ListRow Row(int row) const;
    int TransactionRows() const;
    // The widest texts the columns of the date and the amount may show, as
    // (text, bold) pairs: where the columns must not cut.
    std::vector<std::pair<QString, bool>> WidestTexts(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Total {
        QString caption;
        double amount;
        bool red;
    };

    const ListEntries &entries() const;
    const ListEntry &entryAt(int row) const;
    // Reads on in the store for a while; see SetRows.
    void readWhileIdle();
    // Once every row is read: totals the rows as read, and shows those
    // totals should the store's have said otherwise.
    void settleRead();
    ListTotals totalsOf(const ListEntries &entries) const;
    QString cellText(const ListEntry &entry, int column) const;
    bool paidShown(const ListEntry &entry) const;
    bool unpaid(const ListEntry &entry) const { return paidShown(entry) && !entry.Has(ListEntry::Paid); }
    std::vector<Total> totals() const;
    // Fills shown_ and its sums from the entries the search keeps; AMONG
    // limits the search to the rows shown before.
    void applySearch(bool among);

    QString listTag_;
    QString listKind_;
    std::vector<ListColumn> columns_;
    ListLayout layout_;
    std::unique_ptr<ListFeed> feed_;
    bool filled_ = false;           // rows were set since the last Clear
    int paidColumn_ = -1;           // the paid state's column, if shown
    ListTotals all_;                // of every row of the list
    QString searchText_;
    std::vector<qint32> shown_;     // entry per shown row, while filtered
    ListTotals shownTotals_;        // of the rows shown
    QTimer idleRead_;
    QFont bold_;
};
