#pragma once
// The history window "變更紀錄": the book's changes, newest first, and a way
// back to any of them. Undoing here leaves TransactionChanged raised and
// Changed() true; the main window then rebuilds what it shows.

#include <QDialog>

class QPushButton;
class QTreeWidget;

class frmHistory : public QDialog
{
    Q_OBJECT
public:
    explicit frmHistory(QWidget *parent = nullptr);

    void Init();
    bool Changed() const { return changed_; }

private:
    void cmdUndoTo_Click();
    void enableUndoTo();

    QTreeWidget *lvwHistory;
    QPushButton *cmdUndoTo;
    QPushButton *cmdClose;
    bool changed_ = false;
};
