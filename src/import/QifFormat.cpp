/*
 * Reads QIF text line by line into records that end at '^'. Only the date, amount, payee and memo
 * fields are kept, and the lines of an account list are skipped. A "!Type:" line naming a bank,
 * credit card or cash account is required. One date order is then settled for the whole file: the
 * file's own when some date shows it, otherwise the caller's. Each record becomes a row or a
 * refusal.
 */
#include "import/QifFormat.h"

#include <QRegularExpression>

namespace {

struct QifRecord {
    int line = 0;
    QString date;
    QString amount;
    QString payee;
    QString memo;
};

// "1/5'26" and "1/ 5/2026" alike: the apostrophe stands for a year of this
// century, blanks pad the numbers.
QString plainQifDate(QString text)
{
    // "1/ 5'26" loses its blanks to "1/5'26" and becomes "1/5/2026".
    text = FoldWidth(text);
    text.remove(QLatin1Char(' '));
    const qsizetype apostrophe = text.indexOf(QLatin1Char('\''));
    if (apostrophe >= 0)
        text = text.left(apostrophe) + QStringLiteral("/20") + text.mid(apostrophe + 1).rightJustified(2, QLatin1Char('0'));
    return text;
}

// Day and month are told apart only by a number above 12; files where none
// is have no order of their own.
std::optional<DateOrder> orderOf(const std::vector<QifRecord> &records)
{
    static const QRegularExpression dayMonth(QStringLiteral("^([0-9]{1,2})[/.\\-]([0-9]{1,2})[/.\\-][0-9]{2,4}$"));
    for (const QifRecord &record : records) {
        const QRegularExpressionMatch match = dayMonth.match(plainQifDate(record.date));
        if (!match.hasMatch())
            continue;
        // The first record with a part above 12 decides for all: "13/01/26" means day first.
        // Records with neither part above 12 decide nothing.
        if (match.captured(1).toInt() > 12)
            return DateOrder::DayMonthYear;
        if (match.captured(2).toInt() > 12)
            return DateOrder::MonthDayYear;
    }
    return std::nullopt;
}

bool needsOrder(const std::vector<QifRecord> &records)
{
    // A date starting with a one- or two-digit part cannot be read year-first. Without an order,
    // such a date is ambiguous.
    static const QRegularExpression dayMonth(QStringLiteral("^[0-9]{1,2}[/.\\-][0-9]{1,2}[/.\\-][0-9]{2,4}$"));
    for (const QifRecord &record : records) {
        if (dayMonth.match(plainQifDate(record.date)).hasMatch())
            return true;
    }
    return false;
}

} // namespace

ImportReading ReadQif(const QString &text, const ImportChoices &choices, const ImportProgress &progress)
{
    // Splitting on '\n' alone still handles CRLF files, because trimming removes the '\r'.
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<QifRecord> records;
    QifRecord current;
    bool inAccountList = false;
    bool sawType = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (i % 4096 == 0 && !GoOn(progress, i, lines.size()))
            return {false, StoppedText(), {}};
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('!'))) {
            const QString header = line.toLower();
            if (header.startsWith(QLatin1String("!type:"))) {
                const QString type = header.mid(6).trimmed();
                if (type != QLatin1String("bank") && type != QLatin1String("ccard") && type != QLatin1String("cash"))
                    return {false, QStringLiteral("只能匯入銀行（Bank）、信用卡（CCard）或現金（Cash）帳戶的 QIF 檔，這個檔案是「")
                                       + line.mid(6) + QStringLiteral("」。"),
                            {}};
                sawType = true;
                // A later !Type line ends an account list, so the transactions after it are read.
                inAccountList = false;
            } else if (header.startsWith(QLatin1String("!account"))) {
                inAccountList = true;
            }
            continue;
        }
        if (inAccountList)
            continue;
        if (current.line == 0)
            current.line = i + 1;
        const QChar code = line.front().toUpper();
        const QString value = line.mid(1);
        if (code == QLatin1Char('^')) {
            // A record is kept even without a date; it is refused when the rows are built.
            records.push_back(current);
            current = {};
        } else if (code == QLatin1Char('D')) {
            current.date = value;
        } else if (code == QLatin1Char('T') || (code == QLatin1Char('U') && current.amount.isEmpty())) {
            current.amount = value;
        } else if (code == QLatin1Char('P')) {
            current.payee = FoldWidth(value);
        } else if (code == QLatin1Char('M')) {
            current.memo = FoldWidth(value);
        }
    }
    if (!sawType)
        return {false, QStringLiteral("這不是 QIF 檔：找不到「!Type:」開頭的一行。"), {}};
    // A last record not closed by '^' is kept only when it has a date.
    if (current.line != 0 && !current.date.isEmpty())
        records.push_back(current);

    DateOrder order = choices.dateOrder;
    if (const std::optional<DateOrder> own = orderOf(records))
        order = *own;
    else if (order == DateOrder::YearFirst && needsOrder(records))
        return {false, QStringLiteral("無法判斷日期是「日/月/年」還是「月/日/年」，請指定日期順序。"), {}};

    ImportReading reading{true, {}, {}};
    for (const QifRecord &record : records) {
        QDate day = ParseDay(plainQifDate(record.date), order);
        // A date that fails in the chosen order is retried year-first, so "2026/01/05" still reads
        // in a day-month file.
        if (!day.isValid())
            day = ParseDay(plainQifDate(record.date), DateOrder::YearFirst);
        if (!day.isValid()) {
            reading.file.refusals.push_back(
                {record.line, QStringLiteral("無法辨識日期「") + record.date + QStringLiteral("」")});
            continue;
        }
        const std::optional<qint64> cents = ParseCents(record.amount);
        // A zero amount is refused in the same way as an unreadable one.
        if (!cents || *cents == 0) {
            reading.file.refusals.push_back({record.line, QStringLiteral("無法辨識金額")});
            continue;
        }
        QStringList description;
        // Payee comes before memo, and a memo equal to the payee is dropped.
        for (const QString &part : {record.payee, record.memo}) {
            if (!part.isEmpty() && !description.contains(part))
                description << part;
        }
        reading.file.rows.push_back({record.line, day, *cents, description.join(QLatin1Char(' ')), {}});
    }
    return reading;
}
