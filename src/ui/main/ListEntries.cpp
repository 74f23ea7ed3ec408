#include "ui/main/ListEntries.h"

#include <QDate>
#include <cmath>

void ListEntries::Add(ListEntry entry, QStringView description, const QString *accountName,
                      const QString *typeName)
{
    entry.descriptionStart = static_cast<quint32>(descriptions_.size());
    entry.descriptionLength = static_cast<quint32>(description.size());
    descriptions_.append(description);
    entry.account = nameIndex(accountName);
    entry.card = nameIndex(typeName);
    entries_.push_back(entry);
}

QStringView ListEntries::Description(const ListEntry &entry) const
{
    return QStringView(descriptions_).mid(entry.descriptionStart, entry.descriptionLength);
}

namespace {

std::u16string_view charactersOf(const QString &text)
{
    const QStringView view(text);
    return {view.utf16(), static_cast<size_t>(view.size())};
}

} // namespace

qint32 ListEntries::nameIndex(const QString *name)
{
    if (!name)
        return ListEntry::NoName;
    const auto found = nameIndexes_.find(charactersOf(*name));
    if (found != nameIndexes_.end())
        return found->second;
    const auto index = static_cast<qint32>(names_.size());
    names_.append(*name);
    nameIndexes_.emplace(charactersOf(names_.constLast()), index);
    return index;
}

namespace {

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
    const unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                                   : static_cast<unsigned long long>(whole);
    at = writeDigits(at, magnitude, 1);
    return static_cast<int>(at - out);
}

QString DateText(const ListEntry &entry)
{
    if (!entry.Has(ListEntry::HasDate))
        return {};
    char16_t text[DateTextCapacity];
    return QString(reinterpret_cast<const QChar *>(text), DateChars(entry.day, text));
}
