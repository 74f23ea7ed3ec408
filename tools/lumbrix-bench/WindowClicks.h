#pragma once
// Drives the program's own login window and main window the way a user
// does, so each measured step is a whole click: statement, model or chart,
// events and repaint.

#include <QString>
#include <memory>

class frmMain;

class WindowClicks
{
public:
    WindowClicks();
    ~WindowClicks();

    // The login window shown with its book list; returns the books listed.
    qint64 ShowLogin();
    // Logs in to the book named by gDBName with the initial password and brings up the main window at
    // 1200 x 800 with the dashboard drawn, as Main does; false when refused.
    bool LogIn();
    // Selects and clicks the node, lets events run and repaints the window;
    // returns the rows the list shows (0 for a chart or a page).
    qint64 Click(const QString &key);
    // Puts TEXT in the list's search box as a keystroke would, lets events
    // run and repaints; returns the rows the list then shows.
    qint64 Search(const QString &text);
    // Lets events run until the list shown has read all its rows from the
    // store; returns those rows.
    qint64 ReadListToTheEnd();
    // Closes the main window and the book.
    void Close();

private:
    std::unique_ptr<frmMain> window_;
};
