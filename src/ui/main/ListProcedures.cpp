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
    {
        const QStringList &names = records.ColumnNames();
        const auto find = [&names](const char *name) {
            for (qsizetype at = 0; at < names.size(); ++at) {
                if (names.at(at).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return static_cast<int>(at);
            }
            return -1;
        };
        id = find("Id");
        date = find("Date");
        amount = find("Amount");
        description = find("Description");
        accountName = find("AccountName");
        typeName = find("TypeName");
        type = find("Type");
        paid = find("Paid");
    }
    int id, date, amount, description, accountName, typeName, type, paid;
};

const QVariant nullValue;

const QVariant &valueAt(const std::vector<Field> &row, int position)
{
    return position < 0 || static_cast<size_t>(position) >= row.size() ? nullValue
                                                                       : row[static_cast<size_t>(position)].Value;
}

// The text a value holds, without a copy when it is one already; null for
// a null value.
const QString *textOf(const QVariant &value, QString &scratch)
{
    if (!value.isValid())
        return nullptr;
    if (value.typeId() == QMetaType::QString)
        return static_cast<const QString *>(value.constData());
    scratch = value.toString();
    return &scratch;
}

// Type "0" is cash; tested without making a text of every number.
bool isCash(const QVariant &type)
{
    if (type.typeId() == QMetaType::LongLong || type.typeId() == QMetaType::Int)
        return type.toLongLong() == 0;
    return type.toString() == QLatin1String("0");
}

// The one place that reads a list's record set: everything a list shows,
// kept compact, so that the record set can be let go right after.
ListEntries readEntries(const RecordSet &records)
{
    const FieldPositions at(records);
    ListEntries entries;
    const int count = records.RecordCount();
    entries.Reserve(static_cast<size_t>(count));
    QString description;
    QString accountName;
    QString typeName;
    for (int index = 0; index < count; ++index) {
        const std::vector<Field> &fields = records.Row(index);
        ListEntry entry;
        entry.id = valueAt(fields, at.id).toLongLong();
        const QDate date = valueAt(fields, at.date).toDate();
        if (date.isValid()) {
            entry.flags |= ListEntry::HasDate;
            entry.day = static_cast<qint32>(date.toJulianDay());
        }
        const QVariant &amount = valueAt(fields, at.amount);
        if (amount.isValid()) {
            entry.flags |= ListEntry::HasAmount;
            entry.amount = amount.toDouble();
        }
        const QVariant &type = valueAt(fields, at.type);
        if (type.isValid())
            entry.flags |= isCash(type) ? ListEntry::HasType | ListEntry::Cash : ListEntry::HasType;
        const QVariant &paid = valueAt(fields, at.paid);
        if (paid.isValid())
            entry.flags |= paid.toBool() ? ListEntry::HasPaid | ListEntry::Paid : ListEntry::HasPaid;
        const QString *text = textOf(valueAt(fields, at.description), description);
        entries.Add(entry, text ? QStringView(*text) : QStringView(),
                    textOf(valueAt(fields, at.accountName), accountName),
                    textOf(valueAt(fields, at.typeName), typeName));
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
