#pragma once
// Makes a new book from the template under the name the user types.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmNewDB : public QDialog
{
    Q_OBJECT

public:
    explicit frmNewDB(QWidget *parent = nullptr);

private:
    void cmdOK_Click();

    QLineEdit *txtDBName;
    QLabel *lblInitialPassword;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};
