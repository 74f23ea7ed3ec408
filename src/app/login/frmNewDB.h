#pragma once
// Makes a new book, a copy of the template, under the name the user types.

#include <QDialog>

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
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};
