/*
 * Drives the change-password window, on its own and through the login window, against a real book
 * file, and checks what the user is told and what ends up on disk. Each test builds its book in
 * the test folder and sets `gUserName` where no login comes first. `StoredPassword` reads the
 * administrator's stored hash back through the SQL layer, opening the book first only when no
 * connection is open. Messages are collected in `messages` rather than shown, so each test can
 * count them and read their text, title and icon. Modal sequences are scripted with `ModalDriver`,
 * one step per window in the order the windows appear.
 */
#include "FileSizeLimit.h"
#include "LumbrixTest.h"
#include "ModalDriver.h"

#include "core/PasswordHash.h"
#include "app/login/frmChangePwd.h"
#include "app/login/frmLogin.h"
#include "data/BookKey.h"
#include "data/BookUnlock.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

class ChangePasswordTest : public LumbrixTest
{
protected:
    // Reads the administrator row's `pwd` field as it is stored. The password argument matters
    // only when no connection is open, and has to be the one the book is keyed with at that
    // moment.
    QVariant StoredPassword(const QString &password = InitialPassword)
    {
        // Whether a book was already open decides whether this helper leaves the connection as it
        // found it, so callers can use it both in the middle of a test and after a test has closed
        // the book.
        const bool wasOpen = gConn != nullptr;
        if (!wasOpen) {
            // EXPECT rather than ASSERT because GoogleTest's fatal assertions can only be used in
            // functions that return void.
            EXPECT_TRUE(OpenBook(QStringLiteral("Home"), password));
        }
        RecordSet user;
        EXPECT_TRUE(RunSQL(QStringLiteral("SELECT pwd FROM sys_User WHERE user_name = 'administrator'"), user));
        const QVariant stored = user.Fields(QStringLiteral("pwd")).Value;
        if (!wasOpen)
            CloseConnection();
        return stored;
    }

    // Gives the text of the line edit named `box` in `window`, which is how the tests see whether
    // entries were kept or cleared.
    static QString Text(const QWidget &window, const char *box)
    {
        return window.findChild<QLineEdit *>(QLatin1String(box))->text();
    }
};

// Through the login window, as a user does it: change, then the next login
// needs the new password and no longer the old one. The book is re-keyed:
// the old password no longer opens the file at all, and every row is kept.
TEST_F(ChangePasswordTest, TheNextLoginNeedsTheNewPassword)
{
    // Three new passwords are tried: an ordinary one, the empty string, and one mixing CJK
    // characters with accented Latin letters. This shows that an empty password and non-ASCII text
    // both survive hashing and re-keying.
    for (const QString &newPassword : {QStringLiteral("s3cret"), QString(), QStringLiteral("密碼 Ünï")}) {
        SCOPED_TRACE(newPassword.toStdString());
        MakeAndOpenBook(QStringLiteral("Home"));
        ASSERT_TRUE(DoSQL(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) "
                                         "VALUES ( '食', 'Expense', '', 3000 )")));
        CloseConnection();
        const QByteArray salt = BookSalt(Folder() + QStringLiteral("/Home.mdb"));
        messages.Clear();
        frmLogin login;
        login.Init();
        // Starts as true so that, if the third step never runs, the later EXPECT_FALSE on it fails
        // instead of passing by default.
        bool oldStillWorks = true;
        ModalDriver driver;
        driver.Then("frmLogin", [](QWidget *window) { Click(window, "cmdChangePwd"); })
            .Then("frmChangePwd", [&](QWidget *window) {
                Type(window, "txtOldPassword", InitialPassword);
                Type(window, "txtNewPassword", newPassword);
                Type(window, "txtConfirmNew", newPassword);
                Click(window, "cmdOK");
            })
            .Then("frmLogin", [&](QWidget *window) {
                Type(window, "txtPassword", InitialPassword);
                Click(window, "cmdLogin");
                // `gLoginOK` is read right after the old-password attempt, before the second click
                // overwrites it.
                oldStillWorks = gLoginOK;
                Type(window, "txtPassword", newPassword);
                Click(window, "cmdLogin");
            });
        login.exec();
        EXPECT_TRUE(driver.Finished());
        EXPECT_EQ(gUserName, QStringLiteral("administrator"));
        EXPECT_FALSE(oldStillWorks);
        EXPECT_TRUE(gLoginOK);
        // A successful login still closes its connection, so the checks below open the book again
        // themselves.
        EXPECT_EQ(gConn, nullptr);
        // Exactly two messages: the information box that reports the change, then the login
        // failure for the old password. The second successful login adds none.
        ASSERT_EQ(messages.shown.size(), 2u) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("使用者變更密碼成功！"));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("使用者變更密碼成功"));
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(messages.shown[1].title, QStringLiteral("登入失敗"));

        // The book now opens only under the new password, so `StoredPassword` has to be given it.
        const QString stored = StoredPassword(newPassword).toString();
        EXPECT_NE(stored, newPassword) << "only a hash is stored";
        EXPECT_TRUE(VerifyPassword(stored, newPassword));

        const QString path = Folder() + QStringLiteral("/Home.mdb");
        EXPECT_EQ(UnlockBook(path, InitialPassword).access, BookAccess::WrongPassword);
        EXPECT_NE(BookSalt(path), salt) << "a fresh salt";
        ASSERT_TRUE(OpenBook(QStringLiteral("Home"), newPassword));
        RecordSet accounts;
        ASSERT_TRUE(RunSQL(QStringLiteral("SELECT Account.* FROM Account"), accounts));
        EXPECT_EQ(accounts.RecordCount(), 1);
        CloseConnection();
        // Hidden files are listed too, so a leftover temporary or journal file from the re-key
        // would make the folder differ from the single book file.
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Home.mdb")});
    }
}

