#pragma once
// What the chart procedures share besides the chart space: their failure
// report, one-value statements and the scale shared by twelve month charts.

#include <QString>
#include <QVariant>

class ChartSpace;

// Reports a statement that did not run, from the module "modChart".
void ReportChartFailure(const QString &procedure, const QString &message);

// Runs a one-row statement and answers the column of its row; a statement
// that did not run is reported and answers null.
QVariant QueryValue(const QString &statement, const QString &column, const QString &procedure,
                    const QString &message);

// An amount as drawn: null, empty and unreadable values are 0.
double AmountOf(const QVariant &value);

// The year the twelve-month charts show: that of the display period's last
// date, or the current year when the period has none.
QString ChartYear();

// Gives every chart of the space the value-axis maximum of the chart whose
// automatic maximum is the highest; of equal ones the earliest wins.
void ShareValueAxisMaximum(ChartSpace &space);
