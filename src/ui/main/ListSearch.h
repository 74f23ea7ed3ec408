#pragma once
// Which rows of a list a search text keeps: those whose date, amount,
// description, or the account or card name the list shows, contains the text.
// Letters compare without regard to case; an amount also matches without its
// thousands separators ("1234" finds "1,234"), a date also with "-" or "."
// between its parts ("2005-01" finds "2005/01/10").

#include "ui/main/ListEntries.h"

#include <QString>
#include <vector>

class ListSearch
{
public:
    // TEXT must not be empty.
    ListSearch(const ListEntries &entries, const ListLayout &layout, const QString &text);

    bool Matches(const ListEntry &entry) const;

private:
    const ListEntries &entries_;
    QString text_;
    Qt::CaseSensitivity sensitivity_ = Qt::CaseSensitive;
    QString dateText_;     // empty when the text cannot be part of a date
    QString digits_;       // empty when the text cannot be part of an amount
    bool accountShown_ = false;
    bool typeNameShown_ = false;
    bool paymentShown_ = false;
    bool cashMatches_ = false;
    std::vector<bool> nameMatches_;   // by index in the name table
};
