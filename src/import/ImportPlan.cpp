#include "import/ImportPlan.h"

#include "core/ShowError.h"
#include "data/ChangeGroup.h"
#include "data/Connection.h"
#include "data/JetTranslator.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "import/ImportSql.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString expenseTable = QStringLiteral("Expense");
const QString revenueTable = QStringLiteral("Revenue");

QString dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy/MM/dd"));
}

// The ID of the account of that catalog and name; empty for an empty name.
// Nothing when the book has no such account, or more than one.
std::optional<QString> accountID(const QString &catalog, const QString &name, QString *error)
{
    if (name.isEmpty())
        return QString();
    RecordSet accounts;
    if (!RunSQL(SqlAccountsByCatalog(catalog), accounts)) {
        *error = QStringLiteral("無法讀取帳戶資料。");
        return std::nullopt;
    }
    QStringList found;
    for (; !accounts.AtEOF(); accounts.MoveNext()) {
        if (accounts.Fields(QStringLiteral("Name")).Value.toString() == name)
            found << accounts.Fields(QStringLiteral("ID")).Value.toString();
    }
    if (found.size() == 1)
        return found.front();
    *error = (found.isEmpty() ? QStringLiteral("帳本中沒有名為「%1」的%2帳戶。")
                              : QStringLiteral("帳本中有好幾個名為「%1」的%2帳戶，無法決定要匯入哪一個。"))
                 .arg(name, catalog == QLatin1String("Revenue")   ? QStringLiteral("收入")
                            : catalog == QLatin1String("Expense") ? QStringLiteral("支出")
                                                                  : QStringLiteral("信用卡"));
    return std::nullopt;
}

QString keyOf(bool isExpense, const QString &day, qint64 cents, const QString &description)
{
    return (isExpense ? QStringLiteral("E|") : QStringLiteral("R|")) + day + QLatin1Char('|')
        + QString::number(cents) + QLatin1Char('|') + description;
}

// Reports what the store refused through the program's error seam.
bool reported(const QString &procedure, const StoreError &error)
{
    ShowError(procedure, QStringLiteral("ImportPlan"), QString::number(error.number), error.description);
    return false;
}

// Steps every row of the SELECT through VISIT; false (reported) when the
// book cannot be read.
bool readRows(const QString &sql, const QVariantList &parameters, const RowVisitor &visit)
{
    StoreError error;
    if (!gConn)
        return reported(QStringLiteral("PlanImport()"), {1, QStringLiteral("資料庫連線尚未開啟！")});
    return gConn->QueryRows(sql, visit, &error, parameters) || reported(QStringLiteral("PlanImport()"), error);
}

// How many rows of each day, amount and description the book holds in the
// file's days: a file row matching one of them is a duplicate, as many times
// as the book has it, so two equal purchases on one day both arrive once.
QHash<QString, int> rowsInBook(const ImportedFile &file, bool *ok)
{
    QHash<QString, int> counts;
    if (file.rows.empty())
        return counts;
    const auto [first, last] = std::minmax_element(file.rows.begin(), file.rows.end(),
                                                   [](const ImportRow &a, const ImportRow &b) { return a.day < b.day; });
    const QVariantList days{first->day.toString(Qt::ISODate), last->day.toString(Qt::ISODate)};
    for (const QString &table : {expenseTable, revenueTable}) {
        const bool isExpense = table == expenseTable;
        *ok = *ok && readRows(SqlImportCandidates(table), days, [&](const StoreRow &row) {
            const qint64 cents = std::llround(row.Value(1).toDouble() * 100.0);
            ++counts[keyOf(isExpense, dayText(row.Value(0).toDate()), cents, row.Value(2).toString())];
            return true;
        });
    }
    return counts;
}

QSet<QString> idsInBook(const QString &kind, bool *ok)
{
    QSet<QString> ids;
    if (kind.isEmpty())
        return ids;
    for (const QString &table : {expenseTable, revenueTable}) {
        *ok = *ok && readRows(SqlImportedIDs(table), {kind, table}, [&](const StoreRow &row) {
            ids.insert(row.Value(0).toString());
            return true;
        });
    }
    return ids;
}

