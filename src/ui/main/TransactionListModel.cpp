/*
 * Builds the table from a feed of compact entries. SetRows takes the layout, the feed and
 * optionally the store's totals; when the feed is not complete, a zero-interval timer reads it on
 * in short bursts, and rows shown early are read on demand. A search keeps a vector of entry
 * indices with its own sums, and rowCount adds one or two total rows after the transactions.
 * Columns are added with AddColumn; Clear drops rows and columns but keeps the tag, kind and
 * search text, so a search stays in force across lists.
 */
#include "ui/main/TransactionListModel.h"

#include "data/NumberFormat.h"
#include "ui/main/ListFeed.h"
#include "ui/main/ListSearch.h"

#include <QColor>
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>

namespace {

// Maps a column's alignment code to Qt flags: 1 right, 2 centre, any other code, 0 included, left;
// all are vertically centred.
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

// Returned by entries() while no feed is set, so callers always get a reference to an empty list.
const ListEntries NoEntries;
// What a row the store has not given yet shows: nothing.
const ListEntry NoEntry;

// Idle reading goes in parts short enough for the window to answer between
// two of them.
constexpr qint64 IdleRows = 4096;
// readWhileIdle starts parts of IdleRows until this many milliseconds have passed; a part begun
// just before the limit still runs to its end.
constexpr qint64 IdleMilliseconds = 15;
// A row shown before it was read brings this many more along: scrolling
// reads in parts, not a row at a time.
constexpr size_t ReadAhead = 512;

// An entry without the amount flag passes no value to the totals, not zero.
std::optional<double> amountOf(const ListEntry &entry)
{
    return entry.Has(ListEntry::HasAmount) ? std::optional(entry.amount) : std::nullopt;
}

} // namespace

// A zero-interval single-shot timer fires once the event loop is free; readWhileIdle rearms it
// after each burst, so reading goes on between user events.
TransactionListModel::TransactionListModel(QObject *parent) : QAbstractTableModel(parent)
{
    bold_.setBold(true);
    idleRead_.setSingleShot(true);
    idleRead_.setInterval(0);
    connect(&idleRead_, &QTimer::timeout, this, &TransactionListModel::readWhileIdle);
}

TransactionListModel::~TransactionListModel() = default;

// The timer stops before the reset so no tick reads from the feed about to be dropped.
void TransactionListModel::Clear()
{
    idleRead_.stop();
    beginResetModel();
    filled_ = false;
    feed_.reset();
    layout_ = {};
    shown_ = {};
    all_ = {};
    shownTotals_ = {};
    columns_.clear();
    endResetModel();
}

// Columns arrive one at a time with insert notifications, so the view reapplies widths as each one
// arrives.
void TransactionListModel::AddColumn(const ListColumn &column)
{
    const int position = static_cast<int>(columns_.size());
    beginInsertColumns({}, position, position);
    columns_.push_back(column);
    endInsertColumns();
}

void TransactionListModel::SetRows(ListLayout layout, std::unique_ptr<ListFeed> feed,
                                   std::optional<ListTotals> totals)
{
    idleRead_.stop();
    beginResetModel();
    filled_ = true;
    layout_ = std::move(layout);
    feed_ = std::move(feed);
    // paidColumn_ is the model column of the first paid-state cell; layout cells start at model
    // column 2, after date and amount, so a paid cell at cells[3] gives column 5, and none gives
    // -1.
    const auto paid = std::find_if(layout_.cells.cbegin(), layout_.cells.cend(), [](ListCell cell) {
        return cell == ListCell::CardPaidState || cell == ListCell::PaidState;
    });
    paidColumn_ = paid == layout_.cells.cend() ? -1 : 2 + static_cast<int>(paid - layout_.cells.cbegin());
    // A search goes through every row.
    if (!totals || IsFiltered())
        feed_->ReadAll();
    // Once everything is read, totals are counted from the rows; otherwise the store's totals are
    // used until settleRead compares them.
    all_ = feed_->Complete() ? totalsOf(entries()) : *totals;
    applySearch(false);
    endResetModel();
    // Idle reading starts only after endResetModel, so the view has the new rows before any more
    // are read.
    if (!feed_->Complete())
        idleRead_.start();
}

