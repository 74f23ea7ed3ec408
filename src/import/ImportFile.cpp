#include "import/ImportFile.h"

#include "import/CsvFormat.h"
#include "import/EinvoiceFormat.h"
#include "import/OfxFormat.h"
#include "import/QifFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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
    const QByteArray head = bytes.left(4096).toUpper();
    if (head.contains("OFXHEADER") || head.contains("<OFX>"))
        return ImportFormat::Ofx;
    if (head.contains("!TYPE:") || head.contains("!ACCOUNT"))
        return ImportFormat::Qif;
    if (bytes.startsWith("M|") || head.contains("\nM|") || bytes.startsWith("\xEF\xBB\xBFM|"))
        return ImportFormat::Einvoice;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ofx") || suffix == QLatin1String("qfx"))
        return ImportFormat::Ofx;
    if (suffix == QLatin1String("qif"))
        return ImportFormat::Qif;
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

} // namespace

std::optional<QStringList> ColumnRoles(const QString &list)
{
    QStringList roles;
    for (const QString &word : FoldWidth(list).split(QRegularExpression(QStringLiteral("[,、]")))) {
        const QString plain = word.trimmed().toLower();
        const RoleWord *found = nullptr;
        for (const RoleWord &candidate : roleWords) {
            if (plain == QLatin1String(candidate.role) || plain == QString::fromUtf8(candidate.chinese))
                found = &candidate;
        }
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

ImportReading ReadImportFile(const QString &path, const ImportChoices &choices)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("無法開啟檔案 ") + path + QStringLiteral("：") + file.errorString());
    if (!QFileInfo(path).isFile())
        return refused(path + QStringLiteral(" 不是一般檔案。"));
    if (file.size() > MaxImportFileBytes)
        return refused(QStringLiteral("檔案太大（超過 32 MB），不像是銀行、信用卡或電子發票的匯出檔。"));
    const QByteArray bytes = file.read(MaxImportFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("無法讀取檔案 ") + path + QStringLiteral("：") + file.errorString());
    if (bytes.trimmed().isEmpty())
        return refused(QStringLiteral("檔案是空的，沒有可匯入的資料。"));
    const ImportFormat format = choices.format == ImportFormat::Detect ? detectFormat(path, bytes) : choices.format;
    if (format == ImportFormat::Ofx)
        return ReadOfx(path, bytes);
    const std::optional<QString> text = DecodeFileText(bytes);
    if (!text)
        return refused(QStringLiteral("無法讀取這個檔案：它不是文字檔，或不是 UTF-8 或 Big5 編碼。"));
    switch (format) {
    case ImportFormat::Qif:
        return ReadQif(*text, choices);
    case ImportFormat::Einvoice:
        return ReadEinvoice(*text);
    default:
        return ReadCsv(*text, choices);
    }
}
