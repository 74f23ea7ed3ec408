#pragma once
// Book passwords are kept as salted hashes (libsodium's argon2id strings), and
// a book's key is derived from its password the same way.

#include "core/SecretText.h"

#include <QString>
#include <QVariant>

// The password of a new book, until its owner changes it.
inline const QString InitialPassword = QStringLiteral("lumbrix");

QString HashPassword(const QString &password);

// True when the typed text is exactly the password behind the stored hash;
// a null or empty stored value matches nothing.
bool VerifyPassword(const QVariant &stored, const QString &typed);

// Bytes of a book's salt and of the key derived from it.
inline constexpr int KeySaltBytes = 16;
inline constexpr int KeyBytes = 32;

// The key a password gives with SALT (KeySaltBytes long): argon2id at the
// hash's own limits, in locked memory, so guessing a book's password from its file costs as
// much as guessing it from the stored hash. Empty when memory runs out.
SecretText DeriveKey(const QString &password, const QByteArray &salt);

// COUNT bytes from the system's random source.
QByteArray RandomBytes(int count);