bool TransactionListModel::IsComplete() const
{
    return !feed_ || feed_->Complete();
}

// Each pass asks the feed to read IdleRows past what it holds: with 8192 read it asks up to 12288.
// A false return from ReadTo ends the burst, and the timer is rearmed unless the feed is complete.
void TransactionListModel::readWhileIdle()
{
    if (!feed_)
        return;
    QElapsedTimer spent;
    spent.start();
    while (!feed_->Complete() && spent.elapsed() < IdleMilliseconds) {
        if (!feed_->ReadTo(entries().Size() + IdleRows))
            break;
    }
    if (feed_->Complete())
        settleRead();
    else
        idleRead_.start();
}

// Only totals that differ from all_ cost a model reset, which also reruns the search over every
// row.
void TransactionListModel::settleRead()
{
    const ListTotals read = totalsOf(entries());
    if (read == all_)
        return;
    beginResetModel();
    all_ = read;
    applySearch(false);
    endResetModel();
}

// The unpaid flag passed to Add is true only on card-total lists for an entry shown as unpaid.
ListTotals TransactionListModel::totalsOf(const ListEntries &entries) const
{
    ListTotals totals;
    for (size_t index = 0; index < entries.Size(); ++index) {
        const ListEntry &entry = entries.At(index);
        totals.Add(amountOf(entry), layout_.cardTotals && unpaid(entry));
    }
    return totals;
}

void TransactionListModel::SetSearchText(const QString &text)
{
    const QString wanted = text.trimmed();
    // A text equal after trimming does nothing, so a typed trailing space causes no reset.
    if (wanted == searchText_)
        return;
    // A longer text keeps a subset of what a text inside it kept: typing on
    // searches only the rows already shown.
    const bool among = IsFiltered() && wanted.contains(searchText_);
    beginResetModel();
    // among was judged against the old text above, so it must be taken before this assignment;
    // from an empty text it is false, and the first letter searches every row.
    searchText_ = wanted;
    // A filter needs every row, so an incomplete feed is read to its end now, idle reading stops
    // and all_ is recounted from the rows read.
    if (IsFiltered() && !IsComplete()) {
        idleRead_.stop();
        feed_->ReadAll();
        all_ = totalsOf(entries());
    }
    applySearch(among);
    endResetModel();
}

// Unfiltered, shown_ empties and the shown totals equal all_. Filtered, each candidate is tested
// once and kept in order while its amount is summed; with among the candidates are the old shown_,
// which the loop reads and so is replaced only at the end.
void TransactionListModel::applySearch(bool among)
{
    if (!IsFiltered()) {
        shown_ = {};
        shownTotals_ = all_;
        return;
    }
    shownTotals_ = {};
    const ListEntries &rows = entries();
    const ListSearch search(rows, layout_, searchText_);
    std::vector<qint32> kept;
    const auto consider = [&](qint32 index) {
        const ListEntry &entry = rows.At(static_cast<size_t>(index));
        if (search.Matches(entry)) {
            kept.push_back(index);
            shownTotals_.Add(amountOf(entry), layout_.cardTotals && unpaid(entry));
        }
    };
    if (among) {
        for (const qint32 index : shown_)
            consider(index);
    } else {
        for (size_t index = 0; index < rows.Size(); ++index)
            consider(static_cast<qint32>(index));
    }
    shown_ = std::move(kept);
}

// Unfiltered, the count is all_.rows, which can exceed the entries read so far; entryAt reads the
// missing rows when they are shown.
int TransactionListModel::TransactionRows() const
{
    if (!filled_)
        return 0;
    return static_cast<int>(IsFiltered() ? shown_.size() : static_cast<size_t>(all_.rows));
}

const ListEntries &TransactionListModel::entries() const
{
    return feed_ ? feed_->Entries() : NoEntries;
}

