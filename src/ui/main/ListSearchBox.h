#pragma once
// The search box above the transaction list: as the user types, the list
// keeps the rows that contain the text. Esc clears it; it is shown only
// while the list is.

#include <QLineEdit>

class TransactionListView;

class ListSearchBox : public QLineEdit
{
    Q_OBJECT
public:
    ListSearchBox(TransactionListView *list, QWidget *parent);

    // Puts the cursor in the box with its text selected, when the list is
    // shown (Ctrl+F).
    void Activate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TransactionListView *list_;
};