TEST_F(ChangePasswordTest, AWrongEntryEmptiesAllThreeBoxes)
{
    // One entry the window must refuse. `withoutAdministrator` defaults to false, so only the last
    // case deletes the user rows.
    struct Case {
        const char *what;
        QString oldPassword, newPassword, confirm;
        bool withoutAdministrator = false;
    };
    // The second case differs from the accepted password only in letter case, so the old-password
    // check has to be case-sensitive for it to be refused.
    const Case cases[] = {
        {"old password wrong", QStringLiteral("wrong"), QStringLiteral("a"), QStringLiteral("a")},
        {"old password in another case", QStringLiteral("LUMBRIX"), QStringLiteral("a"), QStringLiteral("a")},
        {"new entries differ", InitialPassword, QStringLiteral("a"), QStringLiteral("A")},
        {"no administrator row", InitialPassword, QStringLiteral("a"), QStringLiteral("a"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MakeAndOpenBook(QStringLiteral("Home"));
        if (c.withoutAdministrator) {
            ASSERT_TRUE(DoSQL(QStringLiteral("DELETE FROM sys_User")));
        }
        const QVariant before = StoredPassword();
        messages.Clear();
        // Set by hand because this window is opened directly, without a login that would set it.
        gUserName = QStringLiteral("administrator");

        frmChangePwd window;
        window.show();
        Type(&window, "txtOldPassword", c.oldPassword);
        Type(&window, "txtNewPassword", c.newPassword);
        Type(&window, "txtConfirmNew", c.confirm);
        // Focus is put on the last box first, so that the wait below proves the window itself
        // moves focus back to the old-password box after the error.
        window.findChild<QLineEdit *>(QStringLiteral("txtConfirmNew"))->setFocus();
        Click(&window, "cmdOK");

        ASSERT_EQ(messages.shown.size(), 1u) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("密碼輸入錯誤，請重新輸入！"));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("使用者變更密碼失敗"));
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(window.isVisible());
        for (const char *box : {"txtOldPassword", "txtNewPassword", "txtConfirmNew"})
            EXPECT_TRUE(Text(window, box).isEmpty()) << box;
        // Focus changes arrive through the event loop, so the test polls until the old-password
        // box has focus rather than checking once.
        EXPECT_TRUE(WaitUntil([&] {
            return QApplication::focusWidget() != nullptr
                && QApplication::focusWidget()->objectName() == QLatin1String("txtOldPassword");
        }));
        EXPECT_EQ(StoredPassword(), before);
        CloseConnection();
    }
}

// Cancel hides the window and leaves the stored hash untouched, and shows no message even though
// valid entries were typed.
TEST_F(ChangePasswordTest, CancelChangesNothing)
{
    MakeAndOpenBook(QStringLiteral("Home"));
    gUserName = QStringLiteral("administrator");
    const QVariant before = StoredPassword();
    frmChangePwd window;
    window.show();
    Type(&window, "txtOldPassword", InitialPassword);
    Type(&window, "txtNewPassword", QStringLiteral("a"));
    Type(&window, "txtConfirmNew", QStringLiteral("a"));
    Click(&window, "cmdCancel");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(StoredPassword(), before);
    EXPECT_TRUE(messages.shown.empty());
}

