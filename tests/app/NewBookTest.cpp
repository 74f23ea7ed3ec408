/*
 * Drives frmNewDB and frmLogin to check how new books are made from the template in the program
 * folder. The fixture installs the program files and stops early if the template is missing.
 * Helpers type a name and press OK, read and write raw bytes, and list the folder so a test can
 * show that nothing changed. Message boxes go to the shared messages recorder: its answers list
 * gives each reply, and its shown list records what was asked. The tests cover name rules, the
 * overwrite question, per-book salts, cleanup after a failed copy and the full round trip through
 * login.
 */
#include "LumbrixTest.h"
#include "ModalDriver.h"

#include "core/PasswordHash.h"
#include "core/ProgramFolder.h"
#include "app/login/frmLogin.h"
#include "app/login/frmNewDB.h"
#include "data/BookKey.h"
#include "data/BookUnlock.h"
#include "data/ProgramState.h"
#include "data/RekeyedCopy.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSet>

class NewBookTest : public LumbrixTest
{
protected:
    void SetUp() override
    {
        LumbrixTest::SetUp();
        InstallProgramFiles();
        // Every test below needs the template, so stopping here keeps a missing template from
        // looking like a copy failure.
        ASSERT_TRUE(QFile::exists(Template()));
    }

    QString Template() const { return Folder() + QStringLiteral("/Lumbrix_template"); }
    QString Book(const QString &name) const { return Folder() + QStringLiteral("/") + name + QStringLiteral(".mdb"); }

    // An unopenable file yields an empty array, so a missing book never equals the non-empty old
    // bytes.
    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        // ASSERT in a void helper returns only from the helper; the failure is still recorded, but
        // the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Every file of the program folder, hidden ones included.
    QStringList Files() const
    {
        // Hidden and system entries are listed, so a stray dot-file or temporary file left by a
        // copy shows up as a difference.
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Types NAME into a shown window and presses OK; says whether it closed.
    bool Submit(frmNewDB &window, const QString &name)
    {
        // The window is shown first, so that isVisible afterwards tells whether OK closed it.
        window.show();
        Type(&window, "txtDBName", name);
        Click(&window, "cmdOK");
        return !window.isVisible();
    }
};

TEST_F(NewBookTest, OkNeedsAName)
{
    frmNewDB window;
    auto *ok = window.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    EXPECT_TRUE(window.findChild<QLineEdit *>(QStringLiteral("txtDBName"))->text().isEmpty());
    // OK starts disabled while the name is empty and then follows the text both ways, as the two
    // steps below check.
    EXPECT_FALSE(ok->isEnabled());
    Type(&window, "txtDBName", QStringLiteral("H"));
    EXPECT_TRUE(ok->isEnabled());
    Type(&window, "txtDBName", QString());
    EXPECT_FALSE(ok->isEnabled());
}

// Names that would leave the program folder, or make a hidden file that no
// list shows and no login opens, are refused before anything is written.
TEST_F(NewBookTest, NamesOutsideTheFolderOrHiddenAreRefused)
{
    const QStringList before = Files();
    // Covers slashes of both kinds, a parent-folder step, the folder's own two names and a leading
    // dot.
    for (const QString &name : {QStringLiteral("a/b"), QStringLiteral("../escape"), QStringLiteral("a\\b"),
                                QStringLiteral("."), QStringLiteral(".."), QStringLiteral(".hidden")}) {
        SCOPED_TRACE(name.toStdString());
        messages.Clear();
        frmNewDB window;
        EXPECT_FALSE(Submit(window, name)) << "the window stays open for another name";
        // Exactly one critical box is expected for each refused name; messages is cleared each
        // round so counts do not carry over.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(Files(), before);
        // A name that escaped upward would not show in Files of the program folder, so the parent
        // folder is checked directly.
        EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("/../escape.mdb")));
    }
}

TEST_F(NewBookTest, AnExistingBookIsReplacedOnlyWhenTheUserAgrees)
{
    const QByteArray old("an old book's bytes");
    // Cancel runs first, and each round writes the old bytes fresh, so the Ok round starts from
    // the same book.
    for (const MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
        const bool agreed = answer == MsgAnswer::Ok;
        SCOPED_TRACE(agreed);
        Write(Book(QStringLiteral("Home")), old);
        messages.Clear();
        messages.answers = {answer};
        frmNewDB window;
        // The window closes on either answer; on Cancel it closes without copying.
        EXPECT_TRUE(Submit(window, QStringLiteral("Home")));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Home.mdb")));
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OkCancel);
        // Cancel is the default button, so pressing Enter does not replace a book.
        EXPECT_TRUE(messages.shown[0].cancelIsDefault);
        if (agreed) {
            // After agreement, Home is a fresh book that opens with the initial password rather
            // than the old bytes.
            EXPECT_EQ(UnlockBook(Book(QStringLiteral("Home")), InitialPassword).access, BookAccess::Opened);
        } else {
            EXPECT_EQ(Bytes(Book(QStringLiteral("Home"))), old);
        }
    }
}

