#include "export/ListCsv.h"

#include "data/NumberFormat.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QFileDevice>
#include <QSaveFile>
#include <QStringList>

namespace {

QString csvField(const QString &text)
{
    // A leading =, +, - or @ would make a spreadsheet run the text as a
    // formula; only plain numbers may start with a sign.
    QString field = text;
    static const QString formulaStarts = QStringLiteral("=+-@");
    bool isNumber = false;
    field.toDouble(&isNumber);
    if (!field.isEmpty() && formulaStarts.contains(field.front()) && !isNumber)
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
        || field.contains(QLatin1Char('\r')) || field != field.trimmed()) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString cellText(const QAbstractItemModel &model, const QModelIndex &index, int valueRole)
{
    const QVariant value = model.data(index, valueRole);
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    if (value.typeId() == QMetaType::Double)
        return PlainNumber(value.toDouble());
    return model.data(index, Qt::DisplayRole).toString();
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
            cells << csvField(cellText(model, model.index(row, column), roles.value));
        lines << cells.join(QLatin1Char(','));
    }
    const QByteArray bytes = "\xEF\xBB\xBF" + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
