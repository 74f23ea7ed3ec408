/*
 * Reads an import file of any supported format into rows and refusals. ReadImportFile opens the
 * file, bounds its size, and refuses empty content. It then picks the format, either detected or
 * chosen, and hands the bytes to that format's reader. After reading, it enforces the row limit
 * and turns rows on days outside the book into refusals. ColumnRoles and ImportFormatNamed
 * translate words a person types into the role names and formats the readers take.
 */
#include "import/ImportFile.h"

#include "data/DayRange.h"
#include "import/CsvFormat.h"
#include "import/EinvoiceFormat.h"
#include "import/OfxFormat.h"
#include "import/QifFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

struct FormatEntry {
    ImportFormat format;
    const char *name;
};

const FormatEntry formats[] = {
    {ImportFormat::Csv, "csv"},
    {ImportFormat::Ofx, "ofx"},
    {ImportFormat::Qif, "qif"},
    {ImportFormat::Einvoice, "einvoice"},
};

ImportFormat detectFormat(const QString &path, const QByteArray &bytes)
{
    // Content wins over the file name. Markers are looked for in the first 4096 bytes, upper-cased
    // so that lower-case tags also match.
    const QByteArray head = bytes.left(4096).toUpper();
    if (head.contains("OFXHEADER") || head.contains("<OFX>"))
        return ImportFormat::Ofx;
    if (head.contains("!TYPE:") || head.contains("!ACCOUNT"))
        return ImportFormat::Qif;
    // The e-invoice check covers a file starting with "M|", one starting with a UTF-8 byte order
    // mark before "M|", and an "M|" line further down.
    if (bytes.startsWith("M|") || head.contains("\nM|") || bytes.startsWith("\xEF\xBB\xBFM|"))
        return ImportFormat::Einvoice;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ofx") || suffix == QLatin1String("qfx"))
        return ImportFormat::Ofx;
    if (suffix == QLatin1String("qif"))
        return ImportFormat::Qif;
    // Anything not recognised by content or suffix is read as CSV.
    return ImportFormat::Csv;
}

struct RoleWord {
    const char *role;
    const char *chinese;
};

const RoleWord roleWords[] = {
    {"date", "日期"}, {"amount", "金額"}, {"debit", "支出"}, {"credit", "存入"}, {"description", "說明"}, {"", "略過"},
};

ImportReading refused(const QString &why)
{
    return {false, why, {}};
}

ImportReading tooLarge()
{
    return refused(QStringLiteral("檔案太大（超過 %1 MB），不像是一般的銀行、信用卡或電子發票匯出檔；請分成較短的期間匯出。")
                       .arg(MaxImportFileBytes / (1024 * 1024)));
}

ImportReading readAs(ImportFormat format, const QString &path, const QByteArray &bytes, const ImportChoices &choices,
                     const ImportProgress &progress)
{
    // OFX is given the raw bytes. Every other format needs the bytes decoded to text first.
    if (format == ImportFormat::Ofx)
        return ReadOfx(path, bytes, progress);
    const std::optional<QString> text = DecodeFileText(bytes);
    if (!text)
        return refused(QStringLiteral("無法讀取這個檔案：它不是文字檔，或不是 UTF-8 或 Big5 編碼。"));
    switch (format) {
    case ImportFormat::Qif:
        return ReadQif(*text, choices, progress);
    case ImportFormat::Einvoice:
        return ReadEinvoice(*text, progress);
    default:
        return ReadCsv(*text, choices, progress);
    }
}

// A day the book cannot hold (a mistyped year, a damaged file) refuses its
// own row; the other rows still come in.
void refuseDaysOutsideTheBook(ImportedFile &file)
{
    // The stable partition keeps the rows in file order, with the rows on book days first.
    const auto outside = std::stable_partition(file.rows.begin(), file.rows.end(),
                                               [](const ImportRow &row) { return IsBookDay(row.day); });
    for (auto row = outside; row != file.rows.end(); ++row)
        file.refusals.push_back({row->line, DayRangeMessage()});
    file.rows.erase(outside, file.rows.end());
    // Refusals from the reader and the ones just added are merged into line order. The stable sort
    // keeps refusals that share a line in their order.
    std::stable_sort(file.refusals.begin(), file.refusals.end(),
                     [](const ImportRefusal &a, const ImportRefusal &b) { return a.line < b.line; });
}

} // namespace

std::optional<QStringList> ColumnRoles(const QString &list)
{
    QStringList roles;
    // Separators may be ASCII commas or ideographic commas, after width folding. For example,
    // "日期,,金額" gives "date", "", "amount".
    for (const QString &word : FoldWidth(list).split(QRegularExpression(QStringLiteral("[,、]")))) {
        const QString plain = word.trimmed().toLower();
        const RoleWord *found = nullptr;
        for (const RoleWord &candidate : roleWords) {
            if (plain == QLatin1String(candidate.role) || plain == QString::fromUtf8(candidate.chinese))
                found = &candidate;
        }
        // A single unknown word refuses the whole list rather than skipping that column.
        if (!found)
            return std::nullopt;
        roles << QString::fromLatin1(found->role);
    }
    return roles;
}

std::optional<ImportFormat> ImportFormatNamed(const QString &name)
{
    for (const FormatEntry &entry : formats) {
        if (name == QLatin1String(entry.name))
            return entry.format;
    }
    return std::nullopt;
}

bool GoOn(const ImportProgress &progress, qint64 done, qint64 total)
{
    // With no callback, reading always goes on. With a total of zero, the fraction reported is
    // 1.0.
    return !progress || progress(total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0);
}

QString TooManyRowsText(qint64 count)
{
    return QStringLiteral("檔案有 %1 筆交易，超過一次能匯入的 %2 筆；請分成較短的期間匯出後分次匯入。")
        .arg(count)
        .arg(MaxImportRows);
}

QString StoppedText()
{
    return QStringLiteral("已停止讀取檔案，沒有匯入任何資料。");
}

ImportReading ReadImportFile(const QString &path, const ImportChoices &choices, const ImportProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("無法開啟檔案 ") + path + QStringLiteral("：") + file.errorString());
    // This check follows the open so that a path which opens but is not a regular file is still
    // refused.
    if (!QFileInfo(path).isFile())
        return refused(path + QStringLiteral(" 不是一般檔案。"));
    if (file.size() > MaxImportFileBytes)
        return tooLarge();
    // Reading one byte past the limit lets the next check catch a file that grew after its size
    // was taken.
    const QByteArray bytes = file.read(MaxImportFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("無法讀取檔案 ") + path + QStringLiteral("：") + file.errorString());
    // The file may have grown since its size was asked.
    if (bytes.size() > MaxImportFileBytes)
        return tooLarge();
    // A file of only whitespace counts as empty.
    if (bytes.trimmed().isEmpty())
        return refused(QStringLiteral("檔案是空的，沒有可匯入的資料。"));
    const ImportFormat format = choices.format == ImportFormat::Detect ? detectFormat(path, bytes) : choices.format;
    ImportReading reading = readAs(format, path, bytes, choices, progress);
    if (!reading.ok)
        return reading;
    // The limit counts refused rows too, so a file is judged by how many transactions it holds.
    // For example, 99,990 rows plus 20 refusals is over 100,000.
    if (const size_t count = reading.file.rows.size() + reading.file.refusals.size(); count > MaxImportRows)
        return refused(TooManyRowsText(static_cast<qint64>(count)));
    // Day checks come after the row limit, so a file refused for its size never reaches them.
    refuseDaysOutsideTheBook(reading.file);
    return reading;
}
