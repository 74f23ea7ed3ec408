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
    EXPECT_EQ(TodayFile, Folder() + QStringLiteral("\\Today\\Today.htm"));
    EXPECT_EQ(RealPath(TodayFile), Folder() + QStringLiteral("/Today/Today.htm"));
}

TEST_F(SettingsTest, PeriodAndStartPageRoundTrip)
{
    PeriodMode = PeriodRange;
    Parameter1 = QStringLiteral("2005/01/01");
    Parameter2 = QStringLiteral("2005/02/28");
    QDir().mkpath(Folder() + QStringLiteral("/Today"));
    QFile page(Folder() + QStringLiteral("/Today/thisweek.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    TodayFile = Folder() + QStringLiteral("/Today/thisweek.htm");
    SaveSettings();
    EXPECT_EQ(TodayFile, QStringLiteral("\\Today\\thisweek.htm"));
    EXPECT_EQ(GetSetting(QStringLiteral("TodayFile")).toString(), QStringLiteral("\\Today\\thisweek.htm"));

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
    EXPECT_EQ(GetSetting(QStringLiteral("TodayFile")).toString(), QStringLiteral("\\elsewhere\\page.htm"));
}

TEST_F(SettingsTest, DamagedStoredPeriodLoadsAsAllDates)
{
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
    };
    for (const auto &c : cases) {
        SaveSetting(QStringLiteral("PeriodMode"), QString::fromLatin1(c.mode));
        SaveSetting(QStringLiteral("Parameter1"), QString::fromLatin1(c.first));
        SaveSetting(QStringLiteral("Parameter2"), QString::fromLatin1(c.second));
        LoadSettings();
        if (c.kept) {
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
    const QStringList shipped = QDir(ShareFolder() + QStringLiteral("/Today")).entryList(QDir::Files);
    for (const QString &name : shipped)
        EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/Today/") + name)) << name.toStdString();

    QFile::remove(template_);
    InstallProgramFiles();
    EXPECT_TRUE(QFileInfo(template_).size() > 4);
}
