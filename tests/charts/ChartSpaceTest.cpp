/*
 * Tests the chart layer piece by piece: the rounding of automatic axis maxima, number formats for
 * labels and the Chart model's data setting. It also covers conversion to Qt Charts objects,
 * picture export and the grid layout of the chart pane. Model tests build Chart values directly
 * and pass them through BuildQChart. Pane tests add charts to a ChartSpace and run the event loop,
 * since views appear only after control returns there.
 */
#include "LumbrixTest.h"

#include "charts/ChartNumberFormat.h"
#include "charts/ChartRenderer.h"
#include "charts/ChartScale.h"
#include "charts/ChartSpace.h"
#include "charts/ValueLabelLayer.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <memory>

// Values that are already round stay as they are (100, 1, 0.3), and zero or negative data gives 0,
// so a chart of losses only tops out at zero.
TEST(ChartScaleTest, AutomaticMaximumIsTheNextRoundNumber)
{
    const struct {
        double data;
        double maximum;
    } cases[] = {
        {5678, 6000}, {1234, 1400}, {3456, 3500}, {100, 100}, {99.5, 100},
        {1, 1},       {0.3, 0.3},   {0, 0},       {-500, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(NiceMaximum(c.data), c.maximum) << c.data;
}

// "#,##0" rounds to whole units, so 1234.6 prints as 1,235. -0.4 under "0" prints as 0 without a
// sign, and an empty format prints the value unrounded.
TEST(ChartNumberFormatTest, FormatsWholeUnitsWithSeparators)
{
    const struct {
        double value;
        const char *format;
        const char *text;
    } cases[] = {
        {7654321, "#,##0", "7,654,321"}, {-1234, "#,##0", "-1,234"}, {999, "#,##0", "999"},
        {0, "#,##0", "0"},               {1234.6, "#,##0", "1,235"}, {-0.4, "0", "0"},
        {12.5, "", "12.5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatChartNumber(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.text))
            << c.value;
}

TEST(ChartModelTest, SeriesNamesReplaceSeriesAndValuesGoToTheFirst)
{
    Chart chart;
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("a"), QStringLiteral("b")});
    // The second call replaces the series list, so one series named c remains. Values set on the
    // chart go to that first series.
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("c")});
    chart.SetData(chDimCategories, chDataLiteral, {QStringLiteral("x"), QStringLiteral("y")});
    chart.SetData(chDimValues, chDataLiteral, {5, QVariant()});
    ASSERT_EQ(chart.SeriesCollection.size(), 1u);
    EXPECT_EQ(chart.SeriesCollection[0].Name, QStringLiteral("c"));
    // The null value reads as 0 through NumberAt but does not lower DataMaximum, which stays at 5.
    EXPECT_EQ(chart.SeriesCollection[0].NumberAt(1), 0);
    EXPECT_EQ(chart.DataMaximum(), 5);
}

TEST(ChartModelTest, ValueAxisMaximumIsAutomaticUntilWritten)
{
    Chart chart;
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("s")});
    chart.SetData(chDimCategories, chDataLiteral, {1, 2, 3});
    chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, {100, 5678, -700});
    // The automatic maximum rounds the largest value up, 5678 to 6000. Once SetValueAxisMaximum
    // writes 9000, that value is used instead.
    EXPECT_EQ(chart.ValueAxisMaximum(), 6000);
    EXPECT_EQ(chart.DataMinimum(), -700);
    chart.SetValueAxisMaximum(9000);
    EXPECT_EQ(chart.ValueAxisMaximum(), 9000);

    // The drawn axis follows the model, negative bars included.
    std::unique_ptr<QChart> drawn(BuildQChart(chart));
    const auto *axis = qobject_cast<QValueAxis *>(drawn->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->max(), 9000);
    // The minimum only has to reach -700, so the negative bar fits below zero.
    EXPECT_LE(axis->min(), -700);
}

TEST(ChartRendererTest, PieLabelsShowWholePercentagesAndTheLegendNamesTheSlices)
{
    Chart chart;
    chart.Type = chChartTypePie;
    chart.HasLegend = true;
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("支出")});
    // The middle category is null, and its legend entry comes out as a single space.
    chart.SetData(chDimCategories, chDataLiteral, {QStringLiteral("餐費"), QVariant(), QStringLiteral("房租")});
    chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, {1, 1, 1});
    ChartDataLabels &labels = chart.SeriesCollection[0].AddDataLabels();
    labels.NumberFormat = QStringLiteral("0");
    labels.Separator = QStringLiteral(" - ");
    labels.HasValue = false;
    labels.HasPercentage = true;

    std::unique_ptr<QChart> drawn(BuildQChart(chart));
    auto *pie = qobject_cast<QPieSeries *>(drawn->series().value(0));
    ASSERT_NE(pie, nullptr);
    const ValueLabelLayer *layer = ValueLabelLayer::Of(drawn.get());
    ASSERT_NE(layer, nullptr);
    QStringList sliceLabels;
    for (const ValueLabelLayer::Text &label : layer->Values())
        sliceLabels << label.text;
    // Three equal values are a third each, 33.33%, shown as 33% under the "0" format. With
    // HasValue off, the value and separator do not appear.
    EXPECT_EQ(sliceLabels, (QStringList{QStringLiteral("33%"), QStringLiteral("33%"), QStringLiteral("33%")}));
    QStringList legend;
    for (const QLegendMarker *marker : drawn->legend()->markers(pie))
        legend << marker->label();
    EXPECT_EQ(legend, (QStringList{QStringLiteral("餐費"), QStringLiteral(" "), QStringLiteral("房租")}));
}

