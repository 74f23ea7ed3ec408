#include "app/login/frmLogin.h"

#include "core/MessageBox.h"
#include "core/PasswordHash.h"
#include "app/login/BookFiles.h"
#include "app/login/FormParts.h"
#include "app/login/frmChangePwd.h"
#include "app/login/frmNewDB.h"
#include "backup/BookBackup.h"
#include "backup/BookCheck.h"
#include "backup/BookRestore.h"
#include "backup/FormerBookBackup.h"
#include "core/Settings.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/SessionKey.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString administrator = QStringLiteral("administrator");

} // namespace

frmLogin::frmLogin(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("登入 Lumbrix"));
    setAccessibleName(windowTitle());

    cmbDB = new QComboBox(this);
    cmbDB->setObjectName(QStringLiteral("cmbDB"));
    txtPassword = MakePasswordBox(QStringLiteral("txtPassword"), this);
    cmdLogin = MakeButton(QStringLiteral("cmdLogin"), QStringLiteral("登入"), this);
    cmdChangePwd = MakeButton(QStringLiteral("cmdChangePwd"), QStringLiteral("變更密碼"), this);
    cmdNewDB = MakeButton(QStringLiteral("cmdNewDB"), QStringLiteral("開新檔案"), this);
    cmdCancel = MakeButton(QStringLiteral("cmdCancel"), QStringLiteral("取消"), this);
    cmdLogin->setDefault(true);

    auto *form = new QFormLayout;
    AddLabelledRow(form, QStringLiteral("帳戶："), cmbDB);
    AddLabelledRow(form, QStringLiteral("密碼："), txtPassword);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {cmdLogin, cmdChangePwd, cmdNewDB, cmdCancel})
        buttons->addWidget(button);
    addRestoreButton(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cmdLogin, &QPushButton::clicked, this, &frmLogin::cmdLogin_Click);
    connect(cmdChangePwd, &QPushButton::clicked, this, &frmLogin::cmdChangePwd_Click);
    connect(cmdNewDB, &QPushButton::clicked, this, &frmLogin::cmdNewDB_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::reject);
    FocusOnActivation(this, txtPassword);
}

void frmLogin::Init()
{
    gLoginOK = false;
    cmbDB->clear();
    cmbDB->addItems(ListBookNames());
    const bool anyBook = cmbDB->count() > 0;
    if (anyBook)
        cmbDB->setCurrentIndex(0);
    // Enabled again as well: after a new book the list is no longer empty.
    cmdLogin->setEnabled(anyBook);
    cmdChangePwd->setEnabled(anyBook);
}

int frmLogin::exec()
{
    for (;;) {
        const int result = QDialog::exec();
        if (!pendingStep_)
            return result;
        const std::function<void()> step = std::move(pendingStep_);
        pendingStep_ = nullptr;
        step();
    }
}

void frmLogin::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A button clicked on the way to another window took the default with the
    // focus, and showing this window again hands that button its focus back
    // without ever taking it away: Enter would open that window once more.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        cmdLogin->setDefault(true);
}

void frmLogin::hideFor(std::function<void()> step)
{
    pendingStep_ = std::move(step);
    hide();
}

void frmLogin::cmdLogin_Click()
{
    gDBName = cmbDB->currentText();
    const BookAccess access = OpenBookWithPassword(txtPassword->text(), KeepFormerBookAsBackup);
    // A book that cannot be opened has been reported; the user may pick another.
    if (access == BookAccess::Failed)
        return;
    if (access == BookAccess::NotABook || access == BookAccess::TooNew || access == BookAccess::FormerKey) {
        ShowMessage(BookAccessMessage(access, BookPath()), QStringLiteral("登入失敗"));
        WipePasswordBox(txtPassword);
        return;
    }
    if (access == BookAccess::Opened && !checkOpenedBook()) {
        ForgetBookKey();
        return;
    }
    bool accepted = false;
    if (access == BookAccess::Opened) {
        RecordSet user;
        RunSQL(SqlUserByName(administrator), user);
        accepted = !user.AtEOF() && VerifyPassword(user.Fields(QStringLiteral("pwd")).Value, txtPassword->text());
        user.Close();
        if (accepted)
            BackupOpenBookIfNewer();
        CloseConnection();
    }
    if (!accepted) {
        ForgetBookKey();
        ShowMessage(QStringLiteral("帳戶或密碼錯誤，請重新輸入帳戶密碼！"), QStringLiteral("登入失敗"));
        WipePasswordBox(txtPassword);
        return;
    }
    WipePasswordBox(txtPassword);
    gLoginOK = true;
    accept();
}

void frmLogin::cmdChangePwd_Click()
{
    hideFor([this] { changePassword(); });
}

void frmLogin::cmdNewDB_Click()
{
    hideFor([this] { makeNewBook(); });
}

void frmLogin::changePassword()
{
    // The book opens only with its password, so the password change window
    // opens it itself once the old password is typed.
    gDBName = cmbDB->currentText();
    frmChangePwd window(this);
    gUserName = administrator;
    window.exec();
    CloseConnection();
}

