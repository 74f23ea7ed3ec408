#include "core/PasswordHash.h"

#include <sodium.h>
#include <stdexcept>

namespace {

void initialiseSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

QString HashPassword(const QString &password)
{
    initialiseSodium();
    const QByteArray secret = password.toUtf8();
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, secret.constData(), static_cast<unsigned long long>(secret.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(hashed);
}

bool VerifyPassword(const QVariant &stored, const QString &typed)
{
    if (stored.isNull() || !stored.isValid())
        return false;
    initialiseSodium();
    const QByteArray hashed = stored.toString().toLatin1();
    const QByteArray secret = typed.toUtf8();
    if (hashed.isEmpty())
        return false;
    return crypto_pwhash_str_verify(hashed.constData(), secret.constData(),
                                    static_cast<unsigned long long>(secret.size())) == 0;
}
