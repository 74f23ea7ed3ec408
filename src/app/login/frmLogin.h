#pragma once
// The login window: which book to open and its password. It also leads to
// the password change and to making a new book, hiding itself meanwhile.

#include <QDialog>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

class frmLogin : public QDialog
{
    Q_OBJECT

public:
    explicit frmLogin(QWidget *parent = nullptr);

    // Clears gLoginOK and lists the books of the program folder.
    void Init();

    // Shows the window modally until the user logs in or cancels; the
    // password change and the new-book window run in between while it is hidden.
    int exec() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void cmdLogin_Click();
    void cmdChangePwd_Click();
    void cmdNewDB_Click();
    void changePassword();
    void makeNewBook();
    // Backups: restoring a chosen one, a damaged book's offer, the copy taken
    // at each login.
    void addRestoreButton(QHBoxLayout *buttons);
    void cmdRestore_Click();
    void restoreBackup(const QString &backup, const QString &book);
    // False when the login should stop because the book was just replaced.
    bool checkOpenedBook();
    // Hiding a modal dialog ends its exec(); STEP then runs before it is shown again.
    void hideFor(std::function<void()> step);

    QComboBox *cmbDB;
    QLineEdit *txtPassword;
    QPushButton *cmdLogin;
    QPushButton *cmdChangePwd;
    QPushButton *cmdNewDB;
    QPushButton *cmdCancel;
    QPushButton *cmdRestore;
    std::function<void()> pendingStep_;
};