bool fitsAmount(qint64 cents)
{
    return std::llabs(cents) / 100 <= std::numeric_limits<qint32>::max();
}

// The value the store keeps for an amount text, as a literal of it would
// give: a whole number, or a double where there are cents.
QVariant amountValue(const QString &amount)
{
    return amount.contains(QLatin1Char('.')) ? QVariant(amount.toDouble()) : QVariant(amount.toLongLong());
}

// How many rows are written between two words to the progress: a few
// milliseconds' worth.
constexpr qsizetype rowsBetweenProgress = 500;

enum class Written { All, Refused, Stopped };

// Every row of the plan, in order, each statement prepared once; Refused,
// with ERROR set, at the first row the store refuses, Stopped when PROGRESS
// asks to stop.
Written writeRows(const ImportPlan &plan, const ImportProgress &progress, StoreError *error)
{
    if (!gConn) {
        *error = {1, QStringLiteral("資料庫連線尚未開啟！")};
        return Written::Refused;
    }
    // A row, its history and their index entries take about half a
    // kilobyte of pages.
    gConn->MakeRoomInPageCache(static_cast<qint64>(plan.rows.size()) / 2);
    const QString insertExpense = SqlImportExpense();
    const QString insertRevenue = SqlImportRevenue();
    const QString remember = SqlRememberImportedID();
    const RowVisitor none = [](const StoreRow &) { return true; };
    const auto total = static_cast<qint64>(plan.rows.size());
    for (qsizetype written = 0; written < qsizetype(plan.rows.size()); ++written) {
        const PlannedRow &row = plan.rows[written];
        if (written % rowsBetweenProgress == 0 && !GoOn(progress, written, total))
            return Written::Stopped;
        const QString day = CanonicalDay(row.day, true);
        if (day.isEmpty()) {
            *error = {1, QStringLiteral("不正確的日期：%1").arg(row.day)};
            return Written::Refused;
        }
        QVariantList values{row.accountID.toLongLong(), day, amountValue(row.amount), row.description};
        if (row.isExpense)
            values << row.type.toLongLong() << qint64(row.paid == QLatin1String("True") ? 1 : 0);
        if (!gConn->QueryRows(row.isExpense ? insertExpense : insertRevenue, none, error, values))
            return Written::Refused;
        if (plan.idKind.isEmpty() || row.externalID.isEmpty())
            continue;
        if (!gConn->QueryRows(remember, none, error,
                              {plan.idKind, row.externalID, row.isExpense ? expenseTable : revenueTable}))
            return Written::Refused;
    }
    return GoOn(progress, total, total) ? Written::All : Written::Stopped;
}

// What the person is told when the book refused the import: a full disk
// by name, since it is the one cause they can mend, and always that the book
// is as it was.
QString refusalText(int storeNumber)
{
    constexpr int diskFull = 13;     // SQLITE_FULL
    constexpr int writeFailed = 10;  // SQLITE_IOERR: a write past what the disk or the system allows
    const QString cause = storeNumber == diskFull ? QStringLiteral("磁碟已滿，無法寫入帳本。")
        : storeNumber == writeFailed              ? QStringLiteral("無法寫入磁碟（磁碟可能已滿），無法寫入帳本。")
                                                  : QStringLiteral("帳本拒絕了這次匯入。");
    QString text = cause + QStringLiteral("帳本檔 %1 保持原樣，沒有寫入任何資料。").arg(QDir::toNativeSeparators(BookPath()));
    if (storeNumber == diskFull || storeNumber == writeFailed)
        text += QStringLiteral("請騰出磁碟空間後再匯入一次。");
    return text;
}

} // namespace

