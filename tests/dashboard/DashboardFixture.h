#pragma once
// A fixture book on a fixed day (Thursday 2005/03/17, in a 31-day month,
// week 2005/03/13 to 2005/03/19), with the shipped Today files installed.

#include "LumbrixTest.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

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
