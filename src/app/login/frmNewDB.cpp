/*
 * Asks for a book name and makes that book from the template. OK is enabled only while the name
 * box is non-empty; cmdOK_Click then checks the name, asks before replacing an existing file, and
 * calls CopyTemplateTo. The dialog closes with accept when the copy succeeds or fails, and when
 * the user declines to replace; only a refused name keeps it open.
 */
#include "app/login/frmNewDB.h"

#include "core/MessageBox.h"
#include "core/PasswordHash.h"
#include "app/login/BookFiles.h"
#include "app/login/FormParts.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmNewDB::frmNewDB(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewDB"));
    setWindowTitle(QStringLiteral("開新檔案"));
    setAccessibleName(windowTitle());

    txtDBName = new QLineEdit(this);
    txtDBName->setObjectName(QStringLiteral("txtDBName"));
    cmdOK = MakeButton(QStringLiteral("cmdOK"), QStringLiteral("確定"), this);
    cmdCancel = MakeButton(QStringLiteral("cmdCancel"), QStringLiteral("取消"), this);
    cmdOK->setDefault(true);
    // The box starts empty; the textChanged lambda below keeps the button in step with it.
    cmdOK->setEnabled(false);

    lblInitialPassword = new QLabel(
        QStringLiteral("新帳本的初始密碼為 %1，登入後請按「變更密碼」更改。").arg(InitialPassword), this);
    lblInitialPassword->setObjectName(QStringLiteral("lblInitialPassword"));
    lblInitialPassword->setAccessibleName(lblInitialPassword->text());

    auto *form = new QFormLayout;
    AddLabelledRow(form, QStringLiteral("帳戶："), txtDBName);
    // An empty label puts the note under the field column.
    form->addRow(QString(), lblInitialPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(txtDBName, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdOK->setEnabled(!text.isEmpty()); });
    connect(cmdOK, &QPushButton::clicked, this, &frmNewDB::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNewDB::reject);
    FocusOnActivation(this, txtDBName);
}

void frmNewDB::cmdOK_Click()
{
    const QString name = txtDBName->text();
    // An empty name cannot reach here while OK is disabled, but IsAcceptableBookName refuses it as
    // well.
    if (!IsAcceptableBookName(name)) {
        ShowMessage(QStringLiteral("檔名不可包含「/」或「\\」，也不可以「.」開頭，請重新輸入！"));
        txtDBName->setFocus();
        return;
    }
    const QString target = BookFileOf(name);
    // The final true makes Cancel the default button, so pressing Enter does not replace the
    // existing book.
    if (QFileInfo::exists(target)
        && ShowMessage(QStringLiteral("檔案 ") + name + QStringLiteral(".mdb 已經存在，要以新檔案取代它嗎？"), {},
                       MsgIcon::Question, MsgButtons::OkCancel, true) != MsgAnswer::Ok) {
        // Declining closes the dialog as well and leaves the existing file untouched.
        accept();
        return;
    }
    QString reason;
    if (!CopyTemplateTo(target, &reason))
        ShowMessage(QStringLiteral("建立新檔案 ") + name + QStringLiteral(".mdb 失敗！\r\n\r\n") + reason);
    accept();
}
