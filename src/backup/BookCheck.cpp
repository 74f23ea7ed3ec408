#include "backup/BookCheck.h"

#include "data/Connection.h"
#include "data/RecordSet.h"

#include <QStringList>

QString BookDamage(Connection &book, const QString &schema)
{
    RecordSet result;
    StoreError error;
    if (!book.Query(QStringLiteral("PRAGMA ") + schema + QStringLiteral(".quick_check"), result, &error))
        return error.description;
    QStringList problems;
    for (; !result.AtEOF(); result.MoveNext())
        problems << result.Fields(result.ColumnNames().front()).Value.toString();
    const QString found = problems.join(QLatin1Char('\n'));
    return found == QLatin1String("ok") ? QString() : found;
}
