#include "ui/main/TransactionListModel.h"

#include "data/NumberFormat.h"
#include "ui/main/ListSearch.h"

#include <QColor>
#include <QDate>
#include <algorithm>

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

const QString TotalTag = QStringLiteral("Total");

} // namespace

TransactionListModel::TransactionListModel(QObject *parent) : QAbstractTableModel(parent)
{
    bold_.setBold(true);
}

void TransactionListModel::Clear()
{
    beginResetModel();
    filled_ = false;
    entries_ = {};
    layout_ = {};
    shown_ = {};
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

void TransactionListModel::SetRows(ListLayout layout, ListEntries entries)
{
    beginResetModel();
    filled_ = true;
    layout_ = std::move(layout);
    entries_ = std::move(entries);
    const auto paid = std::find_if(layout_.cells.cbegin(), layout_.cells.cend(), [](ListCell cell) {
        return cell == ListCell::CardPaidState || cell == ListCell::PaidState;
    });
    paidColumn_ = paid == layout_.cells.cend() ? -1 : 2 + static_cast<int>(paid - layout_.cells.cbegin());
    smallest_ = 0;
    largest_ = 0;
    for (size_t index = 0; index < entries_.Size(); ++index) {
        const ListEntry &entry = entries_.At(index);
        if (entry.Has(ListEntry::HasAmount)) {
            smallest_ = std::min(smallest_, entry.amount);
            largest_ = std::max(largest_, entry.amount);
        }
    }
    applySearch(false);
    endResetModel();
}

void TransactionListModel::SetSearchText(const QString &text)
{
    const QString wanted = text.trimmed();
    if (wanted == searchText_)
        return;
    // A longer text keeps a subset of what a text inside it kept: typing on
    // searches only the rows already shown.
    const bool among = IsFiltered() && wanted.contains(searchText_);
    beginResetModel();
    searchText_ = wanted;
    applySearch(among);
    endResetModel();
}

void TransactionListModel::applySearch(bool among)
{
    sum_ = 0;
    unpaidSum_ = 0;
    const auto add = [this](const ListEntry &entry) {
        if (!entry.Has(ListEntry::HasAmount))
            return;
        // The total adds each amount as a whole number, as an integer
        // conversion rounds it; the unpaid sum adds it unrounded.
        sum_ += NearestWhole(entry.amount);
        if (layout_.cardTotals && unpaid(entry))
            unpaidSum_ += entry.amount;
    };
    if (!IsFiltered()) {
        shown_ = {};
        for (size_t index = 0; index < entries_.Size(); ++index)
            add(entries_.At(index));
        return;
    }
    const ListSearch search(entries_, layout_, searchText_);
    std::vector<qint32> kept;
    const auto consider = [&](qint32 index) {
        const ListEntry &entry = entries_.At(static_cast<size_t>(index));
        if (search.Matches(entry)) {
            kept.push_back(index);
            add(entry);
        }
    };
    if (among) {
        for (const qint32 index : shown_)
            consider(index);
    } else {
        for (size_t index = 0; index < entries_.Size(); ++index)
            consider(static_cast<qint32>(index));
    }
    shown_ = std::move(kept);
}

int TransactionListModel::TransactionRows() const
{
    if (!filled_)
        return 0;
    return static_cast<int>(IsFiltered() ? shown_.size() : entries_.Size());
}

const ListEntry &TransactionListModel::entryAt(int row) const
{
    const size_t position = static_cast<size_t>(row);
    return entries_.At(IsFiltered() ? static_cast<size_t>(shown_[position]) : position);
}

std::vector<TransactionListModel::Total> TransactionListModel::totals() const
{
    if (!filled_)
        return {};
    // Captions say when the totals are of the rows a search kept.
    const QString prefix = IsFiltered() ? QStringLiteral("篩選後") : QString();
    if (layout_.cardTotals)
        return {{prefix + QStringLiteral("未繳款金額"), unpaidSum_, true},
                {prefix + QStringLiteral("總刷卡金額"), static_cast<double>(sum_), false}};
    return {{prefix + QStringLiteral("總金額"), static_cast<double>(sum_), false}};
}

bool TransactionListModel::paidShown(const ListEntry &entry) const
{
    if (paidColumn_ < 0 || !entry.Has(ListEntry::HasPaid))
        return false;
    if (layout_.cells[static_cast<size_t>(paidColumn_ - 2)] == ListCell::PaidState)
        return true;
    return entry.Has(ListEntry::HasType) && !entry.Has(ListEntry::Cash);
}

QString TransactionListModel::cellText(const ListEntry &entry, int column) const
{
    if (column == 0)
        return DateText(entry);
    if (column == 1)
        return entry.Has(ListEntry::HasAmount) ? FormatAmount(entry.amount) : QString();
    const size_t cell = static_cast<size_t>(column - 2);
    if (cell >= layout_.cells.size())
        return {};
    switch (layout_.cells[cell]) {
    case ListCell::Description:
        return entries_.Description(entry).toString();
    case ListCell::AccountName:
        return entries_.Name(entry.account);
    case ListCell::TypeName:
        return entries_.Name(entry.card);
    case ListCell::Payment:
        if (!entry.Has(ListEntry::HasType))
            return {};
        return entry.Has(ListEntry::Cash) ? QStringLiteral("現金") : entries_.Name(entry.card);
    case ListCell::CardPaidState:
    case ListCell::PaidState:
        if (!paidShown(entry))
            return {};
        return entry.Has(ListEntry::Paid) ? QStringLiteral("已繳") : QStringLiteral("未繳");
    }
    return {};
}

ListRow TransactionListModel::Row(int row) const
{
    ListRow shown;
    const int transactions = TransactionRows();
    if (row >= transactions) {
        const Total total = totals().at(static_cast<size_t>(row - transactions));
        shown.tag = TotalTag;
        shown.cells = {total.caption, FormatAmount(total.amount)};
        shown.redMask = total.red ? 0b10u : 0u;
        shown.bold = true;
        return shown;
    }
    const ListEntry &entry = entryAt(row);
    shown.tag = QString::number(entry.id);
    for (int column = 0; column < 2 + static_cast<int>(layout_.cells.size()); ++column)
        shown.cells << cellText(entry, column);
    if (unpaid(entry))
        shown.redMask = (1u << (paidColumn_ + 1)) - 1;
    return shown;
}

std::vector<std::pair<QString, bool>> TransactionListModel::WidestTexts(int column) const
{
    std::vector<std::pair<QString, bool>> texts;
    for (const Total &total : totals())
        texts.emplace_back(column == 0 ? total.caption : FormatAmount(total.amount), true);
    if (column == 0 && entries_.Size() > 0)
        texts.emplace_back(DateText(entries_.At(entries_.Size() - 1)), false);
    if (column == 1) {
        texts.emplace_back(FormatAmount(smallest_), false);
        texts.emplace_back(FormatAmount(largest_), false);
    }
    return texts;
}

int TransactionListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !filled_)
        return 0;
    return TransactionRows() + (layout_.cardTotals ? 2 : 1);
}

int TransactionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TransactionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (column < static_cast<int>(columns_.size()))
            return QVariant::fromValue(alignmentOf(columns_[static_cast<size_t>(column)].alignment));
        return {};
    }
    const int transactions = TransactionRows();
    if (index.row() >= transactions) {
        const Total total = totals().at(static_cast<size_t>(index.row() - transactions));
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return column == 0 ? total.caption : column == 1 ? FormatAmount(total.amount) : QString();
        case Qt::ForegroundRole:
            return total.red && column == 1 ? QVariant(QColor(255, 0, 0)) : QVariant();
        case Qt::FontRole:
            return bold_;
        case TagRole:
            return TotalTag;
        case ValueRole:
            return column == 1 ? QVariant(total.amount) : QVariant();
        default:
            return {};
        }
    }
    const ListEntry &entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(entry, column);
    case Qt::ForegroundRole:
        return unpaid(entry) && column <= paidColumn_ ? QVariant(QColor(255, 0, 0)) : QVariant();
    case TagRole:
        return QString::number(entry.id);
    case ValueRole:
        if (column == 0 && entry.Has(ListEntry::HasDate))
            return QDate::fromJulianDay(entry.day);
        if (column == 1 && entry.Has(ListEntry::HasAmount))
            return entry.amount;
        return {};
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
