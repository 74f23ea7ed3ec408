/*
 * Reads the open book's history through gConn in one query that takes each HistoryEntry's
 * lowest-ID HistoryRow to stand for the entry, counts the entry's rows, and marks entries above
 * HistoryState's Top as undone. Each result row becomes one HistoryLine: the time is reformatted,
 * the kind comes from the entry or is built from the row's change and table, the account name is
 * resolved, and the amounts are shown as old → new. No connection or a failed query gives an empty
 * list.
 */
#include "history/HistoryList.h"

#include "data/Connection.h"
#include "data/NumberFormat.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QHash>

namespace {

// An entry's own kind, or the name of what its first row shows.
QString kindOf(const QString &kind, const QString &table, const QString &change)
{
    if (!kind.isEmpty())
        return kind;
    static const QHash<QString, QString> verbs{
        {QStringLiteral("insert"), QStringLiteral("新增")},
        {QStringLiteral("update"), QStringLiteral("修改")},
        {QStringLiteral("delete"), QStringLiteral("刪除")},
    };
    static const QHash<QString, QString> things{
        {QStringLiteral("Account"), QStringLiteral("帳戶")},
        {QStringLiteral("Revenue"), QStringLiteral("收入")},
        {QStringLiteral("Expense"), QStringLiteral("支出")},
    };
    // An unknown change or table adds nothing to the result, so "update" on "Revenue" gives "修改收入"
    // and an unknown table gives just the verb.
    return verbs.value(change) + things.value(table);
}

QString amountText(const QVariant &value)
{
    // A null side, such as the old amount of an add, gives empty text rather than a zero amount.
    return value.isNull() ? QString() : FormatAmount(value.toDouble());
}

} // namespace

QList<HistoryLine> ReadHistory()
{
    QList<HistoryLine> lines;
    RecordSet rows;
    StoreError error;
    // The first row of each entry stands for it; an account's name comes from
    // the book, or from the history when the account is gone.
    if (!gConn
        || !gConn->Query(
            QStringLiteral(
                "SELECT e.ID, e.At, e.Kind, e.ID > s.Top AS Undone, "
                "(SELECT count(*) FROM HistoryRow WHERE EntryID = e.ID) AS Rows, "
                "r.TableName, r.Change, r.OldName, r.NewName, "
                "CASE r.TableName WHEN 'Account' THEN r.OldBudget ELSE r.OldAmount END AS Old, "
                "CASE r.TableName WHEN 'Account' THEN r.NewBudget ELSE r.NewAmount END AS New, "
                "coalesce((SELECT Name FROM Account WHERE ID = coalesce(r.NewAccountID, r.OldAccountID)), "
                "(SELECT coalesce(a.OldName, a.NewName) FROM HistoryRow a WHERE a.TableName = 'Account' "
                "AND coalesce(a.OldID, a.NewID) = coalesce(r.NewAccountID, r.OldAccountID) "
                "ORDER BY a.ID DESC LIMIT 1)) AS AccountName "
                "FROM HistoryEntry e CROSS JOIN HistoryState s "
                "JOIN HistoryRow r ON r.ID = (SELECT min(ID) FROM HistoryRow WHERE EntryID = e.ID) "
                "ORDER BY e.ID DESC"),
            rows, &error))
        return lines;
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const auto field = [&rows](const char *name) { return rows.Fields(QLatin1String(name)).Value; };
        const QString table = field("TableName").toString();
        HistoryLine line;
        line.entry = field("ID").toLongLong();
        // The stored time must be exactly "yyyy-MM-dd HH:mm:ss"; any other form gives an invalid
        // QDateTime and so an empty time.
        line.time = QDateTime::fromString(field("At").toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                        .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        line.kind = kindOf(field("Kind").toString(), table, field("Change").toString());
        // An entry of three rows reads, for example, "修改支出（3 筆）"; an entry of one row gets no
        // count.
        if (const int count = field("Rows").toInt(); count > 1)
            line.kind += QStringLiteral("（%1 筆）").arg(count);
        // An account row names its own account, preferring the new name, so a deleted account
        // still shows its old name.
        if (table == QLatin1String("Account"))
            line.account = field("NewName").isNull() ? field("OldName").toString() : field("NewName").toString();
        else
            line.account = field("AccountName").toString();
        const QString before = amountText(field("Old"));
        const QString after = amountText(field("New"));
        // Equal sides show once, which also covers both being empty; an add gives " → 100" trimmed
        // to "→ 100", and a delete gives "100 →".
        line.amounts = before == after ? before : (before + QStringLiteral(" → ") + after).trimmed();
        line.undone = field("Undone").toBool();
        lines.append(line);
    }
    return lines;
}
