#pragma once
// The per-user settings store: application "Lumbrix", section "Settings".

#include <QString>
#include <QStringList>
#include <QVariant>

QVariant GetSetting(const QString &key, const QVariant &defaultValue = {});
void SaveSetting(const QString &key, const QVariant &value);
// The keys stored under GROUP (itself a key with "/" parts), in order.
QStringList SettingKeysUnder(const QString &group);

// The key that locks every book file. Kept in the settings so that no secret
// is built into the program; the default is what the template is made with.
QString DatabasePassword();
inline const QString DefaultDatabasePassword = QStringLiteral("Lumbrix-book-key-2005");

// Display period and dashboard start page, read once after the login.
void LoadSettings();
// Written once, when the main window unloads.
void SaveSettings();

// Whether the three period values make sense together; a damaged stored
// period is loaded as all dates instead.
bool IsValidPeriod(const QString &mode, const QString &parameter1, const QString &parameter2);
