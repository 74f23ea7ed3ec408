#pragma once
// The common part of the revenue and expense dialogs: account, amount, date
// with its calendar, description, help texts, the checks on OK and the
// pending-change flag. The two dialogs add their own rows and statements.

#include "ui/dialogs/TransactionTexts.h"

#include <QDialog>
#include <QStringList>

class DateCalendar;
class HoverHelp;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;

class TransactionDialog : public QDialog
{
    Q_OBJECT
public:
    // Mode "New" or "Edit" (any letter case); the ID names the transaction
    // to edit. A new transaction preselects the account numbered ACCOUNTID
    // when one is given, else the one called ACCOUNTNAME: two accounts may
    // share a name in a book made before names had to differ.
    void Init(const QString &Mode, const QString &AccountName, const QString &TransactionID,
              const QString &AccountID = QString());
    void InitAccountName();
    void SelectAccountName(const QString &name);

protected:
    TransactionDialog(const TransactionTexts &texts, QWidget *parent);

    // Extra lists filled after the account list.
    virtual void InitExtraLists() {}
    // Extra fields of a new transaction, and of one read for editing.
    virtual void ShowNewExtras(const QString &accountName, const QString &accountID)
    {
        Q_UNUSED(accountName);
        Q_UNUSED(accountID);
    }
    virtual void ShowRecordExtras(const RecordSet &record) { Q_UNUSED(record); }
    // Store the checked input; true when written. Failures are reported.
    virtual bool InsertTransaction() = 0;
    virtual bool UpdateTransaction() = 0;

    bool IsEditMode() const;
    QString SelectedAccountID() const;
    // The checked date and amount in the form they are written (EntryChecks).
    QString DateValue() const;
    QString AmountValue() const;
    QString DescriptionValue() const;
    // Row 2 of the field grid is left free for the expense type row.
    QGridLayout *FieldGrid() const { return fields_; }
    HoverHelp *Help() const { return help_; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QStringList AccountIDs;
    QString Mode;
    QString TransactionID;
    bool FirstPaintDone = false;

private:
    void cmdOK_Click();
    // The amount and date checks; the message, empty when both are right.
    QString checkAmountAndDate();
    void selectAccountID(const QString &id);

    const TransactionTexts &texts_;
    QGridLayout *fields_;
    HoverHelp *help_;
    QComboBox *cmbAccountName;
    QLineEdit *txtAmount;
    QLineEdit *txtDate;
    QPushButton *cmdDate;
    QLineEdit *txtDescription;
    DateCalendar *MonthView;
    QLabel *lblHelp = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