class ChartExportTest : public LumbrixTest
{
};

TEST_F(ChartExportTest, WritesAGifOfTheAskedSizeOverAnOldFile)
{
    ChartSpace space;
    Chart &chart = space.AddChart();
    chart.HasTitle = true;
    chart.Title.Caption = QStringLiteral("收入");
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("收入")});
    chart.SetData(chDimCategories, chDataLiteral, {QStringLiteral("薪水"), QStringLiteral("獎金")});
    chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, {30000, 1234567});
    chart.SeriesCollection[0].AddDataLabels().NumberFormat = QStringLiteral("#,##0");

    const QString file = Folder() + QStringLiteral("/chart.gif");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file holds bytes that are not an image, so a valid GIF afterwards shows the
        // export replaced it.
        old.write("not a picture");
    }
    QString error;
    ASSERT_TRUE(space.ExportPicture(file, QStringLiteral("gif"), 300, 150, &error)) << error.toStdString();

    QImageReader reader(file);
    EXPECT_EQ(reader.format(), QByteArray("gif"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(300, 150));
    // Something was drawn: not every pixel is the background.
    bool drawnSomething = false;
    for (int y = 0; y < image.height() && !drawnSomething; ++y)
        for (int x = 0; x < image.width() && !drawnSomething; ++x)
            drawnSomething = image.pixel(x, y) != image.pixel(0, 0);
    EXPECT_TRUE(drawnSomething);
    // Hidden files are listed too, so a leftover such as a hidden temporary copy whose name
    // contains chart.gif would fail the check.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("chart.gif")),
              QStringList{QStringLiteral("chart.gif")});
}

TEST_F(ChartExportTest, RefusesAnUnknownFilterAndAMissingFolder)
{
    ChartSpace space;
    space.AddChart();
    QString error;
    EXPECT_FALSE(space.ExportPicture(Folder() + QStringLiteral("/a.png"), QStringLiteral("png"), 300, 150, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(space.ExportPicture(Folder() + QStringLiteral("/missing/a.gif"), QStringLiteral("gif"), 300, 150,
                                     &error));
    EXPECT_FALSE(error.isEmpty());
    // The missing folder is not created by a failed export.
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("/missing/a.gif")));
}

TEST(ChartPaneTest, DrawsTheChartsAsAGridOnceTheProceduresReturn)
{
    ChartSpace space;
    space.resize(800, 600);
    space.show();
    for (int m = 1; m <= 12; ++m) {
        Chart &chart = space.AddChart();
        chart.HasTitle = true;
        chart.Title.Caption = QString::number(m) + QStringLiteral("月");
    }
    // Adding charts builds no views until the event loop runs.
    EXPECT_TRUE(space.findChildren<QChartView *>().isEmpty());   // not while a procedure is still drawing
    QCoreApplication::processEvents();
    EXPECT_EQ(space.findChildren<QChartView *>().size(), 12);
    const auto *grid = space.findChild<QGridLayout *>();
    ASSERT_NE(grid, nullptr);
    // At 800 pixels wide there are four columns, so the twelfth chart lands in row 2, column 3.
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->itemAtPosition(2, 3)->widget()->accessibleName(), QStringLiteral("12月"));
    EXPECT_EQ(space.contextMenuPolicy(), Qt::PreventContextMenu);

    // A narrower pane takes fewer columns and then scrolls: no chart gets
    // smaller than it can be read at.
    space.resize(400, 300);
    QCoreApplication::processEvents();
    // At 400 pixels wide there are two columns, so the twelfth chart moves to row 5, column 1.
    EXPECT_EQ(grid->itemAtPosition(5, 1)->widget()->accessibleName(), QStringLiteral("12月"));
    for (const QChartView *view : space.findChildren<QChartView *>())
        EXPECT_GE(view->minimumWidth(), ChartSpace::MinimumChartSize(12).width());

    space.Clear();
    space.AddChart().Title.Caption = QStringLiteral("one");
    QCoreApplication::processEvents();
    ASSERT_EQ(space.findChildren<QChartView *>().size(), 1);
    // The new view shows itself, the grid shrinks and the scroll bar goes.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    // A single chart fills the pane's whole width.
    EXPECT_EQ(space.findChildren<QChartView *>().front()->width(), space.width());
}
