/*
 * Removes every occurrence of parentKey from key; an empty parentKey returns key unchanged.
 */
#include "ui/main/AccountName.h"

QString AccountIdOf(const QString &key, const QString &parentKey)
{
    QString id = key;
    if (!parentKey.isEmpty())
        id.remove(parentKey, Qt::CaseSensitive);
    return id;
}
