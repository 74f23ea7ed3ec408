/*
 * Changes the password by checking the old one twice: first by opening the book with it, then
 * against the stored hash in the row of gUserName. cmdOK_Click keeps the order: the new entries
 * must match, the book must open, the row must match, the new password is hashed, and the book is
 * re-keyed with the update statement for the new hash. gUserName must be set before OK is pressed,
 * since the row lookup uses it. A refusal wipes all three boxes; a file problem or a hashing or
 * re-keying failure leaves them filled.
 */
#include "app/login/frmChangePwd.h"

#include "core/MessageBox.h"
#include "core/PasswordHash.h"
#include "core/ShowError.h"
#include "app/login/FormParts.h"
#include "backup/FormerBookBackup.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

frmChangePwd::frmChangePwd(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChangePwd"));
    setWindowTitle(QStringLiteral("登入 Lumbrix"));
    setAccessibleName(windowTitle());

    txtOldPassword = MakePasswordBox(QStringLiteral("txtOldPassword"), this);
    txtNewPassword = MakePasswordBox(QStringLiteral("txtNewPassword"), this);
    txtConfirmNew = MakePasswordBox(QStringLiteral("txtConfirmNew"), this);
    cmdOK = MakeButton(QStringLiteral("cmdOK"), QStringLiteral("確定"), this);
    cmdCancel = MakeButton(QStringLiteral("cmdCancel"), QStringLiteral("取消"), this);
    cmdOK->setDefault(true);

    auto *form = new QFormLayout;
    AddLabelledRow(form, QStringLiteral("舊密碼："), txtOldPassword);
    AddLabelledRow(form, QStringLiteral("新密碼："), txtNewPassword);
    AddLabelledRow(form, QStringLiteral("確認新密碼："), txtConfirmNew);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmChangePwd::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChangePwd::reject);
    // The old password is the first thing typed, so it gets the focus whenever the dialog comes
    // forward.
    FocusOnActivation(this, txtOldPassword);
}

// A book without the user's row is treated like a wrong old password.
bool frmChangePwd::oldPasswordMatches() const
{
    RecordSet user;
    // Uses the connection that OpenBookWithPassword opened just before this is called.
    RunSQL(SqlUserByName(gUserName), user);
    // An empty result means no row for gUserName, so the pwd field is never read and the result is
    // false.
    const bool matches = !user.AtEOF()
        && VerifyPassword(user.Fields(QStringLiteral("pwd")).Value, txtOldPassword->text());
    user.Close();
    return matches;
}

void frmChangePwd::wipeAll()
{
    for (QLineEdit *box : {txtOldPassword, txtNewPassword, txtConfirmNew})
        WipePasswordBox(box);
}

void frmChangePwd::refuse()
{
    ShowMessage(QStringLiteral("密碼輸入錯誤，請重新輸入！"), QStringLiteral("使用者變更密碼失敗"));
    wipeAll();
    txtOldPassword->setFocus();
}

void frmChangePwd::cmdOK_Click()
{
    // Checked before the book is opened, so mismatched entries are refused without touching the
    // file.
    if (txtNewPassword->text() != txtConfirmNew->text()) {
        refuse();
        return;
    }
    // The old password is what opens the book.
    const BookAccess access = OpenBookWithPassword(txtOldPassword->text(), KeepFormerBookAsBackup);
    // No message of this dialog's own here, and the boxes keep their text for another try.
    if (access == BookAccess::Failed)
        return;
    // These outcomes concern the book file rather than the password, so they get the book's own
    // message instead of the wrong-password refusal, and nothing is wiped.
    if (access == BookAccess::NotABook || access == BookAccess::TooNew || access == BookAccess::FormerKey) {
        ShowMessage(BookAccessMessage(access, BookPath()), QStringLiteral("使用者變更密碼失敗"));
        return;
    }
    // The user row is only read when the book really opened with the old password, because ||
    // stops at WrongPassword.
    if (access == BookAccess::WrongPassword || !oldPasswordMatches()) {
        refuse();
        return;
    }
    QString hashed;
    try {
        // HashPassword may throw a std::exception; it is reported through ShowError and the dialog
        // stays open with its boxes filled.
        hashed = HashPassword(txtNewPassword->text());
    } catch (const std::exception &failure) {
        ShowError(QStringLiteral("cmdOK_Click()"), QStringLiteral("frmChangePwd"), AppErrorNumber,
                  QString::fromLocal8Bit(failure.what()));
        return;
    }
    // The new key and the new hash reach the book together: the hash is
    // written into the re-keyed copy before it takes the book's place. Only
    // the salted hash is stored, never the password itself.
    if (!RekeyBook(txtNewPassword->text(), SqlUpdatePassword(gUserName, hashed))) {
        ShowError(QStringLiteral("cmdOK_Click()"), QStringLiteral("frmChangePwd"), AppErrorNumber,
                  QStringLiteral("使用者變更密碼失敗！"));
        return;
    }
    // Wiped only on success, so a failed re-key leaves the entries in place for a retry.
    wipeAll();
    ShowMessage(QStringLiteral("使用者變更密碼成功！"), QStringLiteral("使用者變更密碼成功"),
                MsgIcon::Information);
    // frmLogin::changePassword closes the connection once this dialog returns.
    accept();
}
