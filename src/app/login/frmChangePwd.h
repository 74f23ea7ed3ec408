#pragma once
// Changes the password of gUserName in the open book.

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmChangePwd : public QDialog
{
    Q_OBJECT

public:
    explicit frmChangePwd(QWidget *parent = nullptr);

private:
    void cmdOK_Click();
    bool oldPasswordMatches() const;

    QLineEdit *txtOldPassword;
    QLineEdit *txtNewPassword;
    QLineEdit *txtConfirmNew;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};
