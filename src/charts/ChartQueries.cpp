/*
 * Helpers for the chart procedures. Failures go through ShowError under the module name modChart,
 * single values are read via RunSQL into a RecordSet, and the charts of a space get a common
 * value-axis maximum.
 */
#include "charts/ChartQueries.h"

#include "core/ShowError.h"
#include "charts/ChartSpace.h"
#include "charts/modChart.h"
#include "data/Clock.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"

void ReportChartFailure(const QString &procedure, const QString &message)
{
    ShowError(procedure, QStringLiteral("modChart"), AppErrorNumber, message);
}

QVariant QueryValue(const QString &statement, const QString &column, const QString &procedure,
                    const QString &message)
{
    RecordSet records;
    if (!RunSQL(statement, records))
        ReportChartFailure(procedure, message);
    const QVariant value = records.Fields(column).Value;
    records.Close();
    return value;
}

double AmountOf(const QVariant &value)
{
    // The ok flag tells an unreadable value from a real 0.
    bool ok = false;
    const double amount = value.toDouble(&ok);
    return ok ? amount : 0;
}

QString ChartYear()
{
    QDate first;
    QDate last;
    GetMaxMinDate(first, last);
    return QString::number(last.isValid() ? last.year() : Today().year());
}

void ShareValueAxisMaximum(ChartSpace &space)
{
    if (space.ChartCount() == 0)
        return;
    int reference = 0;
    for (int i = 1; i < space.ChartCount(); ++i) {
        if (space.Charts(i).ValueAxisMaximum() > space.Charts(reference).ValueAxisMaximum())
            reference = i;
    }
    // Taken once before the loop, so every chart, the reference included, is set to the same
    // number.
    const double maximum = space.Charts(reference).ValueAxisMaximum();
    for (int i = 0; i < space.ChartCount(); ++i)
        space.Charts(i).SetValueAxisMaximum(maximum);
}
