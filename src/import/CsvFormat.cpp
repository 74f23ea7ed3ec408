/*
 * Turns CSV text into imported rows: the separator is detected, the text is split into records,
 * and the column roles come either from the person's choices or from the first line whose captions
 * name a date and an amount-like column. Lines above the data are searched for a statement year
 * and month. A RowReader then reads every non-blank record after them, fitting cells to the
 * columns, parsing the day and a signed amount in cents and joining the description columns; a
 * record it cannot read becomes a refusal carrying its line number.
 */
#include "import/CsvFormat.h"

#include "import/CsvFieldFit.h"
#include "import/CsvRecords.h"

#include <QHash>
#include <QRegularExpression>
#include <array>
#include <optional>

namespace {

// One role and up to ten captions for it; unused slots are nullptr, which roleOf skips.
struct ColumnName {
    const char *role;
    std::array<const char *, 10> names;
};

// Header names as banks and card issuers write them; compared after folding
// width and case.
const ColumnName columnNames[] = {
    {"date", {"日期", "交易日", "交易日期", "消費日", "消費日期", "入帳日", "記帳日", "date", "transaction date", nullptr}},
    {"amount", {"金額", "消費金額", "交易金額", "新臺幣金額", "臺幣金額", "台幣金額", "amount", nullptr}},
    {"debit", {"支出", "支出金額", "提款", "提出", "debit", "withdrawal", nullptr}},
    {"credit", {"存入", "存入金額", "收入", "存款", "credit", "deposit", nullptr}},
    {"description",
     {"說明", "摘要", "商店", "備註", "消費明細", "交易說明", "商店名稱", "description", "memo", "payee"}},
};

// Returns the role of the first list holding the folded, lowercased caption exactly; an
// unrecognised caption gives an empty role, which marks a column passed over.
QString roleOf(const QString &cell)
{
    const QString name = FoldWidth(cell).toLower();
    for (const ColumnName &column : columnNames) {
        for (const char *candidate : column.names) {
            if (candidate && name == QString::fromUtf8(candidate))
                return QString::fromLatin1(column.role);
        }
    }
    return {};
}

// Column indexes per role, -1 when absent.
struct Layout {
    int date = -1;
    int amount = -1;
    int debit = -1;
    int credit = -1;
    std::vector<int> descriptions;

    bool usable() const { return date >= 0 && (amount >= 0 || debit >= 0 || credit >= 0); }
};

Layout layoutOf(const QStringList &roles)
{
    Layout layout;
    for (int i = 0; i < roles.size(); ++i) {
        const QString &role = roles[i];
        // Only the first column of each amount or date role counts, so a later duplicate falls
        // through every branch and is ignored; every description column is kept, in order.
        if (role == QLatin1String("date") && layout.date < 0)
            layout.date = i;
        else if (role == QLatin1String("amount") && layout.amount < 0)
            layout.amount = i;
        else if (role == QLatin1String("debit") && layout.debit < 0)
            layout.debit = i;
        else if (role == QLatin1String("credit") && layout.credit < 0)
            layout.credit = i;
        else if (role == QLatin1String("description"))
            layout.descriptions.push_back(i);
    }
    return layout;
}

// One role per cell in the same order, so a role's position is its column.
QStringList rolesOf(const QStringList &cells)
{
    QStringList roles;
    for (const QString &cell : cells)
        roles << roleOf(cell);
    return roles;
}

// "2026/02信用卡對帳單", "115年02月": the year and month a statement of
// month-and-day rows belongs to.
std::optional<std::pair<int, int>> statementMonth(const QStringList &cells)
{
    // The month may not be followed by a digit or separator, so a full date such as "2026/02/15"
    // is not taken for a statement month.
    static const QRegularExpression yearMonth(
        QStringLiteral("(?<![0-9])([0-9]{3,4})\\s*[/年.\\-]\\s*([0-9]{1,2})(?![0-9/.\\-])"));
    const QRegularExpressionMatch match = yearMonth.match(FoldWidth(cells.join(QLatin1Char(' '))));
    if (!match.hasMatch())
        return std::nullopt;
    int year = match.captured(1).toInt();
    // A three-digit year is a Minguo year: "115年02月" gives 115 + 1911 = 2026, month 2.
    if (match.captured(1).size() == 3)
        year += 1911;
    const int month = match.captured(2).toInt();
    if (month < 1 || month > 12)
        return std::nullopt;
    return std::pair{year, month};
}

// A lone "-" counts as empty as well as blank text.
bool isEmptyCell(const QString &cell)
{
    const QString plain = FoldWidth(cell);
    return plain.isEmpty() || plain == QLatin1String("-");
}

// Holds the file's roles and layout fixed; Read is const, so one reader serves every record.
class RowReader
{
public:
    RowReader(const QStringList &roles, const ImportChoices &choices, std::optional<std::pair<int, int>> month,
              QChar separator)
        : roles_(roles), layout_(layoutOf(roles)), choices_(choices), statementYear_(month ? month->first : 0),
          statementMonth_(month ? month->second : 0), separator_(separator)
    {
    }

