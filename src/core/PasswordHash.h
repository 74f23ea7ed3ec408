#pragma once
// Book passwords are kept as salted hashes (libsodium's argon2id strings).

#include <QString>
#include <QVariant>

// The password of a new book, until its owner changes it.
inline const QString InitialPassword = QStringLiteral("lumbrix");

QString HashPassword(const QString &password);

// True when the typed text is exactly the password behind the stored hash;
// a null or empty stored value matches nothing.
bool VerifyPassword(const QVariant &stored, const QString &typed);
