#include "ui/main/ListProcedures.h"

#include "core/ShowError.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "ui/main/AccountName.h"
#include "core/EndProgram.h"
#include "ui/main/TransactionListModel.h"

#include <QDate>
#include <optional>
#include <vector>

namespace {

const QString Module = QStringLiteral("frmMain");

struct ListProcedure {
    const char *procedure;
    const char *failure;
    QString (*statement)(const QString &key, const QString &parentKey);
    ListLayout layout;
};

const ListProcedure RevenueAll{
    "ListRevenueAll()", "取得所有收入交易資料失敗！",
    [](const QString &, const QString &) { return SqlRevenueListAll(); },
    {{ListCell::Description, ListCell::AccountName}, false}};

const ListProcedure RevenueAccount{
    "ListRevenueAccount()", "取得收入交易資料失敗！",
    [](const QString &key, const QString &parent) { return SqlRevenueListByAccount(AccountIdOf(key, parent)); },
    {{ListCell::Description}, false}};

const ListProcedure ExpenseAll{
    "ListExpenseAll()", "取得所有支出交易資料失敗！",
    [](const QString &key, const QString &) { return SqlExpenseListAll(key); },
    {{ListCell::Description, ListCell::AccountName, ListCell::Payment, ListCell::CardPaidState}, false}};

const ListProcedure ExpenseAccount{
    "ListExpenseAccount()", "取得支出交易資料失敗！",
    [](const QString &key, const QString &parent) { return SqlExpenseListByAccount(parent, AccountIdOf(key, parent)); },
    {{ListCell::Description, ListCell::Payment, ListCell::CardPaidState}, false}};

const ListProcedure CreditcardAll{
    "ListCreditcardAll()", "取得所有信用卡交易資料失敗！",
    [](const QString &key, const QString &) { return SqlExpenseListAll(key); },
    {{ListCell::Description, ListCell::TypeName, ListCell::AccountName, ListCell::PaidState}, true}};

const ListProcedure CreditcardAccount{
    "ListCreditcardAccount()", "取得信用卡交易資料失敗！",
    [](const QString &key, const QString &parent) {
        return SqlExpenseListByAccount(QStringLiteral("Creditcard"), AccountIdOf(key, parent));
    },
    {{ListCell::Description, ListCell::AccountName, ListCell::PaidState}, true}};

QString text(const QVariant &value)
{
    return value.isValid() ? value.toString() : QString();
}

// Positions of the columns a list reads, found once per statement rather
// than by name on every row: a large book lists a hundred thousand rows.
struct FieldPositions {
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

    bool isNull(int column) const { return column < 0 || type(column) == StoreRow::CellType::Null; }
    qint64 integer(int column) const
    {
        return type(column) == StoreRow::CellType::Integer ? row_.Integer(column) : row_.Value(column).toLongLong();
    }
    double number(int column) const
    {
        switch (type(column)) {
        case StoreRow::CellType::Real:
            return row_.Real(column);
        case StoreRow::CellType::Integer:
            return static_cast<double>(row_.Integer(column));
        default:
            return row_.Value(column).toDouble();
        }
    }
    bool day(int column, qint32 &julianDay) const
    {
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
        return type(column) == StoreRow::CellType::Integer ? row_.Integer(column) == 0
                                                           : row_.Value(column).toString() == QLatin1String("0");
    }
    bool isTrue(int column) const
    {
        return type(column) == StoreRow::CellType::Integer ? row_.Integer(column) != 0
                                                           : row_.Value(column).toBool();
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

// The one place that reads a list's rows: everything a list shows, kept
// compact, taken from each row as the store steps it.
class EntryReader
{
public:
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
            entry.amount = cells.number(at.amount);
        }
        if (!cells.isNull(at.type))
            entry.flags |= cells.isZero(at.type) ? ListEntry::HasType | ListEntry::Cash : ListEntry::HasType;
        if (!cells.isNull(at.paid))
            entry.flags |= cells.isTrue(at.paid) ? ListEntry::HasPaid | ListEntry::Paid : ListEntry::HasPaid;
        entries_.Add(entry, cells.text(at.description, description_).value_or(QByteArrayView()),
                     cells.text(at.accountName, accountName_), cells.text(at.typeName, typeName_));
    }
    ListEntries Take() { return std::move(entries_); }

private:
    std::optional<FieldPositions> at_;
    ListEntries entries_;
    QByteArray description_;
    QByteArray accountName_;
    QByteArray typeName_;
};

bool fill(const ListProcedure &procedure, TransactionListModel &list,
          const QString &key, const QString &parentKey)
{
    EntryReader reader;
    const bool read = RunSQLRows(procedure.statement(key, parentKey), [&](const StoreRow &row) {
        reader.Add(row);
        return true;
    });
    if (!read) {
        ShowError(QLatin1String(procedure.procedure), Module, AppErrorNumber,
                  QString::fromUtf8(procedure.failure));
        EndProgram();
        return false;
    }
    list.SetRows(procedure.layout, reader.Take());
    return true;
}

} // namespace

bool InitColumnHeader(TransactionListModel &list, const QString &key, const QString &parentKey)
{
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
    while (!records.AtEOF()) {
        list.AddColumn({text(records.Fields(QStringLiteral("Name")).Value),
                        records.Fields(QStringLiteral("Width")).Value.toInt(),
                        records.Fields(QStringLiteral("Alignment")).Value.toInt()});
        records.MoveNext();
    }
    records.Close();
    return true;
}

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
