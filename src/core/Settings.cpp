#include "core/Settings.h"

#include "core/ProgramFolder.h"
#include "core/SafeFile.h"
#include "core/ShowError.h"
#include "data/ProgramState.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const QString section = QStringLiteral("Settings/");

QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QStringLiteral("Lumbrix"), QStringLiteral("Lumbrix"));
}

// The years the store's dates can hold.
bool isYear(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    return digits.match(text).hasMatch() && text.toInt() >= 1;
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

// The INI file gives numbers and truth values back as their text.
bool sameValue(const QVariant &read, const QVariant &written)
{
    return read == written || (read.typeId() == QMetaType::QString && read.toString() == written.toString());
}

bool sameValues(const QSettings &settings, const QMap<QString, QVariant> &values)
{
    if (settings.status() != QSettings::NoError || settings.allKeys().size() != values.size())
        return false;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (!sameValue(settings.value(value.key()), value.value()))
            return false;
    }
    return true;
}

// The whole file is written as a copy beside it and renamed into place:
// QSettings writes through QSaveFile, whose commit overlooks a write the
// disk refused and would leave a cut file with a good status, so the copy is
// read back before it replaces anything.
// Without VALUE the key is taken out of the file.
bool writeSetting(const QString &key, const std::optional<QVariant> &value, QString &error)
{
    const QString file = store().fileName();
    const QFileInfo before(file);
    const auto fail = [&error, &file](const QString &why) {
        error = file + QStringLiteral("：") + why;
        return false;
    };
    if (!MakePrivateFolder(before.absolutePath(), &error))
        return false;
    QMap<QString, QVariant> values;
    {
        const QSettings current = store();
        for (const QString &name : current.allKeys())
            values.insert(name, current.value(name));
    }
    if (value)
        values.insert(section + key, *value);
    else
        values.remove(section + key);

    // Created for the owner only; QSettings keeps a file's permissions.
    QTemporaryFile copy(TemporaryNameTemplate(file));
    if (!copy.open())
        return fail(copy.errorString());
    copy.close();
    {
        QSettings written(copy.fileName(), QSettings::IniFormat);
        for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
            written.setValue(entry.key(), entry.value());
        written.sync();
    }
    if (!sameValues(QSettings(copy.fileName(), QSettings::IniFormat), values))
        return fail(QStringLiteral("磁碟空間不足或無法寫入"));
    QFile synced(copy.fileName());
    if (!synced.open(QIODevice::ReadOnly))
        return fail(synced.errorString());
    if (::fdatasync(synced.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // QSettings trusts a cached reading of a file whose size and time are
    // unchanged; a rewrite within the same millisecond must not look so.
    const QFileInfo after(copy.fileName());
    if (before.exists() && after.size() == before.size() && after.lastModified() == before.lastModified())
        synced.setFileTime(before.lastModified().addMSecs(1), QFileDevice::FileModificationTime);
    synced.close();
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        return fail(QStringLiteral("無法取代檔案"));
    copy.setAutoRemove(false);
    return true;
}

// A stored start page is outside input: the browser would show whatever it
// names (or read a device without end). Only a page file in this program
// folder's Today folder will do.
bool isStartPage(const QString &path)
{
    const QString page = QFileInfo(RealPath(path)).canonicalFilePath();
    const QString today = QFileInfo(TodayFolder()).canonicalFilePath();
    return !page.isEmpty() && !today.isEmpty() && page.startsWith(today + QLatin1Char('/'))
        && QFileInfo(page).isFile();
}

} // namespace

QString SettingsFile()
{
    return store().fileName();
}

QString SettingsFolder()
{
    return QFileInfo(SettingsFile()).absolutePath();
}

QVariant GetSetting(const QString &key, const QVariant &defaultValue)
{
    return store().value(section + key, defaultValue);
}

std::optional<double> GetNumberSetting(const QString &key, double minimum, double maximum)
{
    bool isNumber = false;
    const double value = GetSetting(key).toString().trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value) || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

QStringList SettingKeysUnder(const QString &group)
{
    QSettings settings = store();
    settings.beginGroup(section + group);
    return settings.childKeys();
}

bool SaveSetting(const QString &key, const QVariant &value)
{
    QString error;
    if (writeSetting(key, value, error))
        return true;
    ShowError(QStringLiteral("SaveSetting()"), QStringLiteral("modMain"), AppErrorNumber,
              QStringLiteral("無法寫入設定檔案！\r\n") + error);
    return false;
}

bool TrySaveSetting(const QString &key, const QVariant &value)
{
    QString ignored;
    return writeSetting(key, value, ignored);
}

bool TryRemoveSetting(const QString &key)
{
    if (!store().contains(section + key))
        return true;
    QString ignored;
    return writeSetting(key, std::nullopt, ignored);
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
    const QString defaultPage = QStringLiteral("\\Today\\Today.htm");
    TodayFile = ProgramFolder() + GetSetting(QStringLiteral("TodayFile"), defaultPage).toString();
    if (!isStartPage(TodayFile))
        TodayFile = ProgramFolder() + defaultPage;
}

bool SaveSettings()
{
    bool saved = SaveSetting(QStringLiteral("PeriodMode"), QString::number(PeriodMode));
    saved = SaveSetting(QStringLiteral("Parameter1"), Parameter1) && saved;
    saved = SaveSetting(QStringLiteral("Parameter2"), Parameter2) && saved;
    // The folder is compared in the stored separator form too: here it is
    // written with "/", and would otherwise never match after the swap.
    TodayFile.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString folder = ProgramFolder();
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    TodayFile.remove(folder, Qt::CaseSensitive);
    return SaveSetting(QStringLiteral("TodayFile"), TodayFile) && saved;
}
