#pragma once
// The rows of the transaction list, held as plain texts so that a book of a
// hundred thousand transactions is shown without one widget item per cell.

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

struct ListColumn {
    QString caption;
    int widthTwips = 0;
    int alignment = 0;      // 0 left, 1 right, 2 centre
};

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
    // Role under which every cell answers its row's tag.
    static constexpr int TagRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // Removes every row and every column; the list tag stays.
    void Clear();
    void AddColumn(const ListColumn &column);
    void SetRows(std::vector<ListRow> rows);

    // Names what the list shows ("Revenue", "Expense", "Creditcard",
    // "Billing", ...); read by the list's menu and commands.
    const QString &ListTag() const { return listTag_; }
    void SetListTag(const QString &tag) { listTag_ = tag; }

    const std::vector<ListColumn> &Columns() const { return columns_; }
    const ListRow &Row(int row) const { return rows_[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString listTag_;
    std::vector<ListColumn> columns_;
    std::vector<ListRow> rows_;
};
