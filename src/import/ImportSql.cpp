/*
 * Builds the SQL texts the import runs. Only the table name is written into the text, through arg;
 * every other value is left as a bound parameter. SqlRememberImportedID reads last_insert_rowid(),
 * so it has to run on the same connection right after the expense or revenue insert it records.
 */
#include "import/ImportSql.h"

QString SqlImportCandidates(const QString &table)
{
    return QStringLiteral("SELECT Date, Amount, Description FROM %1 WHERE Date >= ? AND Date <= ?").arg(table);
}

QString SqlImportedIDs(const QString &table)
{
    // The inner join drops every ImportKey entry whose row is gone from TABLE.
    return QStringLiteral("SELECT ImportKey.ExternalID FROM ImportKey INNER JOIN %1 ON ImportKey.RowID = %1.ID "
                          "WHERE ImportKey.Kind = ? AND ImportKey.TableName = ?")
        .arg(table);
}

QString SqlImportExpense()
{
    return QStringLiteral("INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid) "
                          "VALUES (?, ?, ?, ?, ?, ?)");
}

QString SqlImportRevenue()
{
    return QStringLiteral("INSERT INTO Revenue (AccountID, Date, Amount, Description) VALUES (?, ?, ?, ?)");
}

QString SqlRememberImportedID()
{
    return QStringLiteral("INSERT OR REPLACE INTO ImportKey (Kind, ExternalID, TableName, RowID) "
                          "VALUES (?, ?, ?, last_insert_rowid())");
}
