/*
 * Adds up a transaction list inside SQLite as an aggregate whose result is the raw bytes of a
 * ListTotals. step feeds each row to ListTotals::Add in the context SQLite keeps per query, finish
 * returns it as a blob, and ListTotalsFromCell copies it back. ListTotalsStatement rewrites a list
 * SELECT into one call of that aggregate.
 */
#include "data/ListTotals.h"

#include "data/NumberFormat.h"
#include "data/StoreCells.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlcipher/sqlite3.h>

// smallest and largest start at 0, so they bound every amount and zero, and a row without an
// amount is only counted. Example: an unpaid 2.5 adds 2 to wholeSum (half to even) and 250 cents.
void ListTotals::Add(std::optional<double> amount, bool unpaid)
{
    ++rows;
    if (!amount)
        return;
    wholeSum += NearestWhole(*amount);
    if (unpaid)
        unpaidCents += std::llround(*amount * 100.0);
    smallest = std::min(smallest, *amount);
    largest = std::max(largest, *amount);
}

namespace {

void step(sqlite3_context *context, int, sqlite3_value **arguments)
{
    auto *totals = static_cast<ListTotals *>(sqlite3_aggregate_context(context, sizeof(ListTotals)));
    if (!totals) {
        sqlite3_result_error_nomem(context);
        return;
    }
    // A fresh context is zeroed memory, which is an empty ListTotals.
    const StoreCell amount = CellOfValue(arguments[0]);
    const StoreCell paid = CellOfValue(arguments[1]);
    // A NULL flag, as passed when no unpaid sum is wanted, never counts as unpaid.
    const bool unpaid = paid.type != SQLITE_NULL && !CellIsTrue(paid);
    totals->Add(amount.type == SQLITE_NULL ? std::nullopt : std::optional(CellAmount(amount)), unpaid);
}

void finish(sqlite3_context *context)
{
    // Size 0 allocates nothing and gives null when step never ran, as for no rows, so an empty
    // ListTotals is returned then.
    const auto *totals = static_cast<ListTotals *>(sqlite3_aggregate_context(context, 0));
    const ListTotals none;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which the local none needs.
    sqlite3_result_blob(context, totals ? totals : &none, sizeof(ListTotals), SQLITE_TRANSIENT);
}

} // namespace

bool RegisterListTotals(sqlite3 *db)
{
    // The struct crosses SQLite as raw bytes and is rebuilt with memcpy.
    static_assert(std::is_trivially_copyable_v<ListTotals>);
    return sqlite3_create_function_v2(db, ListTotalsFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      nullptr, step, finish, nullptr)
        == SQLITE_OK;
}

std::optional<ListTotals> ListTotalsFromCell(const void *bytes, int size)
{
    if (!bytes || size != static_cast<int>(sizeof(ListTotals)))
        return std::nullopt;
    ListTotals totals;
    std::memcpy(&totals, bytes, sizeof totals);
    return totals;
}

std::optional<QString> ListTotalsStatement(const QString &list, bool withUnpaid)
{
    // The extra select columns may hold no "?", so the kept WHERE part holds every parameter in
    // its order; \1 makes the joins and ORDER BY name the same table.
    static const QRegularExpression shape(
        QStringLiteral(R"(^SELECT (Expense|Revenue)\.\*(?:,[^?]*?)? FROM \1 )"
                       R"(((?:LEFT (?:OUTER )?JOIN Account(?: AS \w+)? ON \1\.\w+ = \w+\.ID )*))"
                       R"((WHERE .*? )?ORDER BY \1\.Date, \1\.ID\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression joinedName(QStringLiteral(R"(\b(Account|Named|Typed)\b)"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(list);
    if (!match.hasMatch())
        return std::nullopt;
    const QString table = match.captured(1);
    const QString condition = match.captured(3);
    // A condition on a joined name would count other rows without the join.
    if (condition.contains(joinedName))
        return std::nullopt;
    // Only an Expense list passes its Paid flag; any other table passes NULL and adds up no unpaid
    // sum.
    const QString paid = withUnpaid && table.compare(QLatin1String("Expense"), Qt::CaseInsensitive) == 0
        ? table + QStringLiteral(".Paid")
        : QStringLiteral("NULL");
    // Example: "... FROM Expense LEFT JOIN Account ON Expense.AccountID = Account.ID WHERE
    // Expense.Date >= ? ORDER BY Expense.Date, Expense.ID" becomes "SELECT
    // lumbrix_list_totals(Expense.Amount, Expense.Paid) FROM Expense WHERE Expense.Date >= ? ".
    return QStringLiteral("SELECT %1(%2.Amount, %3) FROM %2 %4")
        .arg(QLatin1String(ListTotalsFunction), table, paid, condition);
}
