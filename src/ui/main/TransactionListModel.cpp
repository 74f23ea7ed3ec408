#include "ui/main/TransactionListModel.h"

#include <QColor>
#include <QFont>

namespace {

Qt::Alignment alignmentOf(int code)
{
    switch (code) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

void TransactionListModel::Clear()
{
    beginResetModel();
    rows_.clear();
    columns_.clear();
    endResetModel();
}

void TransactionListModel::AddColumn(const ListColumn &column)
{
    const int position = static_cast<int>(columns_.size());
    beginInsertColumns({}, position, position);
    columns_.push_back(column);
    endInsertColumns();
}

void TransactionListModel::SetRows(std::vector<ListRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TransactionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TransactionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TransactionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ListRow &row = Row(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return column < row.cells.size() ? row.cells.at(column) : QString();
    case Qt::ForegroundRole:
        if (row.redMask & (1u << column))
            return QColor(255, 0, 0);
        return {};
    case Qt::FontRole:
        if (row.bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (column < static_cast<int>(columns_.size()))
            return QVariant::fromValue(alignmentOf(columns_[static_cast<size_t>(column)].alignment));
        return {};
    case TagRole:
        return row.tag;
    default:
        return {};
    }
}

QVariant TransactionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const ListColumn &column = columns_[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
        return column.caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(column.alignment));
    return {};
}
