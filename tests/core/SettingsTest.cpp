/*
 * Tests how the period fields and the start page go to and from the settings store through the
 * globals PeriodMode, Parameter1, Parameter2 and TodayFile. Stored paths use backslashes; inside
 * Folder() they are kept relative with a leading backslash, and RealPath turns the loaded form
 * back into a slash path. Damaged or out-of-range stored values load as defaults, and those
 * defaults are what a later save writes. Also covers bounded number settings and
 * InstallProgramFiles adding only what is missing.
 */
#include "LumbrixTest.h"

#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "data/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class SettingsTest : public LumbrixTest
{
};

TEST_F(SettingsTest, FirstRunStartsWithAllDatesAndTheTodayPage)
{
    LoadSettings();
    EXPECT_EQ(PeriodMode, PeriodAll);
    EXPECT_TRUE(Parameter1.isEmpty());
    EXPECT_TRUE(Parameter2.isEmpty());
    // The default is the stored backslash form appended to Folder(); only RealPath gives a path
    // that opens.
    EXPECT_EQ(TodayFile, Folder() + QStringLiteral("\\Today\\Today.htm"));
    EXPECT_EQ(RealPath(TodayFile), Folder() + QStringLiteral("/Today/Today.htm"));
}

TEST_F(SettingsTest, PeriodAndStartPageRoundTrip)
{
    PeriodMode = PeriodRange;
    Parameter1 = QStringLiteral("2005/01/01");
    Parameter2 = QStringLiteral("2005/02/28");
    // The page must exist, because a missing start page loads as the default, as a later test
    // shows.
    QDir().mkpath(Folder() + QStringLiteral("/Today"));
    QFile page(Folder() + QStringLiteral("/Today/thisweek.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    TodayFile = Folder() + QStringLiteral("/Today/thisweek.htm");
    SaveSettings();
    // SaveSettings also rewrites the global itself into the relative stored form.
    EXPECT_EQ(TodayFile, QStringLiteral("\\Today\\thisweek.htm"));
    EXPECT_EQ(GetSetting(QStringLiteral("TodayFile")).toString(), QStringLiteral("\\Today\\thisweek.htm"));

    // Clears the globals, so the checks below see only what LoadSettings read back.
    ResetProgramState();
    LoadSettings();
    EXPECT_EQ(PeriodMode, PeriodRange);
    EXPECT_EQ(Parameter1, QStringLiteral("2005/01/01"));
    EXPECT_EQ(Parameter2, QStringLiteral("2005/02/28"));
    EXPECT_EQ(RealPath(TodayFile), Folder() + QStringLiteral("/Today/thisweek.htm"));
}

TEST_F(SettingsTest, StartPageOutsideTheFolderStaysAbsolute)
{
    TodayFile = QStringLiteral("/elsewhere/page.htm");
    SaveSettings();
    // Only the separators change; a path outside Folder() is not made relative.
    EXPECT_EQ(GetSetting(QStringLiteral("TodayFile")).toString(), QStringLiteral("\\elsewhere\\page.htm"));
}

TEST_F(SettingsTest, DamagedStoredPeriodLoadsAsAllDates)
{
    // The kept cases give the valid forms: mode 1 takes a year, 2 a year and a month with no
    // leading zero, 3 a date, and 4 two dates. Mode 0 takes no parameter. Years run from 1 to
    // 9999, so "0", "0000" and "10000" fail, and "2005/02/30" is not a real date.
    const struct {
        const char *mode, *first, *second;
        bool kept;
    } cases[] = {
        {"1", "2005", "", true},
        {"2", "2004", "2", true},
        {"3", "2005/01/27", "", true},
        {"4", "2005/01/27", "2005/02/01", true},
        {"abc", "", "", false},
        {"7", "", "", false},
        {"-1", "", "", false},
        {"2", "2004", "02", false},
        {"2", "2004", "13", false},
        {"1", "year", "", false},
        {"3", "2005/02/30", "", false},
        {"4", "2005/01/27", "", false},
        {"0", "2005", "", false},
        // Years the store cannot hold end the program at the first list.
        {"1", "0", "", false},
        {"1", "0000", "", false},
        {"2", "0", "1", false},
        {"1", "10000", "", false},
        {"3", "0000/01/01", "", false},
        {"1", "9999", "", true},
        {"1", "1", "", true},
    };
    for (const auto &c : cases) {
        // All three keys are written each round, so no value carries over from the previous case.
        SaveSetting(QStringLiteral("PeriodMode"), QString::fromLatin1(c.mode));
        SaveSetting(QStringLiteral("Parameter1"), QString::fromLatin1(c.first));
        SaveSetting(QStringLiteral("Parameter2"), QString::fromLatin1(c.second));
        LoadSettings();
        if (c.kept) {
            // For kept cases only the mode and the first parameter are compared.
            EXPECT_EQ(PeriodMode, QString::fromLatin1(c.mode).toLong()) << c.mode << " " << c.first;
            EXPECT_EQ(Parameter1, QString::fromLatin1(c.first));
        } else {
            EXPECT_EQ(PeriodMode, PeriodAll) << c.mode << " " << c.first << " " << c.second;
            EXPECT_TRUE(Parameter1.isEmpty() && Parameter2.isEmpty());
        }
    }
}

TEST_F(SettingsTest, StartUpAddsMissingProgramFilesAndKeepsTheRest)
{
    const QString template_ = Folder() + QStringLiteral("/Lumbrix_template");
    QFile mine(template_);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("kept");
    mine.close();
    MakeBook(QStringLiteral("Home"));
    // The book's bytes are taken before the install, so any rewrite of it shows up below.
    const QByteArray book = [&] {
        QFile f(Folder() + QStringLiteral("/Home.mdb"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    InstallProgramFiles();

    QFile kept(template_);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    QFile after(Folder() + QStringLiteral("/Home.mdb"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), book);
    // Every file shipped in the share folder's Today folder must now exist in the user's Today
    // folder.
    const QStringList shipped = QDir(ShareFolder() + QStringLiteral("/Today")).entryList(QDir::Files);
    for (const QString &name : shipped)
        EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/Today/") + name)) << name.toStdString();

    QFile::remove(template_);
    InstallProgramFiles();
    // The user's template held the 4 bytes "kept", so a size over 4 shows that a missing template
    // is copied afresh.
    EXPECT_TRUE(QFileInfo(template_).size() > 4);
}

TEST_F(SettingsTest, AStartPageOutsideTheTodayPagesLoadsAsTheTodayPage)
{
    const QString today = Folder() + QStringLiteral("/Today");
    QDir().mkpath(today + QStringLiteral("/sub"));
    // Opening for writing creates each page empty; the QFile closes it at the end of the loop
    // body.
    for (const char *name : {"/ThisWeek.htm", "/sub/page.htm"}) {
        QFile page(today + QLatin1String(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    QFile secret(Folder() + QStringLiteral("/secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    // One link leads out of the folder; the other, differing from a real page only in case, points
    // at that page inside it. The cases expect only the second to be kept, along with real files
    // under Today, not folders, missing files or paths that climb out.
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), today + QStringLiteral("/passwd.htm")));
    ASSERT_TRUE(QFile::link(QStringLiteral("ThisWeek.htm"), today + QStringLiteral("/thisweek.htm")));
    // Folder() with the stored default appended, the same form as in the first-run test.
    const QString defaultPage = Folder() + QStringLiteral("\\Today\\Today.htm");
    const struct {
        const char *stored;
        bool kept;
    } cases[] = {
        {"\\Today\\ThisWeek.htm", true},
        {"\\Today\\thisweek.htm", true},   // the tab links' lower-case name
        {"\\Today\\sub\\page.htm", true},
        {"\\..\\..\\..\\..\\..\\..\\..\\..\\etc\\passwd", false},
        {"\\..\\..\\..\\..\\..\\..\\..\\..\\dev\\zero", false},
        {"\\Today\\..\\secret.txt", false},
        {"\\secret.txt", false},
        {"\\Today\\passwd.htm", false},   // a link out of the folder
        {"\\Today", false},
        {"\\Today\\sub", false},
        {"\\Today\\missing.htm", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SaveSetting(QStringLiteral("TodayFile"), QString::fromLatin1(c.stored));
        LoadSettings();
        // A kept page loads as Folder() followed by the stored text unchanged, backslashes
        // included.
        EXPECT_EQ(TodayFile, c.kept ? Folder() + QString::fromLatin1(c.stored) : defaultPage) << c.stored;
    }
}

TEST_F(SettingsTest, DamagedValuesAreNotSavedBack)
{
    SaveSetting(QStringLiteral("PeriodMode"), QStringLiteral("1"));
    // Year "0" under mode 1 is one of the rejected cases in the damaged-period test.
    SaveSetting(QStringLiteral("Parameter1"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("TodayFile"), QStringLiteral("\\..\\..\\etc\\passwd"));
    LoadSettings();
    // Saving straight after loading writes back the defaults the load fell back to, not the
    // damaged text.
    SaveSettings();
    EXPECT_EQ(GetSetting(QStringLiteral("PeriodMode")).toString(), QStringLiteral("0"));
    EXPECT_EQ(GetSetting(QStringLiteral("Parameter1")).toString(), QString());
    EXPECT_EQ(GetSetting(QStringLiteral("TodayFile")).toString(), QStringLiteral("\\Today\\Today.htm"));
}

TEST_F(SettingsTest, StoredNumbersMustBeFiniteAndInRange)
{
    const struct {
        const char *stored;
        std::optional<double> read;
    } cases[] = {
        {"2400", 2400}, {" 12.5 ", 12.5}, {"-10", -10}, {"1e9", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"-inf", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"-1e9", std::nullopt},
    };
    for (const auto &c : cases) {
        SaveSetting(QStringLiteral("TreeViewWidth"), QString::fromLatin1(c.stored));
        // Surrounding spaces are ignored. Values outside -100 to 100000 give nullopt, as do
        // non-finite values, text that is not a number and an empty value.
        EXPECT_EQ(GetNumberSetting(QStringLiteral("TreeViewWidth"), -100, 100000), c.read) << c.stored;
    }
    EXPECT_EQ(GetNumberSetting(QStringLiteral("Absent"), 0, 1), std::nullopt);
    // Numbers given as numbers are stored as their text.
    EXPECT_TRUE(SaveSetting(QStringLiteral("WindowState"), 2));
    // 2 passes with an upper bound of 2, so the bound itself is allowed.
    EXPECT_EQ(GetNumberSetting(QStringLiteral("WindowState"), 0, 2), 2);
}
