#include "data/DayTotals.h"

#include "data/Connection.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct DayTotals {
    quint64 connection = 0;
    quint64 changes = 0;
    std::optional<quint64> othersVersion;
    bool readable = false;
    QHash<QByteArray, QVariant> byDay;   // days stored as text; a day absent has none
};

// The totals of one table, as of one state of one connection.
bool refresh(DayTotals &totals, Connection &book, const QString &table)
{
    // A console tool may have written to the file since: its commits count
    // as much as the program's own.
    const std::optional<quint64> othersVersion = book.OthersVersion();
    if (totals.readable && othersVersion && totals.othersVersion == othersVersion
        && totals.connection == book.Serial() && totals.changes == book.ChangeCount())
        return true;
    totals = {book.Serial(), book.ChangeCount(), othersVersion, false, {}};
    StoreError error;
    // The same rows in the same order as each day's own statement adds them.
    const QString grouped = QStringLiteral("SELECT %1.Date, SUM(%1.Amount) FROM %1 GROUP BY %1.Date").arg(table);
    totals.readable = book.QueryRows(grouped, [&totals](const StoreRow &row) {
        if (row.TypeAt(0) != StoreRow::CellType::Text)
            return true;
        QVariant sum;
        if (row.TypeAt(1) == StoreRow::CellType::Integer)
            sum = QVariant(row.Integer(1));
        else if (row.TypeAt(1) == StoreRow::CellType::Real)
            sum = QVariant(row.Real(1));
        if (sum.isValid())
            totals.byDay.insert(row.Text(0).toByteArray(), sum);
        return true;
    }, &error);
    return totals.readable;
}

// The table and the column name SQL asks one day's total of, if it does.
// The same two texts come twice a day for thirty years: each is matched once.
std::optional<std::pair<QString, QString>> dayTotalAsked(const QString &sql)
{
    static const QRegularExpression question(
        QStringLiteral(R"(^SELECT SUM\((Revenue|Expense)\.Amount\) AS (\w+) FROM \1 WHERE \1\.Date = \?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    static QHash<QString, std::optional<std::pair<QString, QString>>> known;
    if (const auto found = known.constFind(sql); found != known.constEnd())
        return *found;
    const QRegularExpressionMatch match = question.match(sql);
    std::optional<std::pair<QString, QString>> asked;
    if (match.hasMatch())
        asked.emplace(match.captured(1), match.captured(2));
    if (known.size() >= 256)
        known.clear();
    known.insert(sql, asked);
    return asked;
}

} // namespace

std::optional<DayTotalAnswer> AnswerDayTotal(Connection &book, const QString &sql, const QVariantList &parameters)
{
    if (parameters.size() != 1 || parameters.front().typeId() != QMetaType::QString)
        return std::nullopt;
    const auto asked = dayTotalAsked(sql);
    if (!asked)
        return std::nullopt;
    const QString &table = asked->first;
    static DayTotals revenue;
    static DayTotals expense;
    DayTotals &totals = table.compare(QLatin1String("Revenue"), Qt::CaseInsensitive) == 0 ? revenue : expense;
    if (!refresh(totals, book, table))
        return std::nullopt;
    // A day without a total is a NULL, as SUM over no rows gives.
    return DayTotalAnswer{QStringLiteral("SELECT ? AS ") + asked->second,
                          {totals.byDay.value(parameters.front().toString().toUtf8())}};
}
