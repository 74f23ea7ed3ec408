#include "app/login/frmLogin.h"

#include "core/MessageBox.h"
#include "core/PasswordHash.h"
#include "app/login/BookFiles.h"
#include "app/login/FormParts.h"
#include "app/login/frmChangePwd.h"
#include "app/login/frmNewDB.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/SessionKey.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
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

void frmLogin::hideFor(std::function<void()> step)
{
    pendingStep_ = std::move(step);
    hide();
}

void frmLogin::cmdLogin_Click()
{
    gDBName = cmbDB->currentText();
    const BookAccess access = OpenBookWithPassword(txtPassword->text());
    // A book that cannot be opened has been reported; the user may pick another.
    if (access == BookAccess::Failed)
        return;
    if (access == BookAccess::NotABook || access == BookAccess::TooNew) {
        ShowMessage(BookAccessMessage(access, BookPath()), QStringLiteral("登入失敗"));
        txtPassword->clear();
        return;
    }
    bool accepted = false;
    if (access == BookAccess::Opened) {
        RecordSet user;
        RunSQL(SqlUserByName(administrator), user);
        accepted = !user.AtEOF() && VerifyPassword(user.Fields(QStringLiteral("pwd")).Value, txtPassword->text());
        user.Close();
        CloseConnection();
    }
    if (!accepted) {
        ForgetBookKey();
        ShowMessage(QStringLiteral("帳戶或密碼錯誤，請重新輸入帳戶密碼！"), QStringLiteral("登入失敗"));
        txtPassword->clear();
        return;
    }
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
