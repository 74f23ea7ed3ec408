#pragma once
// The user's manual in a window of the program's own, so help works on a
// desktop without a browser and launches nothing. Links between the pages
// stay inside it; the reader moves back and forth as in a browser.

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class frmHelp : public QWidget
{
    Q_OBJECT
public:
    explicit frmHelp(QWidget *parent = nullptr);

    // Shows PAGE, a local HTML file of the manual.
    void Init(const QUrl &page);

private:
    void txtManual_SourceChanged();

    QPushButton *cmdBack;
    QPushButton *cmdForward;
    QPushButton *cmdHome;
    QTextBrowser *txtManual;
};
