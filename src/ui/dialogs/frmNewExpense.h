#pragma once
// The expense dialog: as the revenue dialog, plus the payment type (cash or
// a credit card) and, while a card expense is edited, whether it is paid.
// Its failures are reported under the module name "frmNewTransaction".

#include "ui/dialogs/TransactionDialog.h"

class QCheckBox;

class frmNewExpense : public TransactionDialog
{
    Q_OBJECT
public:
    explicit frmNewExpense(QWidget *parent = nullptr);

    void InitType();
    void SelectTypeName(const QString &name);
    void SelectTypeID(qlonglong typeID);
    bool InsertExpense();
    bool UpdateExpense();

protected:
    void InitExtraLists() override { InitType(); }
    void ShowNewExtras(const QString &accountName, const QString &accountID) override;
    void ShowRecordExtras(const RecordSet &record) override;
    bool InsertTransaction() override { return InsertExpense(); }
    bool UpdateTransaction() override { return UpdateExpense(); }

private:
    void cmbType_Click();
    QString selectedTypeID() const;
    bool isCash() const;

    QStringList TypeIDs;
    QComboBox *cmbType;
    QCheckBox *chkPaid;
};