ImportPlan PlanImport(const ImportedFile &file, const ImportAccounts &accounts)
{
    ImportPlan plan;
    plan.idKind = file.idKind;
    plan.numberedByTransaction = file.numberedByTransaction;
    plan.refusals = file.refusals;
    const auto expense = accountID(QStringLiteral("Expense"), accounts.expenseAccount, &plan.error);
    const auto revenue = expense ? accountID(QStringLiteral("Revenue"), accounts.revenueAccount, &plan.error)
                                 : std::nullopt;
    const auto card = revenue ? accountID(QStringLiteral("Creditcard"), accounts.card, &plan.error) : std::nullopt;
    if (!card)
        return plan;
    bool read = true;
    QHash<QString, int> inBook = rowsInBook(file, &read);
    QSet<QString> knownIDs = idsInBook(file.idKind, &read);
    if (!read) {
        plan.error = QStringLiteral("無法讀取帳本中既有的交易。");
        return plan;
    }
    const bool onCard = !card->isEmpty();
    for (const ImportRow &row : file.rows) {
        const bool moneyOut = row.cents < 0;
        // On a card's statement money in is a refund: a negative charge.
        const bool isExpense = moneyOut || onCard;
        const QString &account = isExpense ? *expense : *revenue;
        if (account.isEmpty()) {
            plan.refusals.push_back({row.line, isExpense ? QStringLiteral("沒有指定支出帳戶，無法匯入支出")
                                                         : QStringLiteral("沒有指定收入帳戶，無法匯入收入")});
            continue;
        }
        if (!fitsAmount(row.cents)) {
            plan.refusals.push_back({row.line, QStringLiteral("金額超出可記錄的範圍")});
            continue;
        }
        const qint64 stored = isExpense ? -row.cents : row.cents;
        const QString day = dayText(row.day);
        if (!file.idKind.isEmpty() && !row.externalID.isEmpty()) {
            if (knownIDs.contains(row.externalID)) {
                ++plan.duplicates;
                continue;
            }
            knownIDs.insert(row.externalID);
        } else if (int &count = inBook[keyOf(isExpense, day, stored, row.description)]; count > 0) {
            --count;
            ++plan.duplicates;
            continue;
        }
        plan.rows.push_back({row.line, isExpense, account, day, CentsText(stored), row.description,
                             onCard && isExpense ? *card : QStringLiteral("0"),
                             onCard && isExpense ? QStringLiteral("False") : QStringLiteral("True"),
                             row.externalID});
    }
    std::stable_sort(plan.refusals.begin(), plan.refusals.end(),
                     [](const ImportRefusal &a, const ImportRefusal &b) { return a.line < b.line; });
    plan.ok = true;
    return plan;
}

bool ApplyImport(const ImportPlan &plan, QString *why, const ImportProgress &progress)
{
    // One entry of the book's history, so one undo takes the whole file back.
    ChangeGroup import(QStringLiteral("匯入"));
    StoreError error;
    const Written written = writeRows(plan, progress, &error);
    if (written == Written::Stopped) {
        import.Abandon();
        if (why)
            *why = QStringLiteral("已停止匯入，帳本沒有任何變更。");
        return false;
    }
    if (written == Written::Refused) {
        import.Abandon();
        reported(QStringLiteral("ApplyImport()"), error);
        if (why)
            *why = refusalText(error.number);
        return false;
    }
    if (import.Close(&error))
        return true;
    if (why)
        *why = refusalText(error.number);
    return false;
}

QString ImportSummary(const ImportPlan &plan)
{
    return QStringLiteral("已匯入 %1 筆，略過重複 %2 筆，無法匯入 %3 筆")
        .arg(plan.rows.size())
        .arg(plan.duplicates)
        .arg(plan.refusals.size());
}

QString RefusalText(const ImportPlan &plan, const ImportRefusal &refusal)
{
    return (plan.numberedByTransaction ? QStringLiteral("第 %1 筆交易：") : QStringLiteral("第 %1 行："))
               .arg(refusal.line)
        + refusal.reason;
}
