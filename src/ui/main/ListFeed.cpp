/*
 * Reads the rows of one list statement into a ListEntries as the store's cursor steps them. Open
 * builds the feed and opens the cursor with a callback that hands each row to the Reader. It then
 * reads the first rows, and ReadTo and ReadAll pull more later through read. The Reader finds the
 * column positions from the first row and fills each ListEntry's flags. It passes texts as UTF-8
 * views, so no per-row QVariant or QString is made for cells already stored as text. A failure is
 * reported once through the caller's callback, and the feed then stays failed.
 */
#include "ui/main/ListFeed.h"

#include "data/RowCursor.h"
#include "data/modSQL.h"

#include <QDate>
#include <optional>

namespace {

// Positions of the columns a list reads, found once per statement rather
// than by name on every row.
struct FieldPositions {
    // A position below zero counts as a missing column, and RowReader::isNull treats it as null on
    // every row.
    explicit FieldPositions(const StoreRow &row)
        : id(row.ColumnIndex(QStringLiteral("Id"))), date(row.ColumnIndex(QStringLiteral("Date"))),
          amount(row.ColumnIndex(QStringLiteral("Amount"))),
          description(row.ColumnIndex(QStringLiteral("Description"))),
          accountName(row.ColumnIndex(QStringLiteral("AccountName"))),
          typeName(row.ColumnIndex(QStringLiteral("TypeName"))), type(row.ColumnIndex(QStringLiteral("Type"))),
          paid(row.ColumnIndex(QStringLiteral("Paid")))
    {
    }
    int id, date, amount, description, accountName, typeName, type, paid;
};

// One row's cells, read as the store steps them, so that no value of a large
// list passes through a QVariant or a QString of its own.
class RowReader
{
public:
    explicit RowReader(const StoreRow &row) : row_(row) {}

    // The other readers assume the column exists and is not null, so callers test isNull first.
    bool isNull(int column) const { return column < 0 || type(column) == StoreRow::CellType::Null; }
    qint64 integer(int column) const
    {
        // Integer cells are read directly; only cells of another type are converted through a
        // QVariant.
        return type(column) == StoreRow::CellType::Integer ? row_.Integer(column) : row_.Value(column).toLongLong();
    }
    bool day(int column, qint32 &julianDay) const
    {
        // A text cell is parsed by StoredDay first. If that fails, or the cell is not text, the
        // QVariant date is used, and an invalid date answers false so HasDate stays unset.
        if (type(column) == StoreRow::CellType::Text) {
            if (const auto stored = StoredDay(row_.Text(column))) {
                julianDay = static_cast<qint32>(*stored);
                return true;
            }
        }
        const QDate date = row_.Value(column).toDate();
        julianDay = static_cast<qint32>(date.toJulianDay());
        return date.isValid();
    }
    // Type "0" is cash.
    bool isZero(int column) const
    {
        // A type stored as the integer 0 and one stored as the text "0" both count as cash.
        return type(column) == StoreRow::CellType::Integer ? row_.Integer(column) == 0
                                                           : row_.Value(column).toString() == QLatin1String("0");
    }
    // The cell as UTF-8; a number is written as text, a null cell gives none.
    std::optional<QByteArrayView> text(int column, QByteArray &scratch) const
    {
        if (isNull(column))
            return std::nullopt;
        if (type(column) == StoreRow::CellType::Text)
            return row_.Text(column);
        scratch = row_.Value(column).toString().toUtf8();
        return QByteArrayView(scratch);
    }

private:
    StoreRow::CellType type(int column) const { return row_.TypeAt(column); }

    const StoreRow &row_;
};

} // namespace

// The one place that reads a list's rows: everything a list shows, kept
// compact, taken from each row as the store steps it.
class ListFeed::Reader
{
public:
    explicit Reader(ListEntries &entries) : entries_(entries) {}

    // The Reader is built for one feed, which reads one statement, so the positions taken from its
    // first row serve every later row.
    void Add(const StoreRow &row)
    {
        if (!at_)
            at_.emplace(row);
        const FieldPositions &at = *at_;
        const RowReader cells(row);
        ListEntry entry;
        if (!cells.isNull(at.id))
            entry.id = cells.integer(at.id);
        if (!cells.isNull(at.date) && cells.day(at.date, entry.day))
            entry.flags |= ListEntry::HasDate;
        if (!cells.isNull(at.amount)) {
            entry.flags |= ListEntry::HasAmount;
            entry.amount = row.Amount(at.amount);
        }
        if (!cells.isNull(at.type))
            entry.flags |= cells.isZero(at.type) ? ListEntry::HasType | ListEntry::Cash : ListEntry::HasType;
        if (!cells.isNull(at.paid))
            entry.flags |= row.IsTrue(at.paid) ? ListEntry::HasPaid | ListEntry::Paid : ListEntry::HasPaid;
        // The three texts are alive together during Add, which is why each has its own scratch
        // buffer. A null description is stored as an empty one.
        entries_.Add(entry, cells.text(at.description, description_).value_or(QByteArrayView()),
                     cells.text(at.accountName, accountName_), cells.text(at.typeName, typeName_));
    }

private:
    ListEntries &entries_;
    std::optional<FieldPositions> at_;
    QByteArray description_;
    QByteArray accountName_;
    QByteArray typeName_;
};

// reader_ keeps a reference to entries_, which is declared before it and so is built first.
ListFeed::ListFeed(std::function<void()> reportFailure)
    : reader_(std::make_unique<Reader>(entries_)), reportFailure_(std::move(reportFailure))
{
}

ListFeed::~ListFeed() = default;

std::unique_ptr<ListFeed> ListFeed::Open(const QString &statement, size_t rows, std::function<void()> reportFailure)
{
    std::unique_ptr<ListFeed> feed(new ListFeed(std::move(reportFailure)));
    Reader &reader = *feed->reader_;
    // The callback captures the Reader by reference. cursor_ is declared after reader_, so it is
    // destroyed first, and no row can reach a destroyed Reader. Answering true asks for the next
    // row.
    feed->cursor_ = OpenSQLCursor(statement, [&reader](const StoreRow &row) {
        reader.Add(row);
        return true;
    });
    // An open failure is reported here. Later read failures are reported inside read.
    if (!feed->cursor_) {
        feed->reportFailure_();
        return nullptr;
    }
    if (!feed->ReadTo(rows))
        return nullptr;
    return feed;
}

bool ListFeed::Complete() const
{
    // A failed feed counts as complete, so callers stop asking it for more rows.
    return failed_ || cursor_->AtEnd();
}

bool ListFeed::ReadTo(size_t rows)
{
    // Rows already held are not read again. With 300 held, asking for 256 answers true at once,
    // and asking for 512 reads 212 more.
    return rows <= entries_.Size() || read(static_cast<qint64>(rows - entries_.Size()));
}

bool ListFeed::ReadAll()
{
    // ReadAll passes -1 to read, where ReadTo passes a positive count.
    return read(-1);
}

bool ListFeed::read(qint64 count)
{
    // Once failed, the feed neither reads nor reports again, so the failure is shown only once.
    if (failed_)
        return false;
    if (ReadSQLCursor(*cursor_, count))
        return true;
    failed_ = true;
    reportFailure_();
    return false;
}
