#pragma once
// The per-user settings store: application "Lumbrix", section "Settings".

#include <QString>
#include <QVariant>

QVariant GetSetting(const QString &key, const QVariant &defaultValue = {});
void SaveSetting(const QString &key, const QVariant &value);

// Display period and dashboard start page, read once after the login.
void LoadSettings();
// Written once, when the main window unloads.
void SaveSettings();

// Whether the three period values make sense together; a damaged stored
// period is loaded as all dates instead.
bool IsValidPeriod(const QString &mode, const QString &parameter1, const QString &parameter2);
