#pragma once
// The per-user settings store: application "Lumbrix", section "Settings".

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The file the settings are kept in; its folder holds nothing else of ours.
QString SettingsFile();
// The folder of the settings file.
QString SettingsFolder();

QVariant GetSetting(const QString &key, const QVariant &defaultValue = {});
// A stored number; none when it is absent or its text is not a finite number
// from MINIMUM to MAXIMUM. A damaged setting must never lock a user out of
// the program, so callers use their default then.
std::optional<double> GetNumberSetting(const QString &key, double minimum, double maximum);
// Replaces the settings file with one that holds VALUE too; the file is
// readable by its owner only. A write the disk refuses keeps the old file
// and is reported; false then.
bool SaveSetting(const QString &key, const QVariant &value);
// The same without a report, for a value the program works out again when
// it is missing.
bool TrySaveSetting(const QString &key, const QVariant &value);
// Takes KEY out of the settings file (nothing is written when it is not
// there); false when the write failed, without a report.
bool TryRemoveSetting(const QString &key);
// The keys stored under GROUP (itself a key with "/" parts), in order.
QStringList SettingKeysUnder(const QString &group);

// Display period and dashboard start page, read once after the login. A
// damaged period loads as all dates, a start page that is not a page file
// of the Today folder as the today page.
void LoadSettings();
// Written once, when the main window unloads; false when a write failed.
bool SaveSettings();

// Whether the three period values make sense together; a damaged stored
// period is loaded as all dates instead.
bool IsValidPeriod(const QString &mode, const QString &parameter1, const QString &parameter2);
