#pragma once
// Changes the password of gUserName in the book named by gDBName, and with it
// the key the book is locked with.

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
    // The old password is wrong or the two new entries differ.
    void refuse();
    // Empties the three boxes and overwrites what they held.
    void wipeAll();

    QLineEdit *txtOldPassword;
    QLineEdit *txtNewPassword;
    QLineEdit *txtConfirmNew;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};
