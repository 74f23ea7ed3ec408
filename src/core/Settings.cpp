#include "core/Settings.h"

#include "core/ProgramFolder.h"
#include "data/ProgramState.h"

#include <QDate>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString section = QStringLiteral("Settings/");

QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QStringLiteral("Lumbrix"), QStringLiteral("Lumbrix"));
}

bool isYear(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    return digits.match(text).hasMatch();
}

bool isMonth(const QString &text)
{
    static const QRegularExpression month(QStringLiteral("^([1-9]|1[0-2])$"));
    return month.match(text).hasMatch();
}

bool isDay(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy/MM/dd")).isValid();
}

} // namespace

QVariant GetSetting(const QString &key, const QVariant &defaultValue)
{
    return store().value(section + key, defaultValue);
}

void SaveSetting(const QString &key, const QVariant &value)
{
    store().setValue(section + key, value);
}

QStringList SettingKeysUnder(const QString &group)
{
    QSettings settings = store();
    settings.beginGroup(section + group);
    return settings.childKeys();
}

QString DatabasePassword()
{
    return GetSetting(QStringLiteral("DatabasePassword"), DefaultDatabasePassword).toString();
}

bool IsValidPeriod(const QString &mode, const QString &parameter1, const QString &parameter2)
{
    bool isNumber = false;
    const long value = mode.toLong(&isNumber);
    if (!isNumber)
        return false;
    switch (value) {
    case PeriodAll:
        return parameter1.isEmpty() && parameter2.isEmpty();
    case PeriodYear:
        return isYear(parameter1) && parameter2.isEmpty();
    case PeriodMonth:
        return isYear(parameter1) && isMonth(parameter2);
    case PeriodDay:
        return isDay(parameter1) && parameter2.isEmpty();
    case PeriodRange:
        return isDay(parameter1) && isDay(parameter2);
    default:
        return false;
    }
}

void LoadSettings()
{
    const QString mode = GetSetting(QStringLiteral("PeriodMode"), QStringLiteral("0")).toString();
    const QString parameter1 = GetSetting(QStringLiteral("Parameter1")).toString();
    const QString parameter2 = GetSetting(QStringLiteral("Parameter2")).toString();
    if (IsValidPeriod(mode, parameter1, parameter2)) {
        PeriodMode = mode.toLong();
        Parameter1 = parameter1;
        Parameter2 = parameter2;
    } else {
        PeriodMode = PeriodAll;
        Parameter1.clear();
        Parameter2.clear();
    }
    TodayFile = ProgramFolder()
        + GetSetting(QStringLiteral("TodayFile"), QStringLiteral("\\Today\\Today.htm")).toString();
}

void SaveSettings()
{
    SaveSetting(QStringLiteral("PeriodMode"), QString::number(PeriodMode));
    SaveSetting(QStringLiteral("Parameter1"), Parameter1);
    SaveSetting(QStringLiteral("Parameter2"), Parameter2);
    // The folder is compared in the stored separator form too: here it is
    // written with "/", and would otherwise never match after the swap.
    TodayFile.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString folder = ProgramFolder();
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    TodayFile.remove(folder, Qt::CaseSensitive);
    SaveSetting(QStringLiteral("TodayFile"), TodayFile);
}
