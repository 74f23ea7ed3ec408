#include "data/BookKey.h"

#include "core/PasswordHash.h"
#include "core/Settings.h"

#include <QFile>

namespace {

QString keyText(const QByteArray &key, const QByteArray &salt)
{
    if (key.isEmpty())
        return {};
    return QStringLiteral("x'") + QString::fromLatin1(key.toHex() + salt.toHex()) + QStringLiteral("'");
}

} // namespace

QString BookKey(const QString &password, const QByteArray &salt)
{
    return keyText(DeriveKey(password, salt), salt);
}

QString NewBookKey(const QString &password)
{
    return BookKey(password, RandomBytes(KeySaltBytes));
}

QByteArray BookSalt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(KeySaltBytes);
    return salt.size() == KeySaltBytes ? salt : QByteArray();
}

QStringList FormerBookKeys()
{
    QStringList keys{QStringLiteral("Lumbrix-book-key-2005")};
    const QString setting = GetSetting(QStringLiteral("DatabasePassword")).toString();
    if (!setting.isEmpty() && !keys.contains(setting))
        keys << setting;
    return keys;
}
