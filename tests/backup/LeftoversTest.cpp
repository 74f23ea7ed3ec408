#include "LumbrixTest.h"

#include "backup/BookBackup.h"
#include "backup/Leftovers.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class LeftoversTest : public LumbrixTest
{
};

// What the program's unfinished writes leave goes; the person's files with
// names alike stay, whatever folder of ours they are in.
TEST_F(LeftoversTest, OnlyTheProgramsOwnUnfinishedWritesGo)
{
    const QString program = Folder();
    const QString today = Folder() + QStringLiteral("/Today");
    const QString backup = BackupFolder();
    const QString settings = QFileInfo(SettingsFile()).absolutePath();
    const struct {
        QString folder;
        const char *name;
        bool removed;
    } cases[] = {
        {program, ".Home.mdb.q9W8eR", true},          // a password change cut short
        {program, ".Home.mdb.q9W8eR-journal", true},
        {program, ".Lumbrix_template.AbCdEf", true},  // a template taken over
        {program, ".Home.mdb.restoring", true},       // a restore cut short
        {program, ".家用 帳本.mdb.restoring", true},
        {program, "Home.mdb", false},
        {program, "Home.mdb-journal", false},         // the book's own, played back at its next open
        {program, ".hidden", false},
        {program, "Home.mdb.backup", false},
        {program, ".Home.mdb.bak", false},
        {program, ".Home.mdb.toolong7", false},
        {program, ".Home.mdb.restoring.old", false},
        {program, "Home.mdb.restoring", false},
        {program, ".notes.txt.AbCdEf", false},
        {today, ".Today.htm.AbC123", true},
        {today, ".TodayRevenue.gif.x1Y2z3", true},
        {today, "Today.htm", false},
        {today, ".Today.htm.toolong7", false},
        {today, ".photo.jpg.AbCdEf", false},
        {backup, ".Home-20261213-101500.mdb.partial", true},   // a backup on a full disk
        {backup, ".Home-20261213-101500.mdb.partial-journal", true},
        {backup, ".Home-20261213-101500-2-damaged.mdb.partial", true},
        {backup, ".Home-20261213-101500-former-key.mdb.partial", true},   // a former-key book kept at a takeover
        {backup, "Home-20261212-101500.mdb-journal", true},    // its backup already rotated away
        {backup, "Home-20261213-101501.mdb", false},
        {backup, "Home-20261213-101501.mdb-journal", false},   // kept with its backup
        {backup, "Home-20261213-101502-damaged.mdb", false},
        {backup, ".notes.partial", false},
        {backup, ".Home-20261213-101500.mdb.partial.txt", false},
        {backup, "Home.mdb-journal", false},
        {backup, "Home-20261213-101500.mdb.partial", false},
        {settings, ".Lumbrix.ini.Zz9Yy8", true},
        {settings, ".Lumbrix.ini.Zz9Yy8.AbCdEf", true},
        {settings, ".Lumbrix.ini.Zz9Yy8.lock", true},
        {settings, "Lumbrix.ini", false},
        {settings, ".Other.ini.Zz9Yy8", false},
        {settings, "Lumbrix.ini.bak", false},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(QDir().mkpath(c.folder));
        QFile file(c.folder + QLatin1Char('/') + QString::fromUtf8(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.name;
    }

    RemoveLeftovers();

    for (const auto &c : cases)
        EXPECT_EQ(QFileInfo::exists(c.folder + QLatin1Char('/') + QString::fromUtf8(c.name)), !c.removed) << c.name;
}

} // namespace