// Filtered rows map through shown_ to entries already read. Unfiltered, a row past those read
// makes the feed read through it plus ReadAhead: row 1000 with 600 read reads to 1513. A row still
// unread afterwards shows NoEntry.
const ListEntry &TransactionListModel::entryAt(int row) const
{
    const size_t position = static_cast<size_t>(row);
    if (IsFiltered())
        return entries().At(static_cast<size_t>(shown_[position]));
    if (position >= entries().Size() && feed_)
        feed_->ReadTo(position + 1 + ReadAhead);
    return position < entries().Size() ? entries().At(position) : NoEntry;
}

// One total row, or two on card-total lists: the unpaid sum, drawn red, then the whole sum. This
// order is the order of the rows after the transactions, and rowCount counts 2 or 1 to match.
std::vector<TransactionListModel::Total> TransactionListModel::totals() const
{
    if (!filled_)
        return {};
    // Captions say when the totals are of the rows a search kept.
    const QString prefix = IsFiltered() ? QStringLiteral("篩選後") : QString();
    const double sum = static_cast<double>(shownTotals_.wholeSum);
    if (layout_.cardTotals)
        return {{prefix + QStringLiteral("未繳款金額"), shownTotals_.UnpaidSum(), true},
                {prefix + QStringLiteral("總刷卡金額"), sum, false}};
    return {{prefix + QStringLiteral("總金額"), sum, false}};
}

// PaidState shows the state for any entry that carries one; CardPaidState only for entries with a
// type that are not cash.
bool TransactionListModel::paidShown(const ListEntry &entry) const
{
    if (paidColumn_ < 0 || !entry.Has(ListEntry::HasPaid))
        return false;
    if (layout_.cells[static_cast<size_t>(paidColumn_ - 2)] == ListCell::PaidState)
        return true;
    return entry.Has(ListEntry::HasType) && !entry.Has(ListEntry::Cash);
}

// Column 0 is the date, 1 the amount, and column n from 2 on reads layout_.cells[n-2]; a column
// past the layout stays empty.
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
        return entries().Description(entry).toString();
    case ListCell::AccountName:
        return entries().Name(entry.account);
    case ListCell::TypeName:
        return entries().Name(entry.card);
    case ListCell::Payment:
        if (!entry.Has(ListEntry::HasType))
            return {};
        return entry.Has(ListEntry::Cash) ? QStringLiteral("現金") : entries().Name(entry.card);
    case ListCell::CardPaidState:
    case ListCell::PaidState:
        if (!paidShown(entry))
            return {};
        return entry.Has(ListEntry::Paid) ? QStringLiteral("已繳") : QStringLiteral("未繳");
    }
    return {};
}

// Rows past the transactions are total rows: with 40 transactions, row 41 is the second total. An
// unpaid entry sets the low paidColumn_+1 bits of redMask: paid column 4 gives 0b11111, cells 0 to
// 4 red, as data() colours them.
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

// Total texts are bold. Column 0 gets the captions, any other column the formatted total amounts;
// column 1 also gets the smallest and largest amounts of all rows, not only of the rows shown.
std::vector<std::pair<QString, bool>> TransactionListModel::WidestTexts(int column) const
{
    std::vector<std::pair<QString, bool>> texts;
    for (const Total &total : totals())
        texts.emplace_back(column == 0 ? total.caption : FormatAmount(total.amount), true);
    // Every day is written as wide as another: the last one read stands for
    // them all.
    if (column == 0 && entries().Size() > 0)
        texts.emplace_back(DateText(entries().At(entries().Size() - 1)), false);
    if (column == 1) {
        texts.emplace_back(FormatAmount(all_.smallest), false);
        texts.emplace_back(FormatAmount(all_.largest), false);
    }
    return texts;
}

// Before SetRows there are no rows at all, not even totals.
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

// Rows at or past rowCount answer nothing; alignment comes from the column for every row, totals
// included, before rows split into total and transaction rows.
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
            // Only the amount cell of a red total is red, as redMask 0b10 in Row says.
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
        // Cells from the date up to the paid column turn red for an unpaid entry; unpaid needs a
        // paid column, so -1 never colours anything.
        return unpaid(entry) && column <= paidColumn_ ? QVariant(QColor(255, 0, 0)) : QVariant();
    case TagRole:
        return QString::number(entry.id);
    case ValueRole:
        // The day is held as a Julian day number.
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
