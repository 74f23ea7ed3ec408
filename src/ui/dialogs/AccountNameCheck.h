#pragma once
// The checks a new account name passes before the account dialog or the
// tree's rename stores it: one line, and no other account of its catalog
// called the same. The person is told why a name is refused.

#include <QString>

// The three catalogs an account belongs to: the key the book stores and the
// word the person reads, in the order the account dialog lists them.
struct AccountCatalog {
    const char16_t *text;
    const char *key;
};
inline constexpr AccountCatalog AccountCatalogs[] = {
    {u"收入", "Revenue"},
    {u"支出", "Expense"},
    {u"信用卡", "Creditcard"},
};

enum class NameCheck {
    Accepted,
    Refused,   // the person was told why
    Unread,    // the book could not be read; reported from PROCEDURE
};

// Checks NAME (blanks around it already taken off) for an account of CATALOG
// other than the one numbered EXCEPTID (0 for a new account).
NameCheck CheckAccountName(const QString &catalog, const QString &name, qlonglong exceptID,
                           const QString &procedure, const QString &module);
