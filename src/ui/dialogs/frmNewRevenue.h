#pragma once
// The revenue dialog: records a new revenue or changes one, writes the
// Revenue table itself and raises TransactionChanged.

#include "ui/dialogs/TransactionDialog.h"

class frmNewRevenue : public TransactionDialog
{
    Q_OBJECT
public:
    explicit frmNewRevenue(QWidget *parent = nullptr);

    bool InsertRevenue();
    bool UpdateRevenue();

protected:
    bool InsertTransaction() override { return InsertRevenue(); }
    bool UpdateTransaction() override { return UpdateRevenue(); }
};
