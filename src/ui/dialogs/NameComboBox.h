#pragma once
// A drop-down list of account names that never grows its dialog: a long name
// is shortened with "…" where it shows, and the whole name appears when the
// pointer rests on the box or on an entry of its list. The entries keep the
// full names, so choosing by name still compares whole names.

#include <QComboBox>

class NameComboBox : public QComboBox
{
    Q_OBJECT
public:
    NameComboBox(const QString &name, QWidget *parent);

    // The open list is no wider than the dialog; its entries are shortened
    // in the middle.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
