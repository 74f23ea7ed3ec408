#pragma once
// A fixture book on a fixed day (Thursday 2005/03/17, in a 31-day month,
// week 2005/03/13 to 2005/03/19), with the shipped Today files installed.

#include "LumbrixTest.h"

#include "charts/ChartSpace.h"
#include "ui/panes/BrowserPane.h"
#include "ui/panes/MainPanes.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

// The main window's parts as loose widgets in one window.
struct LoosePanes {
    QWidget window;
    QWidget toolBar{&window};
    QWidget tree{&window};
    QWidget list{&window};
    ChartSpace chart{&window};
    BrowserPane browser{&window};

    MainPanes Panes() { return {&window, &toolBar, &tree, &list, &chart, &browser}; }
    // Exactly one of the three right panes shown, as a node click leaves them.
    void ShowOnly(QWidget *pane)
    {
        for (QWidget *each : {&list, static_cast<QWidget *>(&chart), static_cast<QWidget *>(&browser)})
            each->setVisible(each == pane);
    }
};

class DashboardTest : public LumbrixTest
{
protected:
    void SetUp() override;

    static QDate FixedToday() { return QDate(2005, 3, 17); }

    // The new account's ID.
    QString AddAccount(const QString &catalog, const QString &name, const QString &budget);
    void AddRevenue(const QString &accountID, const QString &day, const QString &amount);
    // type: "0" for cash or the ID of the card charged.
    void AddExpense(const QString &accountID, const QString &day, const QString &amount,
                    const QString &type = QStringLiteral("0"));

    // A page file decoded from Big5 and split at CR LF, so a line ended any
    // other way shows up joined to its neighbour.
    static QStringList PageFileLines(const QString &path);
    static QByteArray ReadFile(const QString &path);
};
