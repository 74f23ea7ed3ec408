#pragma once
// The analysis charts of the main window. Every procedure clears the chart
// space, runs its statements through RunSQL and draws from the results; a
// failed statement is reported through ShowError (module "modChart") and the
// procedure goes on with what it has, so the pane may stay empty or partial.

#include <QDate>
#include <QString>

class ChartSpace;
struct MainPanes;

// Removes every chart; the pane is empty.
void ClearChart(ChartSpace &chart);

// First and last day of the display period. PeriodAll spans the earliest to
// the latest transaction of both tables dated within the days a book may
// hold (DayRange.h), where a book without such revenues counts today as its
// revenue range. For an unknown mode, or a month text other than "1".."12",
// both dates stay as the caller had them. Whatever the mode, the span is
// kept within those days (a period stored by an older version may lie
// outside them; it then ends before it starts), so every chart that walks
// it day by day or month by month stays bounded.
void GetMaxMinDate(QDate &minDate, QDate &maxDate);

// Revenue, expense (card charges included), card charges and what is left,
// over the display period, and the same for each month of the period's year.
void BarChart_RevenueExpenseCreditcard(ChartSpace &chart);
void BarChart_YearRevenueExpenseCreditcard(ChartSpace &chart);

// One bar per account of a catalog, in account order, over the display
// period and for each month of the period's year.
void BarChart_Expense(ChartSpace &chart);
void BarChart_Revenue(ChartSpace &chart);
void BarChart_Creditcard(ChartSpace &chart);
void BarChart_YearExpense(ChartSpace &chart);
void BarChart_YearRevenue(ChartSpace &chart);
void BarChart_YearCreditcard(ChartSpace &chart);

// The display period's totals per account name as a pie.
void PieChart_Expense(ChartSpace &chart);
void PieChart_Revenue(ChartSpace &chart);
void PieChart_Creditcard(ChartSpace &chart);

// Revenue and expense per day of the display period, drawn behind the
// waiting page.
void LineChart_RevenueExpenseCreditcard(const MainPanes &panes);

// Draws the chart of a navigation node key into panes.chartSpace; false (and
// nothing drawn) for a key that names no chart. The one table from node
// keys to chart procedures: the main window draws every chart through it.
bool DrawChartForNode(const QString &key, const MainPanes &panes);
