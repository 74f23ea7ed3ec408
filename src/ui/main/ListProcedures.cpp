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
    explicit FieldPositions(const RecordSet &records)
        : id(records.ColumnIndex(QStringLiteral("Id"))), date(records.ColumnIndex(QStringLiteral("Date"))),
          amount(records.ColumnIndex(QStringLiteral("Amount"))),
          description(records.ColumnIndex(QStringLiteral("Description"))),
          accountName(records.ColumnIndex(QStringLiteral("AccountName"))),
          typeName(records.ColumnIndex(QStringLiteral("TypeName"))), type(records.ColumnIndex(QStringLiteral("Type"))),
          paid(records.ColumnIndex(QStringLiteral("Paid")))
    {
    }
    int id, date, amount, description, accountName, typeName, type, paid;
};

// One row's cells, read through the record set's typed accessors so that no
// value of a large list passes through a QVariant or a QString of its own.
class RowReader
{
public:
    RowReader(const RecordSet &records, int row) : records_(records), row_(row) {}

    bool isNull(int column) const { return column < 0 || type(column) == RecordSet::CellType::Null; }
    qint64 integer(int column) const
    {
        return type(column) == RecordSet::CellType::Integer ? records_.Integer(row_, column)
                                                            : records_.Value(row_, column).toLongLong();
    }
    double number(int column) const
    {
        switch (type(column)) {
        case RecordSet::CellType::Real:
            return records_.Real(row_, column);
        case RecordSet::CellType::Integer:
            return static_cast<double>(records_.Integer(row_, column));
        default:
            return records_.Value(row_, column).toDouble();
        }
    }
    bool day(int column, qint32 &julianDay) const
    {
        if (type(column) == RecordSet::CellType::Day) {
            julianDay = static_cast<qint32>(records_.Day(row_, column));
            return true;
        }
        const QDate date = records_.Value(row_, column).toDate();
        julianDay = static_cast<qint32>(date.toJulianDay());
        return date.isValid();
    }
    // Type "0" is cash.
    bool isZero(int column) const
    {
        return type(column) == RecordSet::CellType::Integer ? records_.Integer(row_, column) == 0
                                                            : records_.Value(row_, column).toString() == QLatin1String("0");
    }
    bool isTrue(int column) const
    {
        return type(column) == RecordSet::CellType::Integer ? records_.Integer(row_, column) != 0
                                                            : records_.Value(row_, column).toBool();
    }
    // The cell as UTF-8; a number is written as text, a null cell gives none.
    std::optional<QByteArrayView> text(int column, QByteArray &scratch) const
    {
        if (isNull(column))
            return std::nullopt;
        if (type(column) == RecordSet::CellType::Text)
            return records_.Text(row_, column);
        scratch = records_.Value(row_, column).toString().toUtf8();
        return QByteArrayView(scratch);
    }

private:
    RecordSet::CellType type(int column) const { return records_.TypeAt(row_, column); }

    const RecordSet &records_;
    int row_;
};

// The one place that reads a list's record set: everything a list shows,
// kept compact, so that the record set can be let go right after.
ListEntries readEntries(const RecordSet &records)
{
    const FieldPositions at(records);
    ListEntries entries;
    const int count = records.RecordCount();
    entries.Reserve(static_cast<size_t>(count));
    QByteArray description;
    QByteArray accountName;
    QByteArray typeName;
    for (int index = 0; index < count; ++index) {
        const RowReader row(records, index);
        ListEntry entry;
        if (!row.isNull(at.id))
            entry.id = row.integer(at.id);
        if (!row.isNull(at.date) && row.day(at.date, entry.day))
            entry.flags |= ListEntry::HasDate;
        if (!row.isNull(at.amount)) {
            entry.flags |= ListEntry::HasAmount;
            entry.amount = row.number(at.amount);
        }
        if (!row.isNull(at.type))
            entry.flags |= row.isZero(at.type) ? ListEntry::HasType | ListEntry::Cash : ListEntry::HasType;
        if (!row.isNull(at.paid))
            entry.flags |= row.isTrue(at.paid) ? ListEntry::HasPaid | ListEntry::Paid : ListEntry::HasPaid;
        entries.Add(entry, row.text(at.description, description).value_or(QByteArrayView()),
                    row.text(at.accountName, accountName), row.text(at.typeName, typeName));
    }
    return entries;
}

bool fill(const ListProcedure &procedure, TransactionListModel &list,
          const QString &key, const QString &parentKey)
{
    RecordSet records;
    if (!RunSQL(procedure.statement(key, parentKey), records)) {
        ShowError(QLatin1String(procedure.procedure), Module, AppErrorNumber,
                  QString::fromUtf8(procedure.failure));
        EndProgram();
        return false;
    }
    ListEntries entries = readEntries(records);
    records.Close();
    list.SetRows(procedure.layout, std::move(entries));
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
