#pragma once
// A book's key comes from its login password and the book's own salt, the
// first bytes of its file (SQLCipher keeps them in the clear). Nothing the
// program ships or stores opens a book.

#include "core/SecretText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The raw key text (x'…', key and salt) that opens the book whose salt is
// SALT with PASSWORD, in locked memory; empty when the key cannot be derived.
SecretText BookKey(const QString &password, const QByteArray &salt);

// Why a key text came back empty.
inline const QString KeyUnavailable = QStringLiteral("記憶體不足，無法由密碼產生帳本的金鑰。");

// The key text for a new file under a fresh random salt; SQLCipher writes
// the salt into the file it creates with it.
SecretText NewBookKey(const QString &password);

// The salt at the start of the file at PATH; empty when it is shorter.
QByteArray BookSalt(const QString &path);

// The keys books of the former kind were locked with: the one the program
// used to ship, and the DatabasePassword a user may have set. Used only to
// take such a book over; a book never stays locked with one.
QStringList FormerBookKeys();

// Takes the DatabasePassword setting out of the settings file once no book of
// the program folder opens with it any more: a key kept in the clear.
void ForgetFormerKeyUnlessNeeded();