// The store refusing the update is reported twice, by the runner and by the
// window, which stays open with what the user typed.
TEST_F(ChangePasswordTest, ARefusedUpdateIsReportedAndKeepsTheEntries)
{
    MakeAndOpenBook(QStringLiteral("Home"));
    StoreError error;
    // The trigger aborts every UPDATE of `sys_User` with its own text. The password update
    // therefore fails inside the store while opening and reading still work.
    ASSERT_TRUE(gConn->Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON sys_User "
                                              "BEGIN SELECT RAISE(ABORT, 'read only book'); END"),
                               &error))
        << error.description.toStdString();
    gUserName = QStringLiteral("administrator");
    frmChangePwd window;
    window.show();
    Type(&window, "txtOldPassword", InitialPassword);
    Type(&window, "txtNewPassword", QStringLiteral("a"));
    Type(&window, "txtConfirmNew", QStringLiteral("a"));
    Click(&window, "cmdOK");

    // One message from the SQL runner that carries the store's error text, and one from the OK
    // handler that names the window and the failure.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("DoSQL()")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("read only book")));
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral("cmdOK_Click()")));
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral("frmChangePwd")));
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral("使用者變更密碼失敗！")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Text(window, "txtOldPassword"), InitialPassword);
    EXPECT_EQ(Text(window, "txtConfirmNew"), QStringLiteral("a"));
    // The old hash still verifies, so the failed update left the stored password as it was.
    EXPECT_TRUE(VerifyPassword(StoredPassword(), InitialPassword));
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Home.mdb")})
        << "the abandoned copy is removed";
}

TEST_F(ChangePasswordTest, AFileThatIsNoBookIsReportedAndTheLoginReturns)
{
    {
        // The inner block closes the file, leaving a zero-byte `Home.mdb` before the login window
        // lists and opens it.
        QFile empty(Folder() + QStringLiteral("/Home.mdb"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    frmLogin login;
    login.Init();
    ModalDriver driver;
    driver.Then("frmLogin", [](QWidget *window) { Click(window, "cmdChangePwd"); })
        .Then("frmChangePwd", [](QWidget *window) {
            Type(window, "txtOldPassword", InitialPassword);
            Type(window, "txtNewPassword", QStringLiteral("a"));
            Type(window, "txtConfirmNew", QStringLiteral("a"));
            Click(window, "cmdOK");
            // After the failure the password window stays open. Cancelling it returns control to
            // the login window, which the next step cancels in turn.
            EXPECT_TRUE(window->isVisible());
            Click(window, "cmdCancel");
        })
        .Then("frmLogin", [](QWidget *window) { Click(window, "cmdCancel"); });
    login.exec();
    EXPECT_TRUE(driver.Finished());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, Folder() + QStringLiteral("/Home.mdb 不是 Lumbrix 帳本，或檔案已經損壞，無法開啟！"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("使用者變更密碼失敗"));
    EXPECT_EQ(gConn, nullptr);
    // The file is still zero bytes long, so the failed attempt did not write into it.
    EXPECT_EQ(QFileInfo(Folder() + QStringLiteral("/Home.mdb")).size(), 0);
}

// A disk that fills while the re-keyed copy is written: the user reads, in
// the program's words, that the disk is full and which book file was kept
// as it was, and the old password still opens it.
TEST_F(ChangePasswordTest, AFullDiskSaysSoAndNamesTheUnchangedBook)
{
    MakeAndOpenBook(QStringLiteral("Home"));
    const QString path = Folder() + QStringLiteral("/Home.mdb");
    // The book is larger than the 8192-byte limit applied below, so a full copy of it cannot be
    // written while that limit is in force.
    ASSERT_GT(QFileInfo(path).size(), 8192);
    gUserName = QStringLiteral("administrator");
    frmChangePwd window;
    window.show();
    Type(&window, "txtOldPassword", InitialPassword);
    Type(&window, "txtNewPassword", QStringLiteral("a"));
    Type(&window, "txtConfirmNew", QStringLiteral("a"));
    {
        // The limit lives only for the click inside this block, so closing the connection and
        // opening the book afterwards run without it.
        const FileSizeLimit full(8192);
        Click(&window, "cmdOK");
    }

    ASSERT_EQ(messages.shown.size(), 2u) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    const QString said = messages.shown[0].text;
    EXPECT_TRUE(said.contains(QStringLiteral("磁碟空間"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("帳本檔「") + path + QStringLiteral("」保持原狀"))) << said.toStdString();
    // No form of the word "disk", in any letter case, so the user gets the program's own wording
    // and not a raw system error text.
    EXPECT_FALSE(said.contains(QStringLiteral("disk"), Qt::CaseInsensitive)) << said.toStdString();
    EXPECT_TRUE(window.isVisible());
    CloseConnection();
    // `UnlockBook` reports `Opened` under the initial password, so the book file was left under
    // its old key.
    EXPECT_EQ(UnlockBook(path, InitialPassword).access, BookAccess::Opened);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Home.mdb")});
}