// Every new book is the template re-encrypted under a salt of its own, never
// a byte copy. A template the former program left, under the former key,
// still serves.
TEST_F(NewBookTest, EveryNewBookHasASaltOfItsOwn)
{
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
        frmNewDB window;
        EXPECT_TRUE(Submit(window, name));
    }
    {
        UnlockedBook former = UnlockBook(Template(), InitialPassword);
        ASSERT_EQ(former.access, BookAccess::Opened);
        StoreError error;
        auto copy = RekeyedCopy::Write(*former.connection, Template(), SecretText::Utf8(QStringLiteral("Lumbrix-book-key-2005")), &error);
        ASSERT_TRUE(copy);
        // The connection is released first, so the template is no longer held open when the
        // rekeyed copy takes its place.
        former.connection.reset();
        ASSERT_TRUE(copy->TakePlace(&error));
    }
    frmNewDB window;
    EXPECT_TRUE(Submit(window, QStringLiteral("C")));
    // An empty message list shows that the new book was made from the rekeyed template without any
    // failure box.
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    // The template's own salt is counted too. So four distinct salts mean A, B and C each differ
    // from the template and from one another.
    QSet<QByteArray> salts{BookSalt(Template())};
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(UnlockBook(Book(name), InitialPassword).access, BookAccess::Opened);
        salts << BookSalt(Book(name));
    }
    EXPECT_EQ(salts.size(), 4);
}

// A copy that cannot be made is reported and leaves neither a half book nor
// a changed old one behind.
TEST_F(NewBookTest, AFailedCopyIsReportedAndLeavesNoTrace)
{
    struct Case {
        const char *what;
        QString name;
        bool removeTemplate;
    };
    // The first case fails because the template has been removed; the second fails when the file
    // system refuses a 300-character name.
    const Case cases[] = {
        {"template missing", QStringLiteral("Home"), true},
        {"name too long for the file system", QString(300, QLatin1Char('n')), false},
    };
    const QByteArray old("an old book's bytes");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.removeTemplate) {
            ASSERT_TRUE(QFile::remove(Template()));
        }
        Write(Book(QStringLiteral("Home")), old);
        // Taken after the old Home book is written, so any file that the failed copy leaves behind
        // shows as a difference.
        const QStringList before = Files();
        messages.Clear();
        frmNewDB window;
        Submit(window, c.name);
        const QStringList texts = messages.Texts();
        ASSERT_FALSE(texts.isEmpty());
        // The failure report is expected to be the last box shown, with the critical icon.
        EXPECT_TRUE(texts.last().contains(QStringLiteral("失敗"))) << texts.last().toStdString();
        EXPECT_EQ(messages.shown.back().icon, MsgIcon::Critical);
        EXPECT_EQ(Files(), before);
        // In the first case the chosen name is Home, so this shows the old book survived a replace
        // that failed.
        EXPECT_EQ(Bytes(Book(QStringLiteral("Home"))), old);
    }
}

// From an empty folder: the login window offers only a new book, lists it
// once made, and the new book opens with the initial password.
TEST_F(NewBookTest, ANewBookIsListedAndOpensWithTheInitialPassword)
{
    frmLogin login;
    // Init fills the book list from the folder, which is empty here, so Login starts disabled.
    login.Init();
    QStringList listed;
    ModalDriver driver;
    // Each Then step answers the next modal window by class name, in order: the login window, the
    // new-book dialog it opens, then the login window again with its refreshed list.
    driver.Then("frmLogin", [](QWidget *window) {
              EXPECT_FALSE(window->findChild<QPushButton *>(QStringLiteral("cmdLogin"))->isEnabled());
              Click(window, "cmdNewDB");
          })
        .Then("frmNewDB", [](QWidget *window) {
            Type(window, "txtDBName", QStringLiteral("家計 2026"));
            Click(window, "cmdOK");
        })
        .Then("frmLogin", [&](QWidget *window) {
            auto *books = window->findChild<QComboBox *>(QStringLiteral("cmbDB"));
            for (int i = 0; i < books->count(); ++i)
                listed << books->itemText(i);
            Type(window, "txtPassword", InitialPassword);
            Click(window, "cmdLogin");
        });
    // exec blocks until the last step logs in and closes the window; Finished then confirms that
    // every step ran.
    login.exec();
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(listed, QStringList{QStringLiteral("家計 2026")});
    EXPECT_TRUE(gLoginOK);
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    // Only the owner's read and write bits are expected, with nothing for group or others.
    EXPECT_EQ(QFile::permissions(Book(QStringLiteral("家計 2026"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
        << "a book is for its owner's eyes only";
}
