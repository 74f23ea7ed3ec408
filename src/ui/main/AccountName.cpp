#include "ui/main/AccountName.h"

#include <QList>

QString AccountIdOf(const QString &key, const QString &parentKey)
{
    QString id = key;
    if (!parentKey.isEmpty())
        id.remove(parentKey, Qt::CaseSensitive);
    return id;
}

QString CutAccountName(const QString &name)
{
    constexpr qsizetype longest = 20;
    const QList<uint> characters = name.toUcs4();
    if (characters.size() <= longest)
        return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), longest);
}
