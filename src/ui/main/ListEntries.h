#pragma once
// The transactions of one list, kept compact: per transaction its Id, day,
// amount and flags, with the description in one shared pool and the account
// and card names as indexes into one name table. Texts are made only when a
// cell is painted, read or searched, so a book of a million transactions is
// listed without a string per cell.

#include <QByteArrayView>
#include <QStringDecoder>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What a cell after the date (column 0) and the amount (column 1) shows.
enum class ListCell {
    Description,
    AccountName,
    TypeName,
    Payment,        // "現金" for cash, else the card's name
    CardPaidState,  // paid state, only for an expense charged to a card
    PaidState,      // paid state whenever Paid is known
};

// The cells one kind of list shows after date and amount, and its totals.
struct ListLayout {
    std::vector<ListCell> cells;
    bool cardTotals = false;   // "未繳款金額" before "總刷卡金額" instead of "總金額"
};

struct ListEntry {
    enum Flag : quint8 {
        HasDate = 1,
        HasAmount = 2,
        HasType = 4,     // Type is known ...
        Cash = 8,        // ... and is "0"
        HasPaid = 16,
        Paid = 32,
    };
    static constexpr qint32 NoName = -1;

    qint64 id = 0;
    double amount = 0;
    qint32 day = 0;                 // Julian day, when HasDate
    quint32 descriptionStart = 0;   // in the description pool
    quint32 descriptionLength = 0;
    qint32 account = NoName;        // AccountName, in the name table
    qint32 card = NoName;           // TypeName, in the name table
    quint8 flags = 0;

    bool Has(Flag flag) const { return (flags & flag) != 0; }
};

// Longest text a date cell holds: a sign, a five-digit year, "/mm/dd".
constexpr int DateTextCapacity = 16;

class ListEntries
{
public:
    // Moved, never copied: the name look-up points into the entries' own
    // storage.
    ListEntries() = default;
    ListEntries(ListEntries &&) = default;
    ListEntries &operator=(ListEntries &&) = default;
    ListEntries(const ListEntries &) = delete;
    ListEntries &operator=(const ListEntries &) = delete;

    void Reserve(size_t rows) { entries_.reserve(rows); }
    // Stores ENTRY with its DESCRIPTION and the two names (none when absent),
    // each given as UTF-8.
    void Add(ListEntry entry, QByteArrayView description, std::optional<QByteArrayView> accountName,
             std::optional<QByteArrayView> typeName);

    size_t Size() const { return entries_.size(); }
    const ListEntry &At(size_t index) const { return entries_[index]; }
    QStringView Description(const ListEntry &entry) const;
    const QStringList &Names() const { return names_; }
    QString Name(qint32 index) const { return index == ListEntry::NoName ? QString() : names_.at(index); }

private:
    qint32 nameIndex(std::optional<QByteArrayView> name);

    std::vector<ListEntry> entries_;
    QString descriptions_;
    QStringList names_;
    std::deque<std::string> nameBytes_;   // each name's UTF-8, at a fixed place
    std::unordered_map<std::string_view, qint32> nameIndexes_;
    QStringDecoder decoder_{QStringConverter::Utf8};
};

// Writes the day as the lists show it, "yyyy/mm/dd", into OUT (at least
// DateTextCapacity long); answers the length. No allocation: a search runs it
// for every row on every keystroke.
int DateChars(qint32 julianDay, char16_t *out);
QString DateText(const ListEntry &entry);
// The amount as a whole number without separators, "-1234567", into OUT (at
// least WholeAmountCapacity long); answers the length.
constexpr int WholeAmountCapacity = 24;
int WholeAmountChars(double amount, char16_t *out);
