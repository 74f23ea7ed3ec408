/*
 * Hashes and checks book passwords as libsodium argon2id strings, derives a book key from a
 * password and salt, and draws random bytes. Each entry point first ensures libsodium is
 * initialised. Passwords are copied into a UTF-8 SecretText before libsodium sees them, so their
 * bytes sit in sodium-allocated memory.
 */
#include "core/PasswordHash.h"

#include "core/SecretText.h"

#include <sodium.h>
#include <stdexcept>

namespace {

void initialiseSodium()
{
    // Initialisation is tried once per process; a failure is remembered, and every later call
    // throws.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

QString HashPassword(const QString &password)
{
    initialiseSodium();
    const SecretText secret = SecretText::Utf8(password);
    // An empty secret from a non-empty password means the locked buffer could not be allocated.
    if (secret.isEmpty() && !password.isEmpty())
        throw std::runtime_error("out of memory while hashing a password");
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, secret.data(), static_cast<unsigned long long>(secret.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(hashed);
}

bool VerifyPassword(const QVariant &stored, const QString &typed)
{
    // With no stored hash there is nothing to compare, so this fails before libsodium is touched.
    if (stored.isNull() || !stored.isValid())
        return false;
    initialiseSodium();
    const QByteArray hashed = stored.toString().toLatin1();
    const SecretText secret = SecretText::Utf8(typed);
    // An empty stored string, or a failed secret allocation, fails verification instead of
    // throwing.
    if (hashed.isEmpty() || (secret.isEmpty() && !typed.isEmpty()))
        return false;
    return crypto_pwhash_str_verify(hashed.constData(), secret.data(),
                                    static_cast<unsigned long long>(secret.size())) == 0;
}

SecretText DeriveKey(const QString &password, const QByteArray &salt)
{
    static_assert(KeySaltBytes == crypto_pwhash_SALTBYTES);
    initialiseSodium();
    // A salt of the wrong length gives an empty key, which callers must treat as failure.
    if (salt.size() != KeySaltBytes)
        return {};
    const SecretText secret = SecretText::Utf8(password);
    SecretText key = SecretText::OfSize(KeyBytes);
    if (key.isEmpty() || (secret.isEmpty() && !password.isEmpty()))
        return {};
    // Uses the same interactive limits as HashPassword.
    if (crypto_pwhash(reinterpret_cast<unsigned char *>(key.data()), static_cast<unsigned long long>(key.size()),
                      secret.data(), static_cast<unsigned long long>(secret.size()),
                      reinterpret_cast<const unsigned char *>(salt.constData()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                      crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return {};
    return key;
}

QByteArray RandomBytes(int count)
{
    initialiseSodium();
    QByteArray bytes(count, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<size_t>(count));
    return bytes;
}
