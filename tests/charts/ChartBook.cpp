/*
 * Implements the chart fixture: every test starts with an open book. The helpers write accounts
 * and transactions through the program's own SQL statement builders and set the shared period
 * state that the chart procedures read. They also turn a drawn chart's series and categories back
 * into plain lists for comparison.
 */
#include "ChartBook.h"

#include "core/ShowError.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

void ChartBook::SetUp()
{
    LumbrixTest::SetUp();
    MakeAndOpenBook();
}

QString ChartBook::AddAccount(const QString &catalog, const QString &name)
{
    EXPECT_TRUE(DoSQL(SqlInsertAccount(catalog, name, QStringLiteral("0"))));
    RecordSet ids;
    // The new ID is read as the first of the IDs sorted descending, which is the new account as
    // long as IDs grow with each insert.
    EXPECT_TRUE(RunSQL(SqlAccountIDsDescending(), ids));
    return ids.Fields(QStringLiteral("ID")).Value.toString();
}

void ChartBook::AddExpense(const QString &accountID, const QString &day, const QString &amount,
                           const QString &card)
{
    EXPECT_TRUE(DoSQL(SqlInsertExpense(accountID, day, amount, QStringLiteral("x"), card,
                                       QStringLiteral("True"))));
}

void ChartBook::AddRevenue(const QString &accountID, const QString &day, const QString &amount)
{
    EXPECT_TRUE(DoSQL(SqlInsertRevenue(accountID, day, amount, QStringLiteral("x"))));
}

void ChartBook::SetPeriod(long mode, const QString &first, const QString &second)
{
    // These are shared program variables, so a period set here stays in force for every chart
    // drawn afterwards until it is set again.
    PeriodMode = mode;
    Parameter1 = first;
    Parameter2 = second;
}

std::vector<double> ChartBook::Values(const Chart &chart, int series)
{
    std::vector<double> values;
    const ChartSeries &s = chart.SeriesCollection.at(static_cast<size_t>(series));
    // NumberAt is used instead of the raw QVariant so every slot, null ones included, becomes a
    // double.
    for (int i = 0; i < s.Values.size(); ++i)
        values.push_back(s.NumberAt(i));
    return values;
}

QStringList ChartBook::Categories(const Chart &chart)
{
    QStringList texts;
    for (const QVariant &category : chart.Categories)
        texts << (category.isNull() ? QString() : category.toString());
    return texts;
}

QString ChartBook::ChartError(const QString &procedure, const QString &message)
{
    // The module name passed here is what ChartNodesTest filters on to tell chart reports from
    // others.
    return ErrorMessageText(procedure, QStringLiteral("modChart"), AppErrorNumber, message);
}