void frmLogin::makeNewBook()
{
    frmNewDB window(this);
    window.exec();
    Init();
}

namespace {

const QString restoreTitle = QStringLiteral("還原備份");
const QString damagedTitle = QStringLiteral("資料檔損壞");

// The day and time it was taken first, then its file; one the typed password
// does not open says why.
QString backupEntry(const BackupFile &backup, bool opens)
{
    QString entry = backup.taken.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QStringLiteral("　")
        + QFileInfo(backup.path).fileName();
    if (!opens)
        entry += QStringLiteral("（") + LockedBackupNote + QStringLiteral("）");
    return entry;
}

} // namespace

void frmLogin::addRestoreButton(QHBoxLayout *buttons)
{
    cmdRestore = MakeButton(QStringLiteral("cmdRestore"), QStringLiteral("還原備份…"), this);
    buttons->insertWidget(buttons->count() - 1, cmdRestore);
    connect(cmdRestore, &QPushButton::clicked, this, &frmLogin::cmdRestore_Click);
}

void frmLogin::cmdRestore_Click()
{
    // A backup is locked with the book's password, so it is needed to check
    // the copy before it replaces anything.
    if (txtPassword->text().isEmpty()) {
        ShowMessage(QStringLiteral("請先在「密碼：」欄輸入這個帳本的密碼，再還原備份。"), restoreTitle);
        txtPassword->setFocus();
        return;
    }
    // Without a book to pick, the backups of every book are offered, so a
    // book whose file is gone can come back.
    const QList<BackupFile> backups = ListBackups(cmbDB->currentText());
    if (backups.isEmpty()) {
        ShowMessage(QStringLiteral("沒有可以還原的備份。"), restoreTitle, MsgIcon::Information);
        return;
    }
    // Every backup is listed, so that one taken under an earlier password is
    // seen and the reason it will not open now is told.
    const QList<bool> opening = OpenWithPassword(backups, txtPassword->text());
    QStringList entries;
    for (qsizetype index = 0; index < backups.size(); ++index)
        entries << backupEntry(backups[index], opening[index]);
    bool chosen = false;
    const QString entry = QInputDialog::getItem(this, restoreTitle, QStringLiteral("選擇要還原的備份（最新的在最上面）："),
                                                entries, 0, false, &chosen);
    const qsizetype index = entries.indexOf(entry);
    if (!chosen || index < 0)
        return;
    const BackupFile &backup = backups[index];
    const QString name = QFileInfo(backup.path).fileName();
    if (!opening[index]) {
        ShowMessage(QStringLiteral("備份「") + name + QStringLiteral("」無法以輸入的密碼開啟：") + LockedBackupNote
                        + QStringLiteral("。\r\n請在「密碼：」欄輸入那時的密碼，再還原這份備份。"),
                    restoreTitle);
        return;
    }
    if (ShowMessage(QStringLiteral("確定要以備份「") + name + QStringLiteral("」取代資料檔「") + backup.book
                        + QStringLiteral("」？\r\n目前的資料檔會先另存為一份備份。"),
                    restoreTitle, MsgIcon::Question, MsgButtons::OkCancel)
        != MsgAnswer::Ok)
        return;
    restoreBackup(backup.path, backup.book);
}

void frmLogin::restoreBackup(const QString &backup, const QString &book)
{
    CloseConnection();
    QString error;
    if (!RestoreBackup(backup, book, txtPassword->text(), &error)) {
        ShowMessage(QStringLiteral("還原備份失敗，資料檔沒有變更。\r\n\r\n") + error, restoreTitle);
        return;
    }
    ShowMessage(QStringLiteral("已還原備份「") + QFileInfo(backup).fileName() + QStringLiteral("」，請重新登入。"),
                restoreTitle, MsgIcon::Information);
    Init();
    cmbDB->setCurrentText(book);
}

bool frmLogin::checkOpenedBook()
{
    const QString damage = BookDamageSinceLastPass(*gConn, BookPath());
    if (damage.isEmpty())
        return true;
    const QString book = gDBName;
    const QString backup = NewestGoodBackup(book, txtPassword->text());
    const QString found = QStringLiteral("資料檔「") + book + QStringLiteral("」已損壞：\r\n") + damage;
    if (backup.isEmpty()) {
        ShowMessage(found + QStringLiteral("\r\n\r\n也沒有可以還原的完好備份。"), damagedTitle);
        return true;
    }
    if (ShowMessage(found + QStringLiteral("\r\n\r\n要以最新的完好備份「") + QFileInfo(backup).fileName()
                        + QStringLiteral("」還原嗎？目前的資料檔會先另存一份。"),
                    damagedTitle, MsgIcon::Exclamation, MsgButtons::OkCancel)
        != MsgAnswer::Ok)
        return true;
    restoreBackup(backup, book);
    return false;
}
