/*
 * Checks that replacing a file keeps the old file whole and names the path when the disk refuses
 * the write. It covers raw bytes, dashboard pages, chart GIFs and the settings store, and also
 * checks that files the program writes end up open to their owner alone. A scoped FileSizeLimit
 * makes the writes fail while it lives. Each test compares the file's bytes before and after, and
 * checks that no dot-named file is left beside it. The settings case reads the fixture's messages
 * record to see what was shown.
 */
#include "FileSizeLimit.h"
#include "LumbrixTest.h"

#include "charts/GifWriter.h"
#include "core/ProgramFolder.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "dashboard/PageFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <functional>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file reads like an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An ASSERT in a void helper leaves only the helper, so a failed open skips this write but
    // does not stop the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList hiddenFiles(const QString &folder)
{
    // QDir::Hidden is needed because dot-named files count as hidden on Unix and entryList would
    // skip them, so any leftover side file of a refused write shows up here.
    return QDir(folder).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

// Qt reports the current user's bits alongside the owner's, so a file owned by the test's user and
// open to its owner alone has all four set.
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

} // namespace

class SafeFileTest : public LumbrixTest
{
};

TEST_F(SafeFileTest, AWriteTheDiskRefusesKeepsTheOldFileAndNamesIt)
{
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    using Writer = std::function<bool(const QString &, QString &)>;
    const struct {
        const char *what;
        const char *file;
        Writer write;
    } cases[] = {
        // Small writes sit in Qt's buffer until the flush; large ones go at once.
        {"a small file", "small.htm", [](const QString &path, QString &error) {
             return ReplaceFile(path, QByteArray(1000, 'x'), error);
         }},
        {"a large file", "large.htm", [](const QString &path, QString &error) {
             return ReplaceFile(path, QByteArray(100000, 'x'), error);
         }},
        {"a dashboard page", "Today.htm", [](const QString &path, QString &error) {
             return WritePageFile(path, QString(2000, QChar(0x6536)), error);
         }},
        {"a chart image", "TodayRevenue.gif", [&picture](const QString &path, QString &error) {
             return WriteGif(picture, path, &error);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Folder() + QLatin1Char('/') + QLatin1String(c.file);
        put(path, "old");
        QString error;
        // Starts true, so the EXPECT_FALSE below passes only if the writer really ran and returned
        // false.
        bool written = true;
        {
            // The limit lasts only to the end of this block, so the retry below runs without it.
            // 100 bytes is below every case: 1,000 and 100,000 bytes, 2,000 characters, a 300 ×
            // 150 picture.
            const FileSizeLimit nearlyFull(100);
            written = c.write(path, error);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_EQ(contentOf(path), QByteArray("old"));
        EXPECT_TRUE(hiddenFiles(Folder()).isEmpty()) << hiddenFiles(Folder()).join(' ').toStdString();
        // With room again the same write goes through.
        EXPECT_TRUE(c.write(path, error)) << error.toStdString();
        // More than 100 bytes shows the retry wrote past the very limit that stopped the first
        // attempt.
        EXPECT_GT(contentOf(path).size(), 100);
    }
}

TEST_F(SafeFileTest, SettingsTheDiskRefusesKeepTheOldFileAndAreReported)
{
    // Writes a known value first, so the store file exists and has bytes to compare against.
    SaveSetting(QStringLiteral("TodayFile"), QStringLiteral("\\Today\\Today.htm"));
    // Path of the store file, used to read its bytes directly and to find it in the report.
    const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumbrix"),
                                   QStringLiteral("Lumbrix"))
                             .fileName();
    const QByteArray before = contentOf(file);
    bool saved = true;
    {
        // Ten bytes is far below the 500-character value, so this save is expected to fail and
        // raise exactly one message naming the store file.
        const FileSizeLimit nearlyFull(10);
        saved = SaveSetting(QStringLiteral("Parameter1"), QString(500, QLatin1Char('9')));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(contentOf(file), before);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(file)) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(hiddenFiles(QFileInfo(file).absolutePath()).isEmpty());
    // The value saved before the failure still reads back, so the refused save left the store as
    // it was.
    EXPECT_EQ(GetSetting(QStringLiteral("TodayFile")).toString(), QStringLiteral("\\Today\\Today.htm"));
}

TEST_F(SafeFileTest, ThePersonsFilesAreTheirsAlone)
{
    // A program folder the program makes; files written into it.
    const QString home = Folder() + QStringLiteral("/home/Lumbrix");
    // Points the program folder at a fresh path under the test folder; ProgramFolder() is expected
    // to create it with read, write and search for the owner only.
    qputenv("LUMBRIX_HOME", home.toLocal8Bit());
    EXPECT_EQ(ProgramFolder(), home);
    EXPECT_EQ(QFileInfo(home).permissions(), OwnerOnly | QFile::ExeOwner | QFile::ExeUser);

    const QString page = home + QStringLiteral("/page.htm");
    put(page, "old");
    // Opens the old page to group and others first, so the check below shows a rewrite does not
    // keep the old file's wider mode.
    QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QString error;
    ASSERT_TRUE(WritePageFile(page, QStringLiteral("新"), error)) << error.toStdString();
    EXPECT_EQ(QFile::permissions(page), OwnerOnly);
    const QString image = home + QStringLiteral("/chart.gif");
    ASSERT_TRUE(WriteGif(QImage(30, 15, QImage::Format_RGB32), image, &error)) << error.toStdString();
    EXPECT_EQ(QFile::permissions(image), OwnerOnly);

    SaveSetting(QStringLiteral("PeriodMode"), QStringLiteral("0"));
    const QString settings = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumbrix"),
                                       QStringLiteral("Lumbrix"))
                                 .fileName();
    EXPECT_EQ(QFile::permissions(settings), OwnerOnly);
}
