#include "ui/main/ListProcedures.h"

#include "app/ShowError.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "ui/main/AccountName.h"
#include "ui/main/EndProgram.h"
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

// Amounts are whole currency units on screen; halves go away from zero.
qint64 wholeAmount(double amount)
{
    return std::llround(amount);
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
    qint64 sum = 0;
    double unpaid = 0;
    std::vector<ListRow> rows;
    rows.reserve(static_cast<size_t>(records.RecordCount()) + 2);
    while (!records.AtEOF()) {
        ListRow row;
        row.tag = text(records.Fields(QStringLiteral("Id")).Value);
        const QVariant date = records.Fields(QStringLiteral("Date")).Value;
        row.cells << (date.isValid() ? date.toDate().toString(QStringLiteral("yyyy/MM/dd")) : QString());
        const QVariant amount = records.Fields(QStringLiteral("Amount")).Value;
        row.cells << QString();
        if (amount.isValid()) {
            row.cells[1] = FormatAmount(amount.toDouble());
            sum += wholeAmount(amount.toDouble());
        }
        const QVariant type = records.Fields(QStringLiteral("Type")).Value;
        const QVariant paid = records.Fields(QStringLiteral("Paid")).Value;
        const bool cash = text(type) == QLatin1String("0");
        for (const Cell cell : procedure.cells) {
            QString value;
            bool paidState = false;
            switch (cell) {
            case Cell::Description:
                value = text(records.Fields(QStringLiteral("Description")).Value);
                break;
            case Cell::AccountName:
                value = text(records.Fields(QStringLiteral("AccountName")).Value);
                break;
            case Cell::TypeName:
                value = text(records.Fields(QStringLiteral("TypeName")).Value);
                break;
            case Cell::Payment:
                if (type.isValid())
                    value = cash ? QStringLiteral("現金") : text(records.Fields(QStringLiteral("TypeName")).Value);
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
        records.MoveNext();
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

QString FormatAmount(double amount)
{
    const qint64 whole = wholeAmount(amount);
    QString digits = QString::number(whole < 0 ? -whole : whole);
    for (qsizetype position = digits.size() - 3; position > 0; position -= 3)
        digits.insert(position, QLatin1Char(','));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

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
