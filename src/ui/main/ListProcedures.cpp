/*
 * Fills the transaction list for one clicked tree node. InitColumnHeader sets the list's tag and
 * kind and adds one column per ColumnHeader record. Then one of six list functions runs fill with
 * its table entry, which holds a procedure name and failure text for the error, a statement
 * builder, and the layout. fill first runs the totals query and then opens a ListFeed that reads
 * only a first screen of rows. The model receives the layout, the feed and the totals, and reads
 * the remaining rows later. Any failure shows an error and ends the program.
 */
#include "ui/main/ListProcedures.h"

#include "core/ShowError.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "ui/main/AccountName.h"
#include "core/EndProgram.h"
#include "ui/main/ListFeed.h"
#include "ui/main/TransactionListModel.h"

#include <optional>

namespace {

// Passed to ShowError as the module where the failure happened.
const QString Module = QStringLiteral("frmMain");

// The name and message are used only in the error report, and the statement builder receives the
// node's key and parent key.
struct ListProcedure {
    const char *procedure;
    const char *failure;
    QString (*statement)(const QString &key, const QString &parentKey);
    ListLayout layout;
};

// The statement ignores both keys and lists every revenue row, showing the account beside the
// description.
const ListProcedure RevenueAll{
    "ListRevenueAll()", "取得所有收入交易資料失敗！",
    [](const QString &, const QString &) { return SqlRevenueListAll(); },
    {{ListCell::Description, ListCell::AccountName}, false}};

const ListProcedure RevenueAccount{
    "ListRevenueAccount()", "取得收入交易資料失敗！",
    [](const QString &key, const QString &parent) { return SqlRevenueListByAccount(AccountIdOf(key, parent)); },
    {{ListCell::Description}, false}};

// Both expense lists and both credit card lists use the same statement builders. The key decides
// which rows come back, and the layout decides what is shown and totalled.
const ListProcedure ExpenseAll{
    "ListExpenseAll()", "取得所有支出交易資料失敗！",
    [](const QString &key, const QString &) { return SqlExpenseListAll(key); },
    {{ListCell::Description, ListCell::AccountName, ListCell::Payment, ListCell::CardPaidState}, false}};

const ListProcedure ExpenseAccount{
    "ListExpenseAccount()", "取得支出交易資料失敗！",
    [](const QString &key, const QString &parent) { return SqlExpenseListByAccount(parent, AccountIdOf(key, parent)); },
    {{ListCell::Description, ListCell::Payment, ListCell::CardPaidState}, false}};

// Credit card lists show the card name and the paid state whenever it is known, with card totals.
// Expense lists show payment and a paid state only for card charges.
const ListProcedure CreditcardAll{
    "ListCreditcardAll()", "取得所有信用卡交易資料失敗！",
    [](const QString &key, const QString &) { return SqlExpenseListAll(key); },
    {{ListCell::Description, ListCell::TypeName, ListCell::AccountName, ListCell::PaidState}, true}};

const ListProcedure CreditcardAccount{
    "ListCreditcardAccount()", "取得信用卡交易資料失敗！",
    [](const QString &key, const QString &parent) {
        // The parent key is not used; the parent passed to the statement is always "Creditcard".
        return SqlExpenseListByAccount(QStringLiteral("Creditcard"), AccountIdOf(key, parent));
    },
    {{ListCell::Description, ListCell::AccountName, ListCell::PaidState}, true}};

// An invalid value gives an empty string for the column title.
QString text(const QVariant &value)
{
    return value.isValid() ? value.toString() : QString();
}

// A first screen even on a tall window at a small scale; the rest is read
// while the list is looked at, or when something needs it.
constexpr size_t FirstRows = 256;

bool fill(const ListProcedure &procedure, TransactionListModel &list,
          const QString &key, const QString &parentKey)
{
    // Besides showing the error, this ends the program. The feed calls it too, so a later failed
    // read also ends it.
    const auto reportFailure = [&procedure] {
        ShowError(QLatin1String(procedure.procedure), Module, AppErrorNumber,
                  QString::fromUtf8(procedure.failure));
        EndProgram();
    };
    const QString statement = procedure.statement(key, parentKey);
    std::optional<ListTotals> totals;
    // Totals come first and may be empty even on success. In that case no room is reserved
    // beforehand.
    if (!RunSQLListTotals(statement, procedure.layout.cardTotals, totals)) {
        reportFailure();
        return false;
    }
    // Open has already reported its failure, so none is reported here.
    std::unique_ptr<ListFeed> feed = ListFeed::Open(statement, FirstRows, reportFailure);
    if (!feed)
        return false;
    // Room is made after the first rows are in, so they move only once as the list reaches its
    // full size.
    if (totals)
        feed->Reserve(static_cast<size_t>(totals->rows));
    list.SetRows(procedure.layout, std::move(feed), totals);
    return true;
}

} // namespace

bool InitColumnHeader(TransactionListModel &list, const QString &key, const QString &parentKey)
{
    // For an account node, both the view and the tag are the parent key. For the top node
    // "Expense", the view is "AllExpense" and the tag is "Expense".
    QString viewID = parentKey;
    QString tag = parentKey;
    if (key == QLatin1String("Revenue") || key == QLatin1String("Expense")
        || key == QLatin1String("Creditcard")) {
        viewID = QStringLiteral("All") + key;
        tag = key;
    }
    list.SetListTag(tag);
    list.SetListKind(viewID);
    RecordSet records;
    if (!RunSQL(SqlColumnHeaders(viewID), records)) {
        ShowError(QStringLiteral("InitColumnHeader()"), Module, AppErrorNumber,
                  QStringLiteral("取得欄位標題資料失敗！"));
        EndProgram();
        return false;
    }
    // Columns are added in record order, each with its title, width and alignment.
    while (!records.AtEOF()) {
        list.AddColumn({text(records.Fields(QStringLiteral("Name")).Value),
                        records.Fields(QStringLiteral("Width")).Value.toInt(),
                        records.Fields(QStringLiteral("Alignment")).Value.toInt()});
        records.MoveNext();
    }
    records.Close();
    return true;
}

// Each of the six functions only picks its table entry and passes it to fill.
bool ListRevenueAll(TransactionListModel &list, const QString &key, const QString &parentKey)
{
    return fill(RevenueAll, list, key, parentKey);
}

bool ListRevenueAccount(TransactionListModel &list, const QString &key, const QString &parentKey)
{
    return fill(RevenueAccount, list, key, parentKey);
}

bool ListExpenseAll(TransactionListModel &list, const QString &key, const QString &parentKey)
{
    return fill(ExpenseAll, list, key, parentKey);
}

bool ListExpenseAccount(TransactionListModel &list, const QString &key, const QString &parentKey)
{
    return fill(ExpenseAccount, list, key, parentKey);
}

bool ListCreditcardAll(TransactionListModel &list, const QString &key, const QString &parentKey)
{
    return fill(CreditcardAll, list, key, parentKey);
}

bool ListCreditcardAccount(TransactionListModel &list, const QString &key, const QString &parentKey)
{
    return fill(CreditcardAccount, list, key, parentKey);
}
