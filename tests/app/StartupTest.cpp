/*
 * Runs the program's Main entry point under a ModalDriver that answers the login window, checking
 * what startup does before and after a login. Each test points XDG_RUNTIME_DIR at a temporary
 * folder of its own, where the running-copy lock is kept, and TearDown puts the old value back.
 * The tests check that a cancelled login writes no settings and opens no main window. They also
 * check that startup deletes restore leftovers and narrows book permissions, that settings are
 * read only after login, and that the single-instance check refuses when another process holds the
 * lock.
 */
#include "LumbrixTest.h"
#include "ModalDriver.h"

#include "core/PasswordHash.h"
#include "core/Settings.h"
#include "core/SingleInstance.h"
#include "app/startup/Main.h"
#include "data/ProgramState.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <cstdlib>
#include <unistd.h>

namespace {

QString LockPath(const QString &runtimeFolder)
{
    // The file name carries the numeric user id from getuid, so different users get different lock
    // files in one runtime folder.
    return runtimeFolder + QStringLiteral("/lumbrix-%1.lock").arg(getuid());
}

} // namespace

// Each test keeps its running-copy lock in a folder of its own, so that test
// programs run side by side do not take each other for a running copy.
class StartupTest : public LumbrixTest
{
protected:
    void SetUp() override
    {
        LumbrixTest::SetUp();
        // Without a valid temporary folder, the lock would land in an unknown place.
        ASSERT_TRUE(runtime_.isValid());
        // The old value is kept so TearDown can restore it for the tests that follow.
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", saved_);
        LumbrixTest::TearDown();
    }

    // Reads the user-scope INI store; an empty key list means nothing was saved.
    static QStringList StoredSettings()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumbrix"),
                         QStringLiteral("Lumbrix"))
            .allKeys();
    }

    static QList<frmMain *> MainWindows()
    {
        QList<frmMain *> windows;
        // Only visible frmMain windows count, so a hidden main window is ignored.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<frmMain *>(widget); window && window->isVisible())
                windows << window;
        return windows;
    }

    QTemporaryDir runtime_;
    QByteArray saved_;
};

TEST_F(StartupTest, CancellingTheLoginEndsWithoutWritingSettings)
{
    // Cleared first, so the check below proves Main set the title during this run.
    gAppTitle.clear(); // Main sets it
    ModalDriver driver;
    driver.Then("frmLogin", [this](QWidget *window) {
        // Main has put the real boxes in; the test answers them again.
        messages.Install();
        // Cancelling ends the login, so Main returns without opening a main window.
        Click(window, "cmdCancel");
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(driver.Finished());
    EXPECT_FALSE(gLoginOK);
    EXPECT_EQ(gAppTitle, QStringLiteral("Lumbrix"));
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("/Lumbrix_template"))) << "the program files are installed";
    EXPECT_TRUE(StoredSettings().isEmpty());
    EXPECT_TRUE(MainWindows().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartupTest, TheStartRemovesLeftoversAndMakesTheBooksPrivate)
{
    const QString book = Folder() + QStringLiteral("/Home.mdb");
    // A leftover named like a restore in progress, which the start is expected to delete.
    const QString leftover = Folder() + QStringLiteral("/.Home.mdb.restoring");
    for (const QString &path : {book, leftover}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Group and others can read the book before the start; afterwards only those bits are checked
    // to be gone.
    ASSERT_TRUE(QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ModalDriver driver;
    driver.Then("frmLogin", [this](QWidget *window) {
        messages.Install();
        Click(window, "cmdCancel");
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(driver.Finished());
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(QFile::permissions(book) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(StartupTest, ALoginLoadsTheSettingsAndShowsTheMainWindow)
{
    MakeBook(QStringLiteral("Home"));
    // Saved before Main runs. After the login, the stored PeriodMode of 1 is expected to read back
    // as PeriodYear.
    SaveSetting(QStringLiteral("PeriodMode"), QStringLiteral("1"));
    SaveSetting(QStringLiteral("Parameter1"), QStringLiteral("2005"));
    ModalDriver driver;
    driver.Then("frmLogin", [this](QWidget *window) {
        EXPECT_EQ(PeriodMode, PeriodAll) << "settings are read only after the login";
        messages.Install();
        Type(window, "txtPassword", InitialPassword);
        Click(window, "cmdLogin");
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(driver.Finished());
    EXPECT_TRUE(gLoginOK);
    EXPECT_EQ(PeriodMode, PeriodYear);
    EXPECT_EQ(Parameter1, QStringLiteral("2005"));
    const QList<frmMain *> windows = MainWindows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Lumbrix"));
    // Deleted here so this main window does not count in MainWindows for later tests.
    delete windows[0];
}

TEST_F(StartupTest, ASecondCheckInTheSameProgramPasses)
{
    // The second call from the same process also passes, so a lock this process already holds does
    // not count as another copy.
    EXPECT_TRUE(CheckPrevInstance());
    EXPECT_TRUE(CheckPrevInstance());
    EXPECT_TRUE(messages.shown.empty());
}

// Runs in a fresh copy of the test program, so that no earlier test of this
// process already holds the lock.
TEST(SingleInstanceDeathTest, ALockHeldElsewhereRefusesTheStart)
{
    // The threadsafe style makes the child re-run the test binary instead of forking this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTemporaryDir runtime;
            qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
            QLockFile other(LockPath(runtime.path()));
            if (!other.tryLock(0))
                std::_Exit(2);
            MessageRecorder messages;
            messages.Install();
            const bool started = CheckPrevInstance();
            const bool told = messages.Texts() == QStringList{QStringLiteral("Lumbrix 已經執行！")};
            std::_Exit(!started && told ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