    void Read(const CsvRecord &record, ImportedFile &file) const
    {
        const std::optional<QStringList> fitted = fit(record.cells);
        if (!fitted) {
            // The count given is the record's cells before trailing blanks were dropped, e.g.
            // "這一行有 6 欄，應為 5 欄".
            file.refusals.push_back({record.line, QStringLiteral("欄位數不符：這一行有 %1 欄，應為 %2 欄")
                                                      .arg(record.cells.size())
                                                      .arg(roles_.size())});
            return;
        }
        const QStringList &cells = *fitted;
        // Indexing is in range because fit returned exactly one cell per role and a usable layout
        // has a date.
        const QDate day = dayOf(cells[layout_.date]);
        if (!day.isValid()) {
            file.refusals.push_back(
                {record.line, QStringLiteral("無法辨識日期「") + FoldWidth(cells[layout_.date]) + QStringLiteral("」")});
            return;
        }
        const std::optional<qint64> cents = amountOf(cells);
        if (!cents) {
            file.refusals.push_back({record.line, QStringLiteral("無法辨識金額")});
            return;
        }
        QStringList description;
        for (const int column : layout_.descriptions) {
            const QString text = FoldWidth(cells[column]);
            if (!text.isEmpty() && text != QLatin1String("-"))
                description << text;
        }
        file.rows.push_back({record.line, day, *cents, description.join(QLatin1Char(' ')), {}});
    }

private:
    // The cells as the columns: a row is read only when its cells are the
    // columns, or can be joined back into them one way only. Blank cells past
    // the last column are a trailing separator, not a field.
    std::optional<QStringList> fit(QStringList cells) const
    {
        // Trailing blanks are dropped only while there are more cells than columns, so a short row
        // is still refused.
        while (cells.size() > roles_.size() && FoldWidth(cells.back()).isEmpty())
            cells.removeLast();
        if (cells.size() == roles_.size())
            return cells;
        if (cells.size() < roles_.size())
            return std::nullopt;
        // More cells than columns: FitCells joins them back, or gives nothing when no reading or
        // more than one fits.
        return FitCells(cells, roles_, separator_);
    }

    QDate dayOf(const QString &cell) const
    {
        // A full date in the chosen order wins; a month-and-day cell needs a statement year.
        if (const QDate day = ParseDay(cell, choices_.dateOrder); day.isValid())
            return day;
        const auto monthDay = ParseMonthDay(cell);
        if (!monthDay || statementYear_ == 0)
            return {};
        // A January statement still lists December's charges: a month later
        // than the statement's own belongs to the year before.
        const int year = monthDay->first > statementMonth_ ? statementYear_ - 1 : statementYear_;
        // With a January 2026 statement, "12/28" gives 2025-12-28; an impossible day such as 02/30
        // gives an invalid QDate, and the row is refused.
        return QDate(year, monthDay->first, monthDay->second);
    }

    std::optional<qint64> amountOf(const QStringList &cells) const
    {
        // With a single amount column, an unparsable or zero amount is refused, and on a card
        // statement the parsed amount is negated.
        if (layout_.amount >= 0) {
            const std::optional<qint64> cents = ParseCents(cells[layout_.amount]);
            if (!cents || *cents == 0)
                return std::nullopt;
            return choices_.cardStatement ? -*cents : *cents;
        }
        const bool hasDebit = layout_.debit >= 0 && !isEmptyCell(cells[layout_.debit]);
        const bool hasCredit = layout_.credit >= 0 && !isEmptyCell(cells[layout_.credit]);
        // Exactly one of debit and credit must be filled; both filled or both empty is refused.
        if (hasDebit == hasCredit)
            return std::nullopt;
        const std::optional<qint64> cents = ParseCents(cells[hasDebit ? layout_.debit : layout_.credit]);
        if (!cents || *cents == 0)
            return std::nullopt;
        // The cell's own sign is dropped: "-500" and "500" in the debit column both give a
        // negative amount, in the credit column a positive one.
        const qint64 magnitude = *cents < 0 ? -*cents : *cents;
        return hasDebit ? -magnitude : magnitude;
    }

