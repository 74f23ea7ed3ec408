/*
 * Decides whether one row matches a search text. The constructor does all the per-query work once:
 * it picks case sensitivity, makes the date and amount forms of the text, notes which name cells
 * the layout shows, and records for each name in the table whether it contains the text. Matches
 * then tests a row with vector look-ups for names and a single substring search on its
 * description. It formats the date or amount only when the text could be part of one.
 */
#include "ui/main/ListSearch.h"

#include <algorithm>

namespace {

bool onlyOf(const QString &text, QStringView allowed)
{
    // An empty text passes vacuously, which the constructor's non-empty rule keeps from mattering.
    return std::all_of(text.cbegin(), text.cend(), [allowed](QChar c) { return allowed.contains(c); });
}

bool shows(const ListLayout &layout, ListCell cell)
{
    return std::find(layout.cells.cbegin(), layout.cells.cend(), cell) != layout.cells.cend();
}

} // namespace

ListSearch::ListSearch(const ListEntries &entries, const ListLayout &layout, const QString &text)
    : entries_(entries), text_(text)
{
    // Case-blind search is several times slower; only letters with a case
    // need it, and a Chinese or numeric query has none.
    if (text_.toLower() != text_.toUpper())
        sensitivity_ = Qt::CaseInsensitive;
    // "2005-01" becomes "2005/01", matching how DateChars writes the day.
    if (onlyOf(text_, u"0123456789/-.")) {
        dateText_ = text_;
        dateText_.replace(QLatin1Char('-'), QLatin1Char('/')).replace(QLatin1Char('.'), QLatin1Char('/'));
    }
    // "1,234" becomes "1234", the form WholeAmountChars writes. The "-" sign is kept, so "-50"
    // finds negative amounts.
    if (onlyOf(text_, u"0123456789,-"))
        digits_ = QString(text_).remove(QLatin1Char(','));

    accountShown_ = shows(layout, ListCell::AccountName);
    typeNameShown_ = shows(layout, ListCell::TypeName);
    paymentShown_ = shows(layout, ListCell::Payment);
    // A cash payment cell shows "現金", so this one answer serves every cash row.
    cashMatches_ = QStringLiteral("現金").contains(text_, sensitivity_);
    const QStringList &names = entries.Names();
    nameMatches_.reserve(static_cast<size_t>(names.size()));
    // Each distinct name is searched once here. The rows then test only its index.
    for (const QString &name : names)
        nameMatches_.push_back(name.contains(text_, sensitivity_));
}

bool ListSearch::Matches(const ListEntry &entry) const
{
    const auto nameMatches = [this](qint32 index) {
        return index != ListEntry::NoName && nameMatches_[static_cast<size_t>(index)];
    };
    if (accountShown_ && nameMatches(entry.account))
        return true;
    if (typeNameShown_ && nameMatches(entry.card))
        return true;
    // The payment cell shows "現金" for cash and the card's name otherwise, so a cash row never
    // matches through its card name.
    if (paymentShown_ && entry.Has(ListEntry::HasType)
        && (entry.Has(ListEntry::Cash) ? cashMatches_ : nameMatches(entry.card)))
        return true;
    // The description is searched in every layout.
    if (entries_.Description(entry).contains(text_, sensitivity_))
        return true;
    // The date is formatted into a stack buffer only when the text could be part of one.
    if (!dateText_.isEmpty() && entry.Has(ListEntry::HasDate)) {
        char16_t date[DateTextCapacity];
        const QStringView shown(date, DateChars(entry.day, date));
        if (shown.contains(dateText_))
            return true;
    }
    if (!digits_.isEmpty() && entry.Has(ListEntry::HasAmount)) {
        char16_t amount[WholeAmountCapacity];
        const QStringView shown(amount, WholeAmountChars(entry.amount, amount));
        if (shown.contains(digits_))
            return true;
    }
    return false;
}
