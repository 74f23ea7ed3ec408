/*
 * Draws one of three pie charts into a ChartSpace, each fed by its own totals statement. Each
 * public function fills a PieKind with its statement, captions, label position and failure text.
 * DrawPie runs the statement and clears the pane. It then copies each row's Name and Total into
 * two parallel lists and builds a single-series pie labelled with percentages.
 */
#include "charts/ChartQueries.h"
#include "charts/ChartSpace.h"
#include "charts/modChart.h"

#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

namespace {

// What the three pies differ in.
struct PieKind {
    // Called inside DrawPie, so the statement text is built at each draw, not when the PieKind is
    // made.
    QString (*statement)();
    QString title;
    QString seriesName;
    // Passed straight to the data labels: expense and credit card use the centre, revenue the
    // automatic position.
    int labelPosition;
    QString message;
    QString procedure;
};

// The statement runs before the pane is cleared; a book without a matching
// transaction leaves the pane empty, without title or legend.
void DrawPie(ChartSpace &space, const PieKind &kind)
{
    RecordSet records;
    // There is no return after the report, so the pane is still cleared and the count read from
    // records decides whether anything is drawn.
    if (!RunSQL(kind.statement(), records))
        ReportChartFailure(kind.procedure, kind.message);
    space.Clear();
    const int count = records.RecordCount();
    if (count == 0) {
        records.Close();
        return;
    }
    // Names and totals as the statement returns them: a slice of
    // transactions without an account row keeps its null name.
    QVariantList categories;
    QVariantList values;
    // The loop is bounded by the count, and MoveNext is skipped at EOF. Three rows give categories
    // [n1, n2, n3] and values [t1, t2, t3], matched by index.
    for (int i = 0; i < count; ++i) {
        categories << records.Fields(QStringLiteral("Name")).Value;
        values << records.Fields(QStringLiteral("Total")).Value;
        if (!records.AtEOF())
            records.MoveNext();
    }

    Chart &chart = space.AddChart();
    chart.HasTitle = true;
    chart.Title.Caption = kind.title;
    chart.Title.Font.Size = 10;
    chart.HasLegend = true;
    chart.Type = chChartTypePie;
    chart.SetData(chDimSeriesNames, chDataLiteral, {kind.seriesName});
    chart.SetData(chDimCategories, chDataLiteral, categories);
    chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, values);

    ChartDataLabels &labels = chart.SeriesCollection[0].AddDataLabels();
    labels.NumberFormat = QStringLiteral("0");
    labels.Separator = QStringLiteral(" - ");
    labels.Font.Name = QStringLiteral("Arial");
    labels.Font.Size = 10;
    // Value and category name are off, so each slice shows only its percentage, and the names are
    // left to the legend enabled above.
    labels.HasValue = false;
    labels.HasCategoryName = false;
    labels.HasPercentage = true;
    labels.Position = kind.labelPosition;
    // Reached only when rows were drawn; the empty case closes the set before its early return.
    records.Close();
}

} // namespace

void PieChart_Expense(ChartSpace &chart)
{
    DrawPie(chart, {SqlExpenseTotalsByAccount, QStringLiteral("支出圓餅圖"), QStringLiteral("支出"),
                    chLabelPositionCenter, QStringLiteral("取得支出帳戶總計失敗！"),
                    QStringLiteral("PieChart_Expense()")});
}

void PieChart_Revenue(ChartSpace &chart)
{
    DrawPie(chart, {SqlRevenueTotalsByAccount, QStringLiteral("收入圓餅圖"), QStringLiteral("收入"),
                    chLabelPositionAutomatic, QStringLiteral("取得收入帳戶總計失敗！"),
                    QStringLiteral("PieChart_Revenue()")});
}

void PieChart_Creditcard(ChartSpace &chart)
{
    DrawPie(chart, {SqlCreditcardTotalsByCard, QStringLiteral("信用卡支出圓餅圖"), QStringLiteral("信用卡"),
                    chLabelPositionCenter, QStringLiteral("取得信用卡帳戶總計失敗！"),
                    QStringLiteral("PieChart_Creditcard()")});
}
