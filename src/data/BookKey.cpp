#include "data/BookKey.h"

#include "core/PasswordHash.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "data/Connection.h"

#include <QDir>
#include <QFile>
#include <sodium.h>

namespace {

// SQLCipher's raw key text, x'<key><salt>' in hexadecimal, written straight
// into locked memory.
SecretText keyText(const SecretText &key, const QByteArray &salt)
{
    const qsizetype keyDigits = 2 * key.size();
    const qsizetype saltDigits = 2 * salt.size();
    // sodium_bin2hex ends what it writes with a zero byte.
    SecretText text = SecretText::OfSize(2 + keyDigits + saltDigits + 2);
    if (key.isEmpty() || text.isEmpty())
        return {};
    char *digits = text.data();
    digits[0] = 'x';
    digits[1] = '\'';
    sodium_bin2hex(digits + 2, static_cast<size_t>(keyDigits + 1),
                   reinterpret_cast<const unsigned char *>(key.data()), static_cast<size_t>(key.size()));
    sodium_bin2hex(digits + 2 + keyDigits, static_cast<size_t>(saltDigits + 1),
                   reinterpret_cast<const unsigned char *>(salt.constData()), static_cast<size_t>(salt.size()));
    digits[2 + keyDigits + saltDigits] = '\'';
    text.Truncate(2 + keyDigits + saltDigits + 1);
    return text;
}

const QString formerKeySetting = QStringLiteral("DatabasePassword");

} // namespace

SecretText BookKey(const QString &password, const QByteArray &salt)
{
    return keyText(DeriveKey(password, salt), salt);
}

SecretText NewBookKey(const QString &password)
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
    const QString setting = GetSetting(formerKeySetting).toString();
    if (!setting.isEmpty() && !keys.contains(setting))
        keys << setting;
    return keys;
}

void ForgetFormerKeyUnlessNeeded()
{
    const QString setting = GetSetting(formerKeySetting).toString();
    // A book in the program folder that still opens with it would be locked
    // out for good: the setting goes with the last of them. Opened for
    // writing, as a login would, so that a journal a crash left is settled
    // rather than taken for a key that does not fit.
    if (!setting.isEmpty()) {
        const QDir folder(ProgramFolder());
        for (const QString &name : folder.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            StoreError ignored;
            if (Connection::Open(folder.filePath(name), SecretText::Utf8(setting), &ignored))
                return;
        }
    }
    TryRemoveSetting(formerKeySetting);
}
