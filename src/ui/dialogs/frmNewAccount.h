#pragma once
// The account dialog: a new account in one of the three catalogs, or a new
// name and monthly budget for an existing one. It writes the book itself and
// leaves what it changed in the pending-change state (AccountAdded or
// AccountUpdated with ChangedAccountName/Catalog/ID).

#include "ui/dialogs/AccountNameCheck.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmNewAccount : public QDialog
{
    Q_OBJECT
public:
    explicit frmNewAccount(QWidget *parent = nullptr);

    // Catalog key ("Revenue", "Expense", "Creditcard"), account ID ("0" for a
    // new one) and mode ("New" or "Edit", in any letter case).
    void Init(const QString &Catalog, const QString &AccountID, const QString &Mode);
    void InitAccountType(const QString &catalog);
    bool InsertAccount();
    bool UpdateAccount();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdOK_Click();
    QString selectedCatalog() const;
    // The typed name as it is stored: without the blanks around it.
    QString accountName() const;
    NameCheck checkName();

    QString Mode;
    QString AccountID;
    // The name the edited account had when the dialog opened.
    QString storedName;
    bool FirstPaintDone = false;

    QComboBox *cmbAccountType;
    QLineEdit *txtAccountName;
    QLineEdit *txtBudget;
    QLabel *lblHelp = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
