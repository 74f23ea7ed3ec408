#pragma once
// The figures of one budget table: per budgeted account, what was booked in
// the page's period against the monthly budget scaled to that period.

#include "dashboard/DashboardPage.h"

#include <QDate>
#include <QString>
#include <vector>

struct BudgetRow {
    QString name;
    QString catalog;   // "Revenue", "Expense" or "Creditcard"
    double amount = 0; // booked in the period; 0 when nothing was
    double budget = 0; // the monthly budget scaled to the period
    double ratio = 0;
};

// The row of one account. Today's budget is the whole monthly budget over
// the days of today's month at full precision, the week's seven such days,
// the month's the budget as stored, the year's the whole budget times 12.
// The ratio compares both sides as whole numbers; a period budget that
// rounds to 0 is compared unrounded instead, so spending still shows.
BudgetRow MakeBudgetRow(DashboardPage page, const QString &name, const QString &catalog,
                        double monthlyBudget, double amount, const QDate &today);

// Every account with a budget, in the store's order, with its total over
// the page's period as of Today(). A failed statement has been reported by
// the store; its account then counts as having booked nothing.
std::vector<BudgetRow> CollectBudgetRows(DashboardPage page);
