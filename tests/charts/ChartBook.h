#pragma once
// A fixture book for the chart tests, with a chart space to draw into and
// short ways to add accounts and transactions through the program's own
// statements.

#include "LumbrixTest.h"

#include "charts/ChartSpace.h"
#include "data/Clock.h"

#include <QStringList>
#include <vector>

class ChartBook : public LumbrixTest
{
protected:
    void SetUp() override;

    // Returns the new account's ID as text.
    QString AddAccount(const QString &catalog, const QString &name);
    // card is "0" for cash or the card account's ID.
    void AddExpense(const QString &accountID, const QString &day, const QString &amount,
                    const QString &card = QStringLiteral("0"));
    void AddRevenue(const QString &accountID, const QString &day, const QString &amount);

    void SetPeriod(long mode, const QString &first = {}, const QString &second = {});

    // Series 0 of a chart as numbers (null as 0) and its categories as texts
    // (null as a null QString).
    static std::vector<double> Values(const Chart &chart, int series = 0);
    static QStringList Categories(const Chart &chart);

    // The text ShowError gives a chart failure.
    static QString ChartError(const QString &procedure, const QString &message);

    ChartSpace space;
};
