#include "export/ListCsv.h"

#include "data/NumberFormat.h"
#include "export/ExportFile.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// A text a spreadsheet would run as a formula: its first character that is
// not blank (a leading tab or line break is skipped by some programs) is
// =, +, - or @. A text that is a plain number, such as "-5", runs nothing.
bool startsFormula(const QString &text)
{
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
    return first != text.cend() && QStringLiteral("=+-@").contains(*first)
        && !plainNumber.match(text.trimmed()).hasMatch();
}

// A number is written as it is; a text that would start a formula is
// guarded by an apostrophe, which spreadsheets show as text.
QString csvField(const QString &text, bool isText = true)
{
    QString field = text;
    if (isText && startsFormula(field))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
        || field.contains(QLatin1Char('\r')) || field != field.trimmed()) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString cellField(const QAbstractItemModel &model, const QModelIndex &index, int valueRole)
{
    const QVariant value = model.data(index, valueRole);
    if (value.typeId() == QMetaType::QDate)
        return csvField(value.toDate().toString(QStringLiteral("yyyy/MM/dd")), false);
    if (value.typeId() == QMetaType::Double)
        return csvField(PlainNumber(value.toDouble()), false);
    return csvField(model.data(index, Qt::DisplayRole).toString());
}

} // namespace

bool WriteListCsv(const QAbstractItemModel &model, const ListCsvRoles &roles, const QString &path, QString *error)
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column)
        header << csvField(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    lines << header.join(QLatin1Char(','));
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), roles.tag).toString() == QLatin1String("Total"))
            continue;
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << cellField(model, model.index(row, column), roles.value);
        lines << cells.join(QLatin1Char(','));
    }
    const QByteArray bytes = "\xEF\xBB\xBF" + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return WriteExportFile(path, bytes, error);
}
