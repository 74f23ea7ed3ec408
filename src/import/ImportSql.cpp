#include "import/ImportSql.h"

#include "data/SqlText.h"

QString SqlImportCandidates(const QString &table, const QString &from, const QString &to)
{
    return QStringLiteral("SELECT %1.Date, %1.Amount, %1.Description FROM %1 WHERE %1.Date >= #").arg(table) + from
        + QStringLiteral("# AND %1.Date <= #").arg(table) + to + QStringLiteral("#");
}

QString SqlImportedIDs(const QString &kind, const QString &table)
{
    return QStringLiteral("SELECT ImportKey.ExternalID FROM ImportKey INNER JOIN %1 ON ImportKey.RowID = %1.ID "
                          "WHERE ImportKey.Kind = '").arg(table)
        + SqlText(kind) + QStringLiteral("' AND ImportKey.TableName = '") + table + QStringLiteral("'");
}

QString SqlNewestID(const QString &table)
{
    return QStringLiteral("SELECT Max(%1.ID) AS ID FROM %1").arg(table);
}

QString SqlForgetImportedID(const QString &kind, const QString &externalID)
{
    return QStringLiteral("DELETE FROM ImportKey WHERE Kind = '") + SqlText(kind)
        + QStringLiteral("' AND ExternalID = '") + SqlText(externalID) + QStringLiteral("'");
}

QString SqlRememberImportedID(const QString &kind, const QString &externalID, const QString &table,
                              const QString &rowID)
{
    return QStringLiteral("INSERT INTO ImportKey (Kind, ExternalID, TableName, RowID) VALUES ('") + SqlText(kind)
        + QStringLiteral("', '") + SqlText(externalID) + QStringLiteral("', '") + table + QStringLiteral("', ")
        + rowID + QStringLiteral(")");
}
