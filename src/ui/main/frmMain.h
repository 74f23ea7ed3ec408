#pragma once
// The program's one main window: navigation tree on the left, one of the
// list, chart or browser panes on the right.

#include <QMainWindow>

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Called once by Main after the window is shown: builds the tree and
    // shows the dashboard.
    void Init();
};
