#pragma once
// The parts of the main window that the chart procedures and the dashboard
// draw into or switch while they work. The main window hands these out;
// tests build them from loose widgets.

class BrowserPane;
class ChartSpace;
class QWidget;

struct MainPanes {
    QWidget *window = nullptr;      // takes the busy cursor
    QWidget *toolBar = nullptr;
    QWidget *treeView = nullptr;
    QWidget *listView = nullptr;
    ChartSpace *chartSpace = nullptr;
    BrowserPane *browser = nullptr;
};
