/*
 * Covers the login window: which books it lists, which password it accepts, how it reports books
 * it cannot use, and how focus and the default button behave when it comes back from the new-book
 * and change-password windows. `TryLogin` scripts one attempt through `ModalDriver` and records
 * whether the window stayed open and what was left in the password box. Each attempt is judged by
 * `gLoginOK`, `gDBName`, `gConn` and the messages collected, along with the bytes of the files
 * involved.
 */
#include "LumbrixTest.h"
#include "ModalDriver.h"

#include "core/PasswordHash.h"
#include "app/login/frmLogin.h"
#include "backup/BookBackup.h"
#include "data/BookMigration.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class LoginTest : public LumbrixTest
{
protected:
    // A file that cannot be opened gives an empty array, so a missing file and an empty file
    // compare equal.
    QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Creates or overwrites `file` in the program folder, empty unless content is given.
    void Touch(const QString &file, const QByteArray &content = {})
    {
        QFile out(Folder() + QStringLiteral("/") + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    // Logs into BOOK with PASSWORD; a window still open afterwards is cancelled.
    struct Attempt {
        // True when a failed login left the window open; `TryLogin` then cancels it so that `exec`
        // returns.
        bool stayedOpen = false;
        QString passwordLeft;
    };
    Attempt TryLogin(const QString &book, const QString &password)
    {
        Attempt attempt;
        frmLogin login;
        login.Init();
        ModalDriver driver;
        driver.Then("frmLogin", [&](QWidget *window) {
            auto *books = window->findChild<QComboBox *>(QStringLiteral("cmbDB"));
            // The book is chosen by its listed name, in the combo box's text.
            books->setCurrentText(book);
            Type(window, "txtPassword", password);
            Click(window, "cmdLogin");
            attempt.stayedOpen = window->isVisible();
            attempt.passwordLeft = window->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->text();
            if (attempt.stayedOpen)
                Click(window, "cmdCancel");
        });
        login.exec();
        EXPECT_TRUE(driver.Finished());
        return attempt;
    }
};

TEST_F(LoginTest, ListsTheBooksOfTheProgramFolder)
{
    struct Case {
        QStringList files;
        QStringList listed;
    };
    // In the first case only lower-case `.mdb` files that are not hidden are listed, without the
    // extension and in sorted order, so `Old.MDB`, `.hidden.mdb`, `notes.txt` and the
    // extension-less file are left out. In the second, `my.mdb.mdb` is listed as `my`. In the
    // third, an empty folder lists nothing.
    const Case cases[] = {
        {{"Shop.mdb", "Home.mdb", "notes.txt", "Old.MDB", ".hidden.mdb", "Lumbrix_template"}, {"Home", "Shop"}},
        {{"my.mdb.mdb"}, {"my"}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.files.join(QLatin1Char(' ')).toStdString());
        // Hidden files are included in the clean-up, so a hidden file from the previous case
        // cannot carry over.
        for (const QString &file : QDir(Folder()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(Folder() + QStringLiteral("/") + file);
        for (const QString &file : c.files)
            Touch(file);

        frmLogin login;
        login.Init();
        auto *books = login.findChild<QComboBox *>(QStringLiteral("cmbDB"));
        QStringList listed;
        for (int i = 0; i < books->count(); ++i)
            listed << books->itemText(i);
        EXPECT_EQ(listed, c.listed);
        // `value(0)` gives an empty string for an empty list, which is what the combo box shows
        // when it has no items.
        EXPECT_EQ(books->currentText(), c.listed.value(0));
        const bool anyBook = !c.listed.isEmpty();
        // Logging in and changing a password need a listed book, but creating a new book is always
        // possible.
        EXPECT_EQ(login.findChild<QPushButton *>(QStringLiteral("cmdLogin"))->isEnabled(), anyBook);
        EXPECT_EQ(login.findChild<QPushButton *>(QStringLiteral("cmdChangePwd"))->isEnabled(), anyBook);
        EXPECT_TRUE(login.findChild<QPushButton *>(QStringLiteral("cmdNewDB"))->isEnabled());
    }
}

TEST_F(LoginTest, OnlyTheExactPasswordLogsIn)
{
    MakeBook(QStringLiteral("Home"));
    struct Case {
        QString typed;
        bool accepted;
    };
    // Only the exact lower-case spelling is accepted. A change in letter case, a trailing space or
    // an empty password are each refused.
    const Case cases[] = {
        {QStringLiteral("lumbrix"), true},
        {QStringLiteral("Lumbrix"), false},
        {QStringLiteral("LUMBRIX"), false},
        {QStringLiteral("lumbrix "), false},
        {QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.Clear();
        const Attempt attempt = TryLogin(QStringLiteral("Home"), c.typed);
        EXPECT_EQ(gLoginOK, c.accepted);
        // The chosen book name is recorded whether or not the password was right.
        EXPECT_EQ(gDBName, QStringLiteral("Home"));
        EXPECT_EQ(attempt.stayedOpen, !c.accepted);
        EXPECT_EQ(gConn, nullptr) << "the login leaves no connection open";
        // The password box is emptied after every attempt, whether it succeeded or failed.
        EXPECT_TRUE(attempt.passwordLeft.isEmpty()) << "the typed password does not stay in the box";
        if (c.accepted) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, QStringLiteral("帳戶或密碼錯誤，請重新輸入帳戶密碼！"));
            EXPECT_EQ(messages.shown[0].title, QStringLiteral("登入失敗"));
            EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
        }
    }
}

// A book that cannot be used is reported once, in words that say why; the
// file is left as it was, the window stays open and another book can still be
// logged into from it.
TEST_F(LoginTest, UnusableBooksAreReportedAndAnotherCanBeChosen)
{
    const QString broken = Folder() + QStringLiteral("/Broken.mdb");
    const QString notABook = broken + QStringLiteral(" 不是 Lumbrix 帳本，或檔案已經損壞，無法開啟！");
    const QString wrongPassword = QStringLiteral("帳戶或密碼錯誤，請重新輸入帳戶密碼！");
    // Builds a working book named `Broken`, runs one statement on it to spoil it in a particular
    // way, and closes it again.
    const auto bookWith = [this](const QString &statement) {
        MakeAndOpenBook(QStringLiteral("Broken"));
        StoreError error;
        ASSERT_TRUE(gConn->Execute(statement, &error)) << error.description.toStdString();
        CloseConnection();
    };
    struct Case {
        const char *what;
        QString listedAs;
        std::function<void()> make;
        QString message;
    };
    // A 16-byte SQLite header followed by zeros makes a 4096-byte file that SQLite might read but
    // that is no book. The newer-version case sets `user_version` one above what this program
    // handles. The last case lists `my.mdb.mdb` under `my`, whose own file does not exist.
    const Case cases[] = {
        {"empty", QStringLiteral("Broken"), [this] { Touch(QStringLiteral("Broken.mdb")); }, notABook},
        {"a plain SQLite file", QStringLiteral("Broken"),
         [this] { Touch(QStringLiteral("Broken.mdb"), QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0')); },
         notABook},
        {"cut short", QStringLiteral("Broken"),
         [this] { Touch(QStringLiteral("Broken.mdb"), QByteArray(1000, 'x')); }, notABook},
        {"without sys_User", QStringLiteral("Broken"),
         [&] { bookWith(QStringLiteral("DROP TABLE sys_User")); }, notABook},
        {"made by a newer program", QStringLiteral("Broken"),
         [&] { bookWith(QStringLiteral("PRAGMA user_version = %1").arg(CurrentBookVersion() + 1)); },
         broken + QStringLiteral(" 是較新版本的 Lumbrix 所建立的帳本，這個版本無法開啟它；檔案沒有任何變更。")},
        // Whole pages of noise cannot be told from a book under another key.
        {"damaged pages", QStringLiteral("Broken"),
         [this] { Touch(QStringLiteral("Broken.mdb"), QByteArray(4096, 'x')); }, wrongPassword},
        {"without administrator", QStringLiteral("Broken"),
         [&] { bookWith(QStringLiteral("DELETE FROM sys_User WHERE user_name = 'administrator'")); }, wrongPassword},
        {"listed under a name with no file", QStringLiteral("my"),
         [this] { Touch(QStringLiteral("my.mdb.mdb")); },
         QStringLiteral("/my.mdb 檔案不存在，建立資料庫連線失敗！")},
    };
    // A working second book, so that every case can end in a successful login from the same
    // window.
    MakeBook(QStringLiteral("Zeta"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const QByteArray before = Bytes(broken);
        messages.Clear();
        frmLogin login;
        login.Init();
        bool stayedOpen = false;
        ModalDriver driver;
        driver.Then("frmLogin", [&](QWidget *window) {
            auto *books = window->findChild<QComboBox *>(QStringLiteral("cmbDB"));
            books->setCurrentText(c.listedAs);
            ASSERT_EQ(books->currentText(), c.listedAs);
            Type(window, "txtPassword", InitialPassword);
            Click(window, "cmdLogin");
            stayedOpen = window->isVisible();
            EXPECT_FALSE(gLoginOK);
            books->setCurrentText(QStringLiteral("Zeta"));
            Type(window, "txtPassword", InitialPassword);
            Click(window, "cmdLogin");
        });
        login.exec();
        EXPECT_TRUE(driver.Finished());
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messages.shown.size(), 1u) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages.shown[0].text.contains(c.message)) << messages.shown[0].text.toStdString();
        EXPECT_EQ(Bytes(broken), before);
        EXPECT_TRUE(gLoginOK);
        EXPECT_EQ(gDBName, QStringLiteral("Zeta"));
        // Both files are removed, so the next case starts with only `Zeta` and the file that case
        // makes.
        QFile::remove(broken);
        QFile::remove(Folder() + QStringLiteral("/my.mdb.mdb"));
    }
}

TEST_F(LoginTest, CancelLeavesTheLoginFailed)
{
    MakeBook(QStringLiteral("Home"));
    // Set to true beforehand, so the check below shows that `Init` itself resets it to false.
    gLoginOK = true;
    frmLogin login;
    login.Init();
    EXPECT_FALSE(gLoginOK) << "every login starts failed";
    ModalDriver driver;
    driver.Then("frmLogin", [](QWidget *window) {
        Type(window, "txtPassword", InitialPassword);
        Click(window, "cmdCancel");
    });
    // Cancel rejects the dialog without trying the password typed into the box, so no message
    // appears.
    EXPECT_EQ(login.exec(), QDialog::Rejected);
    EXPECT_FALSE(gLoginOK);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LoginTest, FocusGoesToTheFirstBoxEachTimeAWindowBecomesActive)
{
    MakeBook(QStringLiteral("Home"));
    const auto focusOn = [](QWidget *window, const char *box) {
        EXPECT_TRUE(WaitUntil([&] {
            QWidget *focus = QApplication::focusWidget();
            return focus != nullptr && focus->window() == window && focus->objectName() == QLatin1String(box);
        })) << box;
    };
    frmLogin login;
    login.Init();
    ModalDriver driver;
    // Each return to the login window checks focus again, which shows focus is set whenever the
    // window becomes active, not only when it first opens.
    driver.Then("frmLogin", [&](QWidget *window) {
              focusOn(window, "txtPassword");
              Click(window, "cmdChangePwd");
          })
        .Then("frmChangePwd", [&](QWidget *window) {
            focusOn(window, "txtOldPassword");
            Click(window, "cmdCancel");
        })
        .Then("frmLogin", [&](QWidget *window) {
            focusOn(window, "txtPassword");
            Click(window, "cmdNewDB");
        })
        .Then("frmNewDB", [&](QWidget *window) {
            focusOn(window, "txtDBName");
            Click(window, "cmdCancel");
        })
        .Then("frmLogin", [&](QWidget *window) {
            focusOn(window, "txtPassword");
            Click(window, "cmdCancel");
        });
    login.exec();
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(gConn, nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

// After the new-book or the password window is cancelled, Enter in the
// password box logs in: the button that led away must not keep the default.
TEST_F(LoginTest, EnterLogsInAfterReturningFromAnotherWindow)
{
    MakeBook(QStringLiteral("Home"));
    const struct {
        const char *button;
        const char *other;
    } cases[] = {{"cmdNewDB", "frmNewDB"}, {"cmdChangePwd", "frmChangePwd"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        frmLogin login;
        login.Init();
        ModalDriver driver;
        driver.Then("frmLogin", [&](QWidget *window) {
                  // A real mouse click gives the button focus, and a focused auto-default push
                  // button in a dialog becomes its default. The Return key later shows the login
                  // window gave the default back to its login action.
                  QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(c.button)), Qt::LeftButton);
              })
            .Then(c.other, [](QWidget *window) { Click(window, "cmdCancel"); })
            .Then("frmLogin", [](QWidget *window) {
                auto *password = window->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
                ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == password; }));
                QTest::keyClicks(password, InitialPassword);
                // The key goes to the window's native handle, so it reaches whichever widget the
                // dialog gives it to, as a real key press would.
                QTest::keyClick(window->windowHandle(), Qt::Key_Return);
            });
        // Only accepting the dialog returns `Accepted`, so the Return key did trigger the login.
        EXPECT_EQ(login.exec(), QDialog::Accepted);
        EXPECT_TRUE(driver.Finished());
        EXPECT_TRUE(gLoginOK);
        EXPECT_TRUE(messages.shown.empty());
    }
}

// The login takes a book of the former kind over, and first keeps its file
// as it was, so that whoever wrote the hash in it, the owner's data stays.
TEST_F(LoginTest, AFormerBookIsKeptBeforeTheLoginTakesItOver)
{
    MakeFormerBook(QStringLiteral("Old"), QStringLiteral("Lumbrix-book-key-2005"));
    const QString path = Folder() + QStringLiteral("/Old.mdb");
    const QByteArray before = Bytes(path);
    TryLogin(QStringLiteral("Old"), InitialPassword);
    EXPECT_TRUE(gLoginOK) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    // Exactly one copy of the former book is kept in the backup folder under the former-key name
    // pattern, and it holds the file's original bytes.
    const QStringList kept = QDir(BackupFolder()).entryList({QStringLiteral("Old-*-former-key.mdb")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(Bytes(BackupFolder() + QLatin1Char('/') + kept[0]), before);
    // The leading 16 bytes of the book changed, so the file now in place is the taken-over one and
    // not the original.
    EXPECT_NE(Bytes(path).left(16), before.left(16)) << "taken over under a fresh salt";
}
