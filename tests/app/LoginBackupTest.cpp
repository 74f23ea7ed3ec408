#include "LumbrixTest.h"
#include "ModalDriver.h"

#include "app/login/frmLogin.h"
#include "backup/BookBackup.h"
#include "backup/BookCheck.h"
#include "core/PasswordHash.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"

#include <QComboBox>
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
        LumbrixTest::SetUp();
        MakeAndOpenBook();
        Run(QStringLiteral("INSERT INTO Revenue (AccountID, Amount) VALUES (1, 100)"));
        QString error;
        backup = BackupBook(*gConn, QStringLiteral("Home"), &error);
        ASSERT_FALSE(backup.isEmpty()) << error.toStdString();
        Run(QStringLiteral("INSERT INTO Revenue (AccountID, Amount) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                           "SELECT i + 1 FROM n WHERE i < 3000) SELECT 1, 7 FROM n"));
        CloseConnection();
    }

    static void Run(const QString &script)
    {
        StoreError error;
        ASSERT_TRUE(gConn->ExecuteScript(script, &error)) << error.description.toStdString();
    }

    // Runs STEP on the login window, then cancels it if it is still open.
    void OnLogin(const std::function<void(QWidget *)> &step)
    {
        frmLogin login;
        login.Init();
        ModalDriver driver;
        driver.Then("frmLogin", [&](QWidget *window) {
            step(window);
            if (window->isVisible())
                Click(window, "cmdCancel");
        });
        login.exec();
        EXPECT_TRUE(driver.Finished());
    }

    static QString Revenues()
    {
        EXPECT_TRUE(OpenBookQuietly());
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

    void DamageBook()
    {
        QFile book(Folder() + QStringLiteral("/Home.mdb"));
        ASSERT_TRUE(book.open(QIODevice::ReadWrite));
        book.seek(book.size() - 600);
        book.write(QByteArray(200, 'x'));
    }

    static bool OpenBookQuietly()
    {
        gDBName = QStringLiteral("Home");
        return OpenBookWithPassword(InitialPassword) == BookAccess::Opened;
    }

    QString backup;
};

TEST_F(LoginBackupTest, EachLoginLeavesABackup)
{
    LogIn();
    EXPECT_TRUE(gLoginOK);
    EXPECT_EQ(ListBackups(QStringLiteral("Home")).size(), 2);

    // Nothing has changed the book since: a second login copies nothing.
    LogIn();
    EXPECT_EQ(ListBackups(QStringLiteral("Home")).size(), 2);
}

TEST_F(LoginBackupTest, ChosenBackupReplacesTheBookAfterTheBookIsKept)
{
    QStringList offered;
    ModalDriver driver;
    // The list of backups is a modal window of its own: the click must come
    // from the event loop, not from inside the step.
    driver
        .Then("frmLogin",
              [](QWidget *window) {
                  Type(window, "txtPassword", InitialPassword);
                  QTimer::singleShot(0, window, [window] { Click(window, "cmdRestore"); });
              })
        .Then("QInputDialog", [&](QWidget *window) {
            auto *dialog = static_cast<QInputDialog *>(window);
            offered = dialog->comboBoxItems();
            dialog->setTextValue(QFileInfo(backup).fileName());
            dialog->accept();
        })
        .Then("frmLogin", [](QWidget *window) { Click(window, "cmdCancel"); });
    {
        frmLogin login;
        login.Init();
        login.exec();
    }
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(offered, QStringList{QFileInfo(backup).fileName()});
    EXPECT_EQ(Revenues(), QStringLiteral("1"));
    const QList<BackupFile> backups = ListBackups(QStringLiteral("Home"));
    ASSERT_EQ(backups.size(), 2);
    EXPECT_EQ(backups.back().path, backup);
    EXPECT_TRUE(messages.Texts().last().startsWith(QStringLiteral("已還原備份「")));
    EXPECT_FALSE(gLoginOK);
}

TEST_F(LoginBackupTest, DamagedBookOffersTheNewestGoodBackup)
{
    DamageBook();
    LogIn();
    ASSERT_GE(messages.shown.size(), 2u);
    const MessageRequest &offer = messages.shown.front();
    EXPECT_TRUE(offer.text.startsWith(QStringLiteral("資料檔「Home」已損壞"))) << offer.text.toStdString();
    EXPECT_TRUE(offer.text.contains(QFileInfo(backup).fileName()));
    EXPECT_EQ(offer.buttons, MsgButtons::OkCancel);
    EXPECT_FALSE(gLoginOK) << "the restored book needs a new login";
    EXPECT_EQ(Revenues(), QStringLiteral("1"));
}

TEST_F(LoginBackupTest, ABookDamagedAfterItPassedAtALoginIsCaughtAtTheNext)
{
    LogIn();
    ASSERT_TRUE(gLoginOK);
    ASSERT_TRUE(messages.shown.empty());
    ASSERT_TRUE(PassedUnchanged(Folder() + QStringLiteral("/Home.mdb")));

    DamageBook();
    LogIn();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.front().text.startsWith(QStringLiteral("資料檔「Home」已損壞")))
        << messages.shown.front().text.toStdString();
}

} // namespace
