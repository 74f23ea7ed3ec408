#include "ui/main/ListProcedures.h"

#include "core/ShowError.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "data/NumberFormat.h"
#include "ui/main/AccountName.h"
#include "core/EndProgram.h"
#include "ui/main/TransactionListModel.h"

#include <QDate>
#include <cmath>
#include <vector>

namespace {

const QString Module = QStringLiteral("frmMain");

// What one cell after the date and the amount holds.
enum class Cell {
    Description,
    AccountName,
    TypeName,
    Payment,        // "現金" for cash, else the card's name
    CardPaidState,  // paid state, only for an expense charged to a card
    PaidState,      // paid state whenever Paid is known
};

struct ListProcedure {
    const char *procedure;
    const char *failure;
    QString (*statement)(const QString &key, const QString &parentKey);
    std::vector<Cell> cells;   // columns 2 and up, in order
    bool cardTotals;           // "未繳款金額" before "總刷卡金額" instead of "總金額"
};

const ListProcedure RevenueAll{
    "ListRevenueAll()", "取得所有收入交易資料失敗！",
    [](const QString &, const QString &) { return SqlRevenueListAll(); },
    {Cell::Description, Cell::AccountName}, false};

const ListProcedure RevenueAccount{
    "ListRevenueAccount()", "取得收入交易資料失敗！",
    [](const QString &key, const QString &parent) { return SqlRevenueListByAccount(AccountIdOf(key, parent)); },
    {Cell::Description}, false};

const ListProcedure ExpenseAll{
    "ListExpenseAll()", "取得所有支出交易資料失敗！",
    [](const QString &key, const QString &) { return SqlExpenseListAll(key); },
    {Cell::Description, Cell::AccountName, Cell::Payment, Cell::CardPaidState}, false};

const ListProcedure ExpenseAccount{
    "ListExpenseAccount()", "取得支出交易資料失敗！",
    [](const QString &key, const QString &parent) { return SqlExpenseListByAccount(parent, AccountIdOf(key, parent)); },
    {Cell::Description, Cell::Payment, Cell::CardPaidState}, false};

const ListProcedure CreditcardAll{
    "ListCreditcardAll()", "取得所有信用卡交易資料失敗！",
    [](const QString &key, const QString &) { return SqlExpenseListAll(key); },
    {Cell::Description, Cell::TypeName, Cell::AccountName, Cell::PaidState}, true};

const ListProcedure CreditcardAccount{
    "ListCreditcardAccount()", "取得信用卡交易資料失敗！",
    [](const QString &key, const QString &parent) {
        return SqlExpenseListByAccount(QStringLiteral("Creditcard"), AccountIdOf(key, parent));
    },
    {Cell::Description, Cell::AccountName, Cell::PaidState}, true};

QString text(const QVariant &value)
{
    return value.isValid() ? value.toString() : QString();
}

// The total adds each amount as a whole number, as an integer conversion
// rounds it.
qint64 wholeAmount(double amount)
{
    return NearestWhole(amount);
}

ListRow totalRow(const QString &caption, double amount, bool red)
{
    ListRow row;
    row.tag = QStringLiteral("Total");
    row.cells = {caption, FormatAmount(amount)};
    row.bold = true;
    row.redMask = red ? 0b10u : 0u;
    return row;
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

QVariant valueAt(const std::vector<Field> &row, int position)
{
    return position < 0 || static_cast<size_t>(position) >= row.size() ? QVariant()
                                                                       : row[static_cast<size_t>(position)].Value;
}

QString dateText(const QVariant &value)
{
    if (!value.isValid())
        return {};
    const QDate date = value.toDate();
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1/%2/%3").arg(date.year(), 4, 10, zero).arg(date.month(), 2, 10, zero)
        .arg(date.day(), 2, 10, zero);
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
    const FieldPositions at(records);
    qint64 sum = 0;
    double unpaid = 0;
    std::vector<ListRow> rows;
    rows.reserve(static_cast<size_t>(records.RecordCount()) + 2);
    for (int index = 0; index < records.RecordCount(); ++index) {
        const std::vector<Field> &fields = records.Row(index);
        ListRow row;
        row.cells.reserve(2 + static_cast<qsizetype>(procedure.cells.size()));
        row.tag = text(valueAt(fields, at.id));
        row.cells << dateText(valueAt(fields, at.date));
        const QVariant amount = valueAt(fields, at.amount);
        row.cells << QString();
        if (amount.isValid()) {
            row.cells[1] = FormatAmount(amount.toDouble());
            sum += wholeAmount(amount.toDouble());
        }
        const QVariant type = valueAt(fields, at.type);
        const QVariant paid = valueAt(fields, at.paid);
        const bool cash = text(type) == QLatin1String("0");
        for (const Cell cell : procedure.cells) {
            QString value;
            bool paidState = false;
            switch (cell) {
            case Cell::Description:
                value = text(valueAt(fields, at.description));
                break;
            case Cell::AccountName:
                value = text(valueAt(fields, at.accountName));
                break;
            case Cell::TypeName:
                value = text(valueAt(fields, at.typeName));
                break;
            case Cell::Payment:
                if (type.isValid())
                    value = cash ? QStringLiteral("現金") : text(valueAt(fields, at.typeName));
                break;
            case Cell::CardPaidState:
                paidState = type.isValid() && !cash && paid.isValid();
                break;
            case Cell::PaidState:
                paidState = paid.isValid();
                break;
            }
            if (paidState) {
                value = paid.toBool() ? QStringLiteral("已繳") : QStringLiteral("未繳");
                if (!paid.toBool()) {
                    row.redMask = (1u << (row.cells.size() + 1)) - 1;
                    if (procedure.cardTotals && amount.isValid())
                        unpaid += amount.toDouble();
                }
            }
            row.cells << value;
        }
        rows.push_back(std::move(row));
    }
    records.Close();
    if (procedure.cardTotals) {
        rows.push_back(totalRow(QStringLiteral("未繳款金額"), unpaid, true));
        rows.push_back(totalRow(QStringLiteral("總刷卡金額"), static_cast<double>(sum), false));
    } else {
        rows.push_back(totalRow(QStringLiteral("總金額"), static_cast<double>(sum), false));
    }
    list.SetRows(std::move(rows));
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