    QStringList roles_;
    Layout layout_;
    ImportChoices choices_;
    // The statement's year and month that month-and-day rows belong to;
    // year 0 when the file named none.
    int statementYear_;
    int statementMonth_;
    QChar separator_;
};

// Every cell empty after folding width; such records are skipped, not refused.
bool isBlank(const CsvRecord &record)
{
    for (const QString &cell : record.cells) {
        if (!FoldWidth(cell).isEmpty())
            return false;
    }
    return true;
}

// The columns of a file without a header are as many as most of its rows
// have, and at least as many as the person named.
QStringList givenRoles(const std::vector<CsvRecord> &records, size_t first, QStringList roles)
{
    // Counts how many rows have each length after trailing blanks are dropped. The usual length
    // changes only when another length's count goes above its count, so on a tie the length that
    // reached it first stays: rows of 5, 5, 6, 6 give 5.
    QHash<qsizetype, int> counts;
    qsizetype usual = 0;
    for (size_t i = first; i < records.size(); ++i) {
        qsizetype count = records[i].cells.size();
        while (count > 0 && FoldWidth(records[i].cells[count - 1]).isEmpty())
            --count;
        if (count > 0 && ++counts[count] > counts.value(usual))
            usual = count;
    }
    // Roles only grow, never shrink; the added columns have empty roles and are passed over.
    while (roles.size() < usual)
        roles << QString();
    return roles;
}

} // namespace

ImportReading ReadCsv(const QString &text, const ImportChoices &choices, const ImportProgress &progress)
{
    const QChar separator = DetectSeparator(text);
    const std::optional<std::vector<CsvRecord>> split = SplitRecords(text, separator, progress);
    // No records from SplitRecords ends the reading unsuccessfully with StoppedText's message.
    if (!split)
        return {false, StoppedText(), {}};
    const std::vector<CsvRecord> &records = *split;
    QStringList roles;
    size_t first = 0;
    std::optional<std::pair<int, int>> month;
    if (!choices.columns.isEmpty()) {
        const Layout layout = layoutOf(choices.columns);
        if (!layout.usable())
            return {false, QStringLiteral("指定的欄位至少要有日期與金額（或支出、存入）。"), {}};
        // Title and header lines above the first dated row are passed over,
        // not refused; a statement month among them dates the rows.
        for (; first < records.size(); ++first) {
            const QStringList &cells = records[first].cells;
            // The size check keeps a short title line from indexing past its cells.
            if (cells.size() > layout.date
                && (ParseDay(cells[layout.date], choices.dateOrder).isValid() || ParseMonthDay(cells[layout.date])))
                break;
            if (!month)
                month = statementMonth(cells);
        }
        // The usual row length is counted from the first dated row on, so title lines above it do
        // not sway it.
        roles = givenRoles(records, first, choices.columns);
    } else {
        // Every line up to and including the header is searched for a statement month; the search
        // stops at the first line whose captions make a usable layout.
        for (; first < records.size(); ++first) {
            if (!month)
                month = statementMonth(records[first].cells);
            roles = rolesOf(records[first].cells);
            if (layoutOf(roles).usable())
                break;
        }
        if (first == records.size())
            return {false,
                    QStringLiteral("找不到標題列：檔案中沒有「日期」與「金額」（或「支出」、「存入」）欄位，請指定各欄的意義。"),
                    {}};
        // Blank captions at the end are dropped, keeping at least one, so a trailing separator on
        // the header adds no column.
        while (roles.size() > 1 && FoldWidth(records[first].cells[roles.size() - 1]).isEmpty())
            roles.removeLast();
        // The data starts on the line after the header.
        ++first;
    }
    const RowReader reader(roles, choices, month, separator);
    // The reading succeeds even when every row ends up refused.
    ImportReading reading{true, {}, {}};
    for (size_t i = first; i < records.size(); ++i) {
        if (!isBlank(records[i]))
            reader.Read(records[i], reading.file);
    }
    return reading;
}
