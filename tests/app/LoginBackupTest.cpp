/*
 * Checks how a login backs up a book and how the login window restores one. `SetUp` leaves a
 * closed book with 3001 revenue rows and one earlier backup that holds only the first row, so
 * counting rows tells the two apart. `OnLogin`, `RestoreFromLogin` and the driver steps inside
 * them play the modal login window and the restore list. `Revenues` and `OpensWith` then inspect
 * the files directly, without going through the login.
 */
#include "LumbrixTest.h"
#include "ModalDriver.h"

#include "app/login/frmLogin.h"
#include "backup/BookBackup.h"
#include "backup/BookCheck.h"
#include "core/PasswordHash.h"
#include "data/BookKey.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QTimer>

namespace {

class LoginBackupTest : public LumbrixTest
{
protected:
    void SetUp() override
    {
        // The base `SetUp` has to run first, since `MakeAndOpenBook` and the backup below use the
        // folder and state it prepares.
        LumbrixTest::SetUp();
        MakeAndOpenBook();
        Run(QStringLiteral("INSERT INTO Revenue (AccountID, Amount) VALUES (1, 100)"));
        QString error;
        // The backup is taken while the book holds its single revenue row, and its path is kept in
        // `backup`. An empty path means failure, with the reason in `error`.
        backup = BackupBook(*gConn, QStringLiteral("Home"), &error);
        ASSERT_FALSE(backup.isEmpty()) << error.toStdString();
        // The recursive query counts `i` from 1 to 3000 and inserts one row of amount 7 for each.
        // The book ends with 1 + 3000 = 3001 rows, while the backup still has 1.
        Run(QStringLiteral("INSERT INTO Revenue (AccountID, Amount) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                           "SELECT i + 1 FROM n WHERE i < 3000) SELECT 1, 7 FROM n"));
        // Closed so that each test opens the book through the login window or its own helpers.
        CloseConnection();
    }

    static void Run(const QString &script)
    {
        StoreError error;
        // A fatal failure here ends only this helper; the calling test goes on running.
        ASSERT_TRUE(gConn->ExecuteScript(script, &error)) << error.description.toStdString();
    }

    // Runs STEP on the login window, then cancels it if it is still open.
    void OnLogin(const std::function<void(QWidget *)> &step)
    {
        frmLogin login;
        login.Init();
        ModalDriver driver;
        driver.Then("frmLogin", [&](QWidget *window) {
            // The step is given first. Cancelling afterwards makes `exec` return even when the
            // step did not close the window.
            step(window);
            if (window->isVisible())
                Click(window, "cmdCancel");
        });
        login.exec();
        EXPECT_TRUE(driver.Finished());
    }

    // Gives the row count followed by whatever `BookDamage` reports. An expected value of "1" or
    // "3001" therefore also requires an empty damage report.
    static QString Revenues(const QString &password = InitialPassword)
    {
        EXPECT_TRUE(OpenBookQuietly(password));
        RecordSet rows;
        StoreError error;
        EXPECT_TRUE(gConn->Query(QStringLiteral("SELECT count(*) AS N FROM Revenue"), rows, &error));
        const QString damage = BookDamage(*gConn);
        CloseConnection();
        return rows.Fields(QStringLiteral("N")).Value.toString() + damage;
    }

    void LogIn()
    {
        OnLogin([](QWidget *window) {
            Type(window, "txtPassword", InitialPassword);
            Click(window, "cmdLogin");
        });
    }

    // The file is opened in place and 200 bytes starting 600 bytes before its end are overwritten.
    // For a 100000-byte file that is bytes 99400 to 99599. Its length stays the same.
    void DamageBook()
    {
        QFile book(Folder() + QStringLiteral("/Home.mdb"));
        ASSERT_TRUE(book.open(QIODevice::ReadWrite));
        book.seek(book.size() - 600);
        book.write(QByteArray(200, 'x'));
    }

    // Opens the current book by name with the given password, bypassing the login window. It
    // counts as success only when the result is `BookAccess::Opened`.
    static bool OpenBookQuietly(const QString &password = InitialPassword)
    {
        gDBName = QStringLiteral("Home");
        return OpenBookWithPassword(password) == BookAccess::Opened;
    }

    // With PASSWORD typed, picks the backup whose file is FILE from the
    // restore list, and gives what the list offered. The list is a modal
    // window of its own: the click must come from the event loop, not from
    // inside the step.
    QStringList RestoreFromLogin(const QString &password, const QString &file)
    {
        // Filled in by the dialog step, so the caller can compare the whole list against the
        // backups on disk.
        QStringList offered;
        ModalDriver driver;
        driver
            .Then("frmLogin",
                  [&password](QWidget *window) {
                      Type(window, "txtPassword", password);
                      QTimer::singleShot(0, window, [window] { Click(window, "cmdRestore"); });
                  })
            .Then("QInputDialog",
                  [&](QWidget *window) {
                      // The cast holds because the driver reaches this step only for a window
                      // whose class is `QInputDialog`.
                      auto *dialog = static_cast<QInputDialog *>(window);
                      offered = dialog->comboBoxItems();
                      // Selects the entry whose text contains `file`. If several match, the last
                      // one wins; if none match, the dialog keeps its preselected entry.
                      for (const QString &entry : offered) {
                          if (entry.contains(file))
                              dialog->setTextValue(entry);
                      }
                      dialog->accept();
                  })
            .Then("frmLogin", [](QWidget *window) { Click(window, "cmdCancel"); });
        {
            frmLogin login;
            login.Init();
            login.exec();
        }
        EXPECT_TRUE(driver.Finished());
        return offered;
    }

    // Every one of BACKUPS is offered with the time it was taken, and one
    // PASSWORD does not open says why.
    static void ExpectOffered(const QStringList &offered, const QList<BackupFile> &backups, const QString &password)
    {
        // Entries and backups are compared by position, so the list has to be offered in the same
        // order that `ListBackups` returns.
        ASSERT_EQ(offered.size(), backups.size());
        for (qsizetype index = 0; index < backups.size(); ++index) {
            SCOPED_TRACE(offered[index].toStdString());
            EXPECT_TRUE(offered[index].startsWith(backups[index].taken.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))));
            EXPECT_TRUE(offered[index].contains(QFileInfo(backups[index].path).fileName()));
            // The note about needing the password from the time of the backup appears exactly when
            // `password` cannot open that file.
            EXPECT_EQ(offered[index].endsWith(QStringLiteral("（需要備份當時的密碼）")),
                      !OpensWith(backups[index].path, password));
        }
    }

