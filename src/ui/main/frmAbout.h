#pragma once
// The about box: the product's name, build and author, its web address,
// which opens in the desktop's browser when clicked, where the manual is and
// the licence. Shown without blocking the main window.

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void cmdOK_Click();
    void lblURL_Click();

    QLabel *lblTitle;
    QLabel *lblDescription;
    QLabel *lblURL;
    QLabel *lblManual;
    QLabel *lblLicense;
    QPushButton *cmdOK;
};
