#pragma once
// What the total rows under a transaction list add up, added the one way
// both the list and the store's own aggregate add them: a list of a million
// rows shows its totals before it has read its rows.

#include <QString>
#include <optional>

struct sqlite3;

struct ListTotals {
    qint64 rows = 0;
    // Each amount as a whole number, as an integer conversion rounds it.
    qint64 wholeSum = 0;
    // The unpaid amounts, unrounded: a fixed-point sum, exact in any order.
    qint64 unpaidCents = 0;
    // Of every amount and zero: what the amount column must fit.
    double smallest = 0;
    double largest = 0;

    // Counts a row; AMOUNT is absent when the row has none.
    void Add(std::optional<double> amount, bool unpaid);
    double UnpaidSum() const { return static_cast<double>(unpaidCents) / 100.0; }
    bool operator==(const ListTotals &) const = default;
};

// The name under which the store knows the aggregate: it takes a row's
// amount and its paid flag (NULL when the list adds up no unpaid sum).
inline constexpr const char *ListTotalsFunction = "lumbrix_list_totals";

// Teaches the connection the aggregate; false when SQLite refused it.
bool RegisterListTotals(sqlite3 *db);

// The aggregate's result, as the cell the store gave back.
std::optional<ListTotals> ListTotalsFromCell(const void *bytes, int size);

// The SELECT that totals, in the store, the rows of LIST: a list statement
// as the translator gives it (its table's rows, each joined to account names
// by the account's key, in day order). The names and the order do not change
// which rows there are, so the totals read the table alone, through its
// indexes; the "?" parameters stay the same. WITHUNPAID adds up the unpaid
// rows too. None for any other statement.
std::optional<QString> ListTotalsStatement(const QString &list, bool withUnpaid);