    static bool OpensWith(const QString &path, const QString &password)
    {
        StoreError error;
        // The key is derived from the password and the salt read from this particular file, so a
        // backup taken under an earlier password needs that earlier password.
        return Connection::OpenReadOnly(path, BookKey(password, BookSalt(path)), &error) != nullptr;
    }

    QString backup;
};

TEST_F(LoginBackupTest, EachLoginLeavesABackup)
{
    LogIn();
    EXPECT_TRUE(gLoginOK);
    // Two backups: the one from `SetUp`, plus the one this login made of the changed book.
    EXPECT_EQ(ListBackups(QStringLiteral("Home")).size(), 2);

    // Nothing has changed the book since: a second login copies nothing.
    LogIn();
    EXPECT_EQ(ListBackups(QStringLiteral("Home")).size(), 2);
}

TEST_F(LoginBackupTest, ChosenBackupReplacesTheBookAfterTheBookIsKept)
{
    // Before any login only the `SetUp` backup exists, so the list has one entry, and it ends with
    // that file's name.
    const QStringList offered = RestoreFromLogin(InitialPassword, QFileInfo(backup).fileName());
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered.front().endsWith(QFileInfo(backup).fileName()));
    EXPECT_EQ(Revenues(), QStringLiteral("1"));
    const QList<BackupFile> backups = ListBackups(QStringLiteral("Home"));
    // The book that was replaced is kept as a second backup. Since the `SetUp` backup is last,
    // `ListBackups` gives the newest first.
    ASSERT_EQ(backups.size(), 2);
    EXPECT_EQ(backups.back().path, backup);
    EXPECT_TRUE(messages.Texts().last().startsWith(QStringLiteral("已還原備份「")));
    // A restore does not log the user in.
    EXPECT_FALSE(gLoginOK);
}

