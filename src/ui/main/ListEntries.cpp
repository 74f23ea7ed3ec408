/*
 * Stores the rows of a list compactly and writes dates and whole amounts into caller buffers
 * without allocating. Add decodes each UTF-8 description into one shared QString pool and records
 * only its start and length. It also turns the account and card names into indexes of a table that
 * holds each distinct name once. Description and Name read them back. DateChars and
 * WholeAmountChars share writeDigits; DateText wraps DateChars for a single cell.
 */
#include "ui/main/ListEntries.h"

#include <QDate>
#include <cmath>

void ListEntries::Add(ListEntry entry, QByteArrayView description, std::optional<QByteArrayView> accountName,
                      std::optional<QByteArrayView> typeName)
{
    // Decoded straight into the pool: no string of its own per row.
    const qsizetype start = descriptions_.size();
    // UTF-8 never decodes to more UTF-16 units than it has bytes, so this much room is enough. The
    // pool is then cut back to what was written: "現金" takes 6 bytes but only 2 units.
    descriptions_.resize(start + description.size());
    QChar *end = decoder_.appendToBuffer(descriptions_.data() + start, description);
    descriptions_.truncate(end - descriptions_.constData());
    entry.descriptionStart = static_cast<quint32>(start);
    entry.descriptionLength = static_cast<quint32>(descriptions_.size() - start);
    // A name absent from the row becomes NoName, which Name answers with an empty string.
    entry.account = nameIndex(accountName);
    entry.card = nameIndex(typeName);
    entries_.push_back(entry);
}

QStringView ListEntries::Description(const ListEntry &entry) const
{
    return QStringView(descriptions_).mid(entry.descriptionStart, entry.descriptionLength);
}

qint32 ListEntries::nameIndex(std::optional<QByteArrayView> name)
{
    if (!name)
        return ListEntry::NoName;
    // Looked up by the row's own bytes; a copy is kept only of a new name.
    const std::string_view bytes(name->data(), static_cast<size_t>(name->size()));
    // The key is looked up as a view of the row's bytes, so a name already in the table costs no
    // allocation.
    const auto found = nameIndexes_.find(bytes);
    if (found != nameIndexes_.end())
        return found->second;
    const auto index = static_cast<qint32>(names_.size());
    names_.append(QString::fromUtf8(*name));
    // The map's key views the deque's copy, not the row's bytes. A deque does not move its earlier
    // strings when it grows, so each key stays valid.
    nameIndexes_.emplace(nameBytes_.emplace_back(bytes), index);
    return index;
}

namespace {

// Digits are gathered lowest first and then written in reverse, after zeros that pad to WIDTH. For
// example, 7 with width 2 gives "07", and 2005 with width 4 gives "2005". Twenty-four slots hold
// the twenty digits of the largest unsigned long long.
char16_t *writeDigits(char16_t *out, unsigned long long value, int width)
{
    char16_t digits[24];
    int count = 0;
    do {
        digits[count++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int pad = count; pad < width; ++pad)
        *out++ = u'0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

} // namespace

int DateChars(qint32 julianDay, char16_t *out)
{
    int year = 0;
    int month = 0;
    int day = 0;
    QDate::fromJulianDay(julianDay).getDate(&year, &month, &day);
    char16_t *at = out;
    // The sign is written first and the year made positive, so writeDigits only ever sees a
    // magnitude.
    if (year < 0) {
        *at++ = u'-';
        year = -year;
    }
    at = writeDigits(at, static_cast<unsigned>(year), 4);
    *at++ = u'/';
    at = writeDigits(at, static_cast<unsigned>(month), 2);
    *at++ = u'/';
    at = writeDigits(at, static_cast<unsigned>(day), 2);
    return static_cast<int>(at - out);
}

int WholeAmountChars(double amount, char16_t *out)
{
    // Rounded as the amount cell rounds it.
    const long long whole = std::llround(amount);
    char16_t *at = out;
    if (whole < 0)
        *at++ = u'-';
    // The magnitude is taken in unsigned arithmetic, so the most negative long long does not
    // overflow when negated.
    const unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                                   : static_cast<unsigned long long>(whole);
    at = writeDigits(at, magnitude, 1);
    return static_cast<int>(at - out);
}

QString DateText(const ListEntry &entry)
{
    // A row without a date shows an empty cell.
    if (!entry.Has(ListEntry::HasDate))
        return {};
    char16_t text[DateTextCapacity];
    return QString(reinterpret_cast<const QChar *>(text), DateChars(entry.day, text));
}