// A password change, then a restore typed with the old password: the book it
// replaces opens only with the new one, yet it is kept as an ordinary backup
// that the new password takes back.
TEST_F(LoginBackupTest, ARestoreUnderTheOldPasswordIsTakenBackUnderTheNew)
{
    const QString changed = QStringLiteral("新密碼 2");
    ASSERT_TRUE(OpenBookQuietly());
    // Re-keys the book to `changed` and stores the matching hash, without the login window. This
    // makes the current book one the old password cannot open.
    ASSERT_TRUE(RekeyBook(changed, SqlUpdatePassword(QStringLiteral("administrator"), HashPassword(changed))));
    CloseConnection();

    const QList<BackupFile> before = ListBackups(QStringLiteral("Home"));
    ExpectOffered(RestoreFromLogin(InitialPassword, QFileInfo(backup).fileName()), before, InitialPassword);
    EXPECT_EQ(Revenues(), QStringLiteral("1"));
    const QList<BackupFile> afterFirst = ListBackups(QStringLiteral("Home"));
    ASSERT_EQ(afterFirst.size(), 2);
    const QString kept = QFileInfo(afterFirst.front().path).fileName();
    // A book that only fails to open under the typed password is not set aside as damaged.
    EXPECT_TRUE(QDir(BackupFolder()).entryList({QStringLiteral("*damaged*")}).isEmpty()) << kept.toStdString();
    // The kept backup is the replaced book, newest and so first, and it opens with the new
    // password only.
    EXPECT_TRUE(OpensWith(afterFirst.front().path, changed));

    // Listed under the old password too, saying why; chosen, it is refused.
    messages.Clear();
    // Picking that kept backup under the old password is refused with one message, and the
    // single-row book stays in place.
    ExpectOffered(RestoreFromLogin(InitialPassword, kept), afterFirst, InitialPassword);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("需要備份當時的密碼")));
    EXPECT_EQ(Revenues(), QStringLiteral("1"));

    // Under the new password the same backup is accepted and brings back all 3001 rows.
    ExpectOffered(RestoreFromLogin(changed, kept), afterFirst, changed);
    EXPECT_EQ(Revenues(changed), QStringLiteral("3001"));
    // The book of the old password went the same way, and can come back too.
    const QList<BackupFile> afterSecond = ListBackups(QStringLiteral("Home"));
    // The single-row book that was just replaced becomes a third backup. It is first, as the
    // newest, and it opens with the initial password.
    ASSERT_EQ(afterSecond.size(), 3);
    EXPECT_TRUE(OpensWith(afterSecond.front().path, InitialPassword));
    EXPECT_TRUE(QDir(BackupFolder()).entryList({QStringLiteral("*damaged*")}).isEmpty());
}

TEST_F(LoginBackupTest, DamagedBookOffersTheNewestGoodBackup)
{
    DamageBook();
    LogIn();
    // At least two messages, the first being the offer to restore. It names the `SetUp` backup and
    // asks with OK and Cancel.
    ASSERT_GE(messages.shown.size(), 2u);
    const MessageRequest &offer = messages.shown.front();
    EXPECT_TRUE(offer.text.startsWith(QStringLiteral("資料檔「Home」已損壞"))) << offer.text.toStdString();
    EXPECT_TRUE(offer.text.contains(QFileInfo(backup).fileName()));
    EXPECT_EQ(offer.buttons, MsgButtons::OkCancel);
    EXPECT_FALSE(gLoginOK) << "the restored book needs a new login";
    // Only one row is left, so the offered backup did replace the damaged book.
    EXPECT_EQ(Revenues(), QStringLiteral("1"));
}

TEST_F(LoginBackupTest, ABookDamagedAfterItPassedAtALoginIsCaughtAtTheNext)
{
    LogIn();
    ASSERT_TRUE(gLoginOK);
    ASSERT_TRUE(messages.shown.empty());
    // The first login records the book as having passed its check, so the damage made next tests
    // that a later change of the file brings the check back.
    ASSERT_TRUE(PassedUnchanged(Folder() + QStringLiteral("/Home.mdb")));

    DamageBook();
    LogIn();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.front().text.startsWith(QStringLiteral("資料檔「Home」已損壞")))
        << messages.shown.front().text.toStdString();
}

} // namespace
