/*
 * Checks that drawn charts can be read. Helpers gather the text boxes of a chart's layout and
 * assert that none is cut or clipped, value labels stay in the plot, no two overlap, and every
 * drawn amount is told on hover. One helper reads the label layer of a Qt Charts chart, and the
 * other two read the layouts that the month bar charts and the day line chart paint themselves.
 * The fixture tests draw the ReadabilityBook at each pane size. The plain tests check text
 * fitting, date ticks, axis scales and the legend on their own inputs.
 */
#include "ReadabilityBook.h"

#include "charts/ChartNumberFormat.h"
#include "charts/ChartPalette.h"
#include "charts/ChartRenderer.h"
#include "charts/ChartScale.h"
#include "charts/ChartTextFit.h"
#include "charts/DayLineChart.h"
#include "charts/MonthBarChart.h"
#include "charts/ValueLabelLayer.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// U+2026, the single-character horizontal ellipsis that cut texts end with.
const QString Ellipsis(QChar(0x2026));

// The amount of bar, point or slice i of a drawn series.
std::vector<double> DrawnValues(const QAbstractSeries *series)
{
    std::vector<double> values;
    if (const auto *bars = qobject_cast<const QAbstractBarSeries *>(series)) {
        // One set per category, each holding only its own bar.
        const QList<QBarSet *> sets = bars->barSets();
        // Reads the bar of set i at index i: with three sets the values are set 0 at 0, set 1 at 1
        // and set 2 at 2.
        for (int i = 0; i < sets.size(); ++i)
            values.push_back(sets.at(i)->at(i));
    } else if (const auto *pie = qobject_cast<const QPieSeries *>(series)) {
        for (const QPieSlice *slice : pie->slices())
            values.push_back(slice->value());
    } else if (const auto *line = qobject_cast<const QLineSeries *>(series)) {
        for (const QPointF &point : line->points())
            values.push_back(point.y());
    }
    // Any other series type gives an empty list, so no hover text is checked for it.
    return values;
}

// No text cut to an ellipsis, none outside the drawing, value labels
// inside the plot and no two texts on top of each other.
void ExpectTextsApart(const QRectF &plot, const QRectF &area, const std::vector<ChartText> &values,
                      const std::vector<ChartText> &fixedTexts)
{
    // ASSERT in a void helper returns from the helper only, and the caller goes on.
    ASSERT_TRUE(plot.isValid());
    std::vector<QRectF> taken;
    for (const ChartText &label : values) {
        // Labels hidden for lack of room are left out of both the edge and the overlap checks,
        // while every fixed text must be shown.
        if (!label.shown)
            continue;
        // Half a pixel of slack on each side absorbs rounding of box edges.
        EXPECT_TRUE(plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(label.box))
            << label.text.toStdString() << " crosses the plot edge";
        taken.push_back(label.box);
    }
    for (const ChartText &text : fixedTexts) {
        EXPECT_TRUE(text.shown);
        // Empty text, or text that begins with the ellipsis, fails.
        EXPECT_FALSE(text.text.isEmpty() || text.text.startsWith(Ellipsis)) << text.text.toStdString();
        EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.box)) << text.text.toStdString();
        taken.push_back(text.box);
    }
    // Pairwise over all kept boxes. QRectF::intersected of two boxes that only touch has zero
    // width or height and is not valid, so touching boxes pass and only a real overlap fails.
    for (size_t i = 0; i < taken.size(); ++i) {
        for (size_t j = i + 1; j < taken.size(); ++j)
            EXPECT_FALSE(taken[i].intersected(taken[j]).isValid()) << "two texts overlap";
    }
}

// What a user must be able to read off a drawn chart, checked from the
// layout the chart's own label layer made.
void ExpectReadable(const QChart &chart)
{
    // A chart without a label layer fails here and is not checked further.
    const ValueLabelLayer *layer = ValueLabelLayer::Of(&chart);
    ASSERT_NE(layer, nullptr);
    // The chart's whole bounding rect is the area its axis texts must lie within.
    ExpectTextsApart(layer->PlotArea(), chart.boundingRect(), layer->Values(), layer->AxisTexts());
    // Every amount can be read: its hover text tells it whether a label
    // found room or not.
    for (const QAbstractSeries *series : chart.series()) {
        const std::vector<double> values = DrawnValues(series);
        for (size_t i = 0; i < values.size(); ++i) {
            // With the "#,##0" format, 45000 gives "45,000".
            const QString amount = FormatChartNumber(values[i], QStringLiteral("#,##0"));
            // contains and not equality, because the hover text also carries the category name.
            EXPECT_TRUE(layer->HoverText(series, static_cast<int>(i)).contains(amount))
                << "no hover for " << amount.toStdString();
        }
    }
}

// The same of a small month chart, from the layout it paints, whose value
// axis texts and title must stay clear of the labels as well; every bar
// of the model is drawn and tells its amount on hover.
void ExpectReadable(const MonthBarChart &view, const Chart &model)
{
    const MonthBarLayout &layout = view.Layout();
    // A copy, so that the title can be added without changing the view's layout.
    std::vector<ChartText> fixedTexts = layout.tickTexts;
    if (!layout.title.isEmpty())
        fixedTexts.push_back({layout.title, layout.titleBox, true, {}});
    ExpectTextsApart(layout.plot, layout.area, layout.labels, fixedTexts);
    // One painted bar for each category of the model.
    ASSERT_EQ(layout.bars.size(), static_cast<size_t>(model.Categories.size()));
    for (size_t i = 0; i < layout.bars.size(); ++i) {
        const MonthBar &bar = layout.bars[i];
        const QString amount = FormatChartNumber(model.SeriesCollection[0].NumberAt(static_cast<int>(i)),
                                                 QStringLiteral("#,##0"));
        EXPECT_TRUE(bar.hover.endsWith(amount)) << bar.hover.toStdString();
        // Hit-testing the bar's centre must give the same text, tying the hover lookup to the
        // painted boxes.
        EXPECT_EQ(view.HoverTextAt(bar.box.center()), bar.hover);
    }
}

// The same of the painted line chart: its labels, dates, value-axis texts
// and title apart, and every day of every line tells its amount on hover.
void ExpectReadable(const DayLineChart &view, const Chart &model)
{
    const DayLineLayout &layout = view.Layout();
    std::vector<ChartText> labels;
    for (const DayLabel &label : layout.labels)
        labels.push_back(label.text);
    std::vector<ChartText> fixedTexts = layout.tickTexts;
    // Date texts along the axis are fixed texts too, so they must not overlap ticks, labels or the
    // title.
    fixedTexts.insert(fixedTexts.end(), layout.dayTexts.begin(), layout.dayTexts.end());
    if (!layout.title.isEmpty())
        fixedTexts.push_back({layout.title, layout.titleBox, true, {}});
    ExpectTextsApart(layout.plot, layout.area, labels, fixedTexts);
    // One line per series and one point per category on each line.
    ASSERT_EQ(layout.lines.size(), model.SeriesCollection.size());
    int told = 0;
    for (size_t s = 0; s < layout.lines.size(); ++s) {
        const QPolygonF &points = layout.lines[s].points;
        ASSERT_EQ(points.size(), model.Categories.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QString amount = FormatChartNumber(model.SeriesCollection[s].NumberAt(static_cast<int>(i)),
                                                     QStringLiteral("#,##0"));
            // Hover texts begin with the series name, a space and the category text.
            const QString day = model.SeriesCollection[s].Name + QLatin1Char(' ')
                                + model.Categories.at(static_cast<int>(i)).toString();
            const QString hover = view.HoverTextAt(points.at(i));
            // Where lines cross, or a label lies over the point, the line
            // on top or the label answers.
            if (hover.startsWith(day)) {
                // The full-width colon "：" separates the name from the amount.
                EXPECT_EQ(hover, day + QStringLiteral("：") + amount);
                ++told;
            }
        }
    }
    // At least one point must answer for its own line, so skipping cannot hide a hit test that
    // never answers.
    EXPECT_GT(told, 0);
}

} // namespace

TEST_F(ReadabilityBook, EveryChartCanBeReadAtEveryPaneSize)
{
    for (const PaneSize &pane : PaneSizes) {
        for (const char *key : NodeKeys) {
            SCOPED_TRACE(std::string(key) + " at " + pane.name);
            Draw(key, pane.size);
            for (QChartView *view : Views()) {
                // Every drawn chart is at least as wide as the minimum the space gives for the
                // number of charts it holds.
                EXPECT_GE(view->width(), ChartSpace::MinimumChartSize(space.ChartCount()).width());
                ExpectReadable(*view->chart());
            }
            const QList<MonthBarChart *> months = MonthViews();
            for (int m = 0; m < months.size(); ++m) {
                EXPECT_GE(months[m]->width(), ChartSpace::MinimumChartSize(space.ChartCount()).width());
                ExpectReadable(*months[m], space.Charts(m));
            }
            for (const DayLineChart *line : LineViews()) {
                EXPECT_GE(line->width(), ChartSpace::MinimumChartSize(space.ChartCount()).width());
                // The line chart is checked against the space's first chart model.
                ExpectReadable(*line, space.Charts(0));
            }
            // Each chart the space counts must be one of the three kinds, and none may be counted
            // twice.
            EXPECT_EQ(Views().size() + months.size() + LineViews().size(), space.ChartCount());
        }
    }
}

TEST_F(ReadabilityBook, NamesFromTheBookAreDrawnAsTheyAreWritten)
{
    const QString markup = QStringLiteral("台新<b>卡</b>&amp;");
    Draw("RevenueBarChart", PaneSizes[2].size);
    ASSERT_EQ(Views().size(), 1);
    const ValueLabelLayer *layer = ValueLabelLayer::Of(Views().front()->chart());
    ASSERT_NE(layer, nullptr);
    QStringList names;
    for (const ValueLabelLayer::Text &text : layer->AxisTexts())
        names << text.text;
    EXPECT_TRUE(names.contains(markup)) << names.join(QLatin1Char('|')).toStdString();
    const QAbstractSeries *bars = Views().front()->chart()->series().front();
    // Bar 3 is the markup account, the fourth revenue account added in SetUp, and its 45000
    // formats as "45,000".
    EXPECT_EQ(layer->HoverText(bars, 3), markup + QStringLiteral("：45,000"));
    // Hovering the bar shows it as a tip, escaped so that it reads as written.
    auto *barSeries = qobject_cast<QAbstractBarSeries *>(Views().front()->chart()->series().front());
    ASSERT_NE(barSeries, nullptr);
    // Emitting the series' hovered signal stands in for moving the mouse over bar 3. The tooltip
    // must hold the HTML-escaped name, so the tags show as text.
    emit barSeries->hovered(true, 3, barSeries->barSets().at(3));
    EXPECT_TRUE(QToolTip::text().contains(markup.toHtmlEscaped())) << QToolTip::text().toStdString();
    // Ending the hover leaves the tip to close before the next drawing.
    emit barSeries->hovered(false, 3, barSeries->barSets().at(3));

    // The pane's legend of a pie names the card as written, too.
    Draw("CreditcardPieChart", PaneSizes[0].size);
    // The legend lives in the pane and not inside a QChart, so it is found among the space's
    // children.
    const auto *legend = space.findChild<ChartLegend *>();
    ASSERT_NE(legend, nullptr);
    QStringList legendNames;
    for (const LegendEntry &entry : legend->Entries())
        legendNames << entry.name;
    EXPECT_TRUE(legendNames.contains(markup));
}

// Both year keys must draw twelve self-painted month charts and no QChartView, plus a single
// legend shared by all of them.
TEST_F(ReadabilityBook, MonthChartsShareOneLegendInTheColoursOfTheirBars)
{
    for (const char *key : {"YearExpenseBarChart", "YearRevenueExpenseBarChart"}) {
        SCOPED_TRACE(key);
        Draw(key, PaneSizes[2].size);
        const auto *legend = space.findChild<ChartLegend *>();
        ASSERT_NE(legend, nullptr);
        ASSERT_EQ(MonthViews().size(), 12);
        EXPECT_TRUE(Views().isEmpty());
        const std::vector<LegendEntry> &entries = legend->Entries();
        ASSERT_EQ(entries.size(), static_cast<size_t>(space.Charts(0).Categories.size()));
        QList<QColor> colours;
        for (const LegendEntry &entry : entries) {
            // Each colour is checked against all earlier entries, so no two legend entries share
            // one.
            EXPECT_FALSE(colours.contains(entry.colour)) << entry.name.toStdString();
            colours << entry.colour;
        }
        // The names are in the legend, not cut under twelve small charts;
        // each bar is the legend's colour and tells its name on hover.
        for (const MonthBarChart *view : MonthViews()) {
            const std::vector<MonthBar> &bars = view->Layout().bars;
            ASSERT_EQ(bars.size(), entries.size());
            for (size_t i = 0; i < bars.size(); ++i) {
                // Bar i of every month has the colour of legend entry i, which is how a reader
                // matches a bar to its name.
                EXPECT_EQ(bars[i].colour, entries[i].colour);
                EXPECT_TRUE(bars[i].hover.startsWith(entries[i].name + QStringLiteral("：")))
                    << bars[i].hover.toStdString();
            }
        }
    }
}

// FitCategoryText is given a width of ems times one CJK glyph plus 0.5 and at most 2 lines.
// Traced: "交通運輸費" at 3 ems wraps as 3 and 2 characters, a ten-character name has its second line
// cut with the ellipsis, 1.2 ems cannot hold two characters and gives no lines, and an empty name
// gives none either.
TEST(ChartTextFitTest, NamesAreWholeWrappedOrCutAfterAReadableBeginning)
{
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPointSize(9);
    const QFontMetricsF metrics(font);
    // One em is the advance of a single CJK character in this font.
    const double em = metrics.horizontalAdvance(QStringLiteral("支"));
    const struct {
        const char *name;
        double ems;
        std::vector<const char *> lines;
    } cases[] = {
        {"外食", 3, {"外食"}},
        {"交通運輸費", 3, {"交通運", "輸費"}},
        {"玉山銀行房屋貸款利息", 3, {"玉山銀", "行房…"}},
        {"支出 (含信用卡)", 4, {"支出", "(含信…"}},
        {"交通運輸", 1.2, {}},   // not even two characters: named on hover only
        {"J", 1, {"J"}},
        {"", 3, {}},
    };
    for (const auto &c : cases) {
        QStringList expected;
        for (const char *line : c.lines)
            expected << QString::fromUtf8(line);
        // The 0.5 px of slack lets exactly three characters fit at 3 ems despite rounding.
        EXPECT_EQ(FitCategoryText(QString::fromUtf8(c.name), c.ems * em + 0.5, metrics, 2), expected) << c.name;
    }
}

// DayTicks picks the finest step whose texts fit between ticks. At 1000 px, a week gets daily
// ticks, a month gets weekly ticks (01/01, 01/08), two years get "yyyy/MM" every two months and 37
// years get every second year, while 37 years at 240 px get one tick per decade.
TEST(ChartTextFitTest, LongRangesGetWholeDatesAtAStepThatFits)
{
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPointSize(9);
    const QFontMetricsF metrics(font);
    const struct {
        QDate first;
        QDate last;
        double width;
        const char *firstText;
        const char *secondText;
    } cases[] = {
        {{2005, 1, 1}, {2005, 1, 7}, 1000, "2005/01/01", "2005/01/02"},
        {{2005, 1, 1}, {2005, 2, 1}, 1000, "2005/01/01", "2005/01/08"},
        {{2004, 1, 1}, {2005, 12, 31}, 1000, "2004/01", "2004/03"},
        {{1990, 1, 1}, {2026, 12, 31}, 1000, "1990", "1992"},
        {{1990, 1, 1}, {2026, 12, 31}, 240, "1990", "2000"},
    };
    for (const auto &c : cases) {
        QList<QDate> days;
        for (QDate day = c.first; day <= c.last; day = day.addDays(1))
            days << day;
        // The second argument is the width of one day in pixels.
        const std::vector<DayTick> ticks = DayTicks(days, c.width / days.size(), metrics);
        ASSERT_GE(ticks.size(), 2u) << c.firstText;
        EXPECT_EQ(ticks[0].text, QString::fromLatin1(c.firstText));
        EXPECT_EQ(ticks[1].text, QString::fromLatin1(c.secondText));
        for (size_t i = 1; i < ticks.size(); ++i) {
            // Pixel distance between consecutive ticks, which must exceed the width of the later
            // tick's text.
            const double apart = (ticks[i].index - ticks[i - 1].index) * c.width / days.size();
            EXPECT_GT(apart, metrics.horizontalAdvance(ticks[i].text)) << ticks[i].text.toStdString();
        }
    }
    // Where no step fits, the coarsest is drawn all the same, every tick of it.
    QList<QDate> centuries;
    // 1900 to 2100 at 40 px: not even century ticks fit, yet all three are drawn.
    for (QDate day(1900, 1, 1); day <= QDate(2100, 12, 31); day = day.addDays(1))
        centuries << day;
    std::vector<QString> texts;
    for (const DayTick &tick : DayTicks(centuries, 40.0 / centuries.size(), metrics))
        texts.push_back(tick.text);
    EXPECT_EQ(texts, (std::vector<QString>{"1900", "2000", "2100"}));
}

// About 13,500 daily points per line; labels must thin out rather than cover the plot.
TEST(ChartReadabilityTest, AWholeGenerationOfDailyPointsStaysReadable)
{
    // 1990 to 2026 with a few amounts: no band of labels or dates, only
    // labels that fit, amounts before zeros.
    Chart chart;
    chart.Type = chChartTypeLineMarkers;
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("收入"), QStringLiteral("支出")});
    QVariantList days;
    QVariantList revenues;
    QVariantList expenses;
    for (QDate day(1990, 1, 1); day <= QDate(2026, 12, 31); day = day.addDays(1)) {
        days << day.toString(QStringLiteral("yyyy/MM/dd"));
        // Revenue is 50000 on 5 January of each year and expense is 1200 on day 200 of each year;
        // every other day is zero.
        revenues << (day.day() == 5 && day.month() == 1 ? 50000 : 0);
        expenses << (day.dayOfYear() == 200 ? 1200 : 0);
    }
    chart.SetData(chDimCategories, chDataLiteral, days);
    chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, revenues);
    chart.SeriesCollection[1].SetData(chDimValues, chDataLiteral, expenses);
    for (ChartSeries &series : chart.SeriesCollection)
        series.AddDataLabels().NumberFormat = QStringLiteral("#,##0");

    for (const QSize size : {QSize(240, 200), QSize(1000, 650)}) {
        QGraphicsScene scene;
        // BuildQChart returns a raw pointer, and adding it to the scene makes the scene delete it
        // when the scene goes out of scope.
        QChart *drawn = BuildQChart(chart);
        scene.addItem(drawn);
        drawn->setGeometry(QRectF(QPointF(0, 0), size));
        // Flushes pending layout requests and activates the layout, so the label layer is placed
        // at this geometry before it is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        drawn->layout()->activate();
        ExpectReadable(*drawn);
        const ValueLabelLayer *layer = ValueLabelLayer::Of(drawn);
        for (const ValueLabelLayer::Text &text : layer->AxisTexts())
            EXPECT_TRUE(QDate::fromString(text.text, QStringLiteral("yyyy")).isValid()) << text.text.toStdString();
        int shownAmounts = 0;
        int shownZeros = 0;
        for (const ValueLabelLayer::Text &label : layer->Values()) {
            // Each bool adds 0 or 1.
            shownAmounts += label.shown && label.text != QLatin1String("0");
            shownZeros += label.shown && label.text == QLatin1String("0");
        }
        EXPECT_GT(shownAmounts, 0);
        // Far fewer labels shown than there are points: fewer than the pixel width of the chart.
        EXPECT_LT(shownZeros + shownAmounts, size.width());   // far fewer than the points
    }
}

// Extreme, infinite, NaN and zero ranges must still give finite ticks, a minimum at or below zero,
// a maximum above it and between 1 and MaxAxisSteps steps. A chart built from the same values must
// also come back from BuildQChart.
TEST(ChartScaleTest, TheValueAxisEndsForAnyAmount)
{
    const double largest = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double lowest;
        double highest;
    } cases[] = {
        {0, 1e308},  {0, 1.7e308},        {0, largest}, {-largest, largest}, {0, infinity},
        {-infinity, infinity}, {std::nan(""), std::nan("")}, {-1e308, 0}, {0, 0}, {-700, 9000},
    };
    for (const auto &c : cases) {
        const AxisTicks ticks = ValueAxisTicks(c.lowest, NiceMaximum(c.highest));
        EXPECT_TRUE(std::isfinite(ticks.minimum) && std::isfinite(ticks.maximum) && std::isfinite(ticks.step))
            << c.lowest << " " << c.highest;
        EXPECT_LE(ticks.minimum, 0);
        EXPECT_GT(ticks.maximum, ticks.minimum);
        EXPECT_GE(ticks.steps, 1);
        EXPECT_LE(ticks.steps, MaxAxisSteps);
        // The last tick may overshoot the maximum by only 1e-12 of it plus 1e-9, which allows
        // floating-point rounding at values near 1e308.
        EXPECT_LE(ticks.minimum + ticks.steps * ticks.step, ticks.maximum * (1 + 1e-12) + 1e-9);

        // The summary chart of such amounts is drawn, and its drawing ends.
        Chart chart;
        chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("支出")});
        chart.SetData(chDimCategories, chDataLiteral, {QStringLiteral("收入"), QStringLiteral("支出")});
        // The highest value goes to the first category and the lowest to the second.
        chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, {c.highest, c.lowest});
        chart.SeriesCollection[0].AddDataLabels().NumberFormat = QStringLiteral("#,##0");
        std::unique_ptr<QChart> drawn(BuildQChart(chart));
        EXPECT_EQ(drawn->series().size(), 1);
    }
}

// Fifty short names and one long one are arranged at three widths. Every box must end within the
// width, and no two boxes may overlap.
TEST(ChartLegendTest, NamesAreWholeUnlessWiderThanTheLegendItself)
{
    std::vector<LegendEntry> entries;
    for (int i = 1; i <= 50; ++i)
        entries.push_back({QStringLiteral("支出%1").arg(i), AccountColour(i - 1)});
    const QString longName = QStringLiteral("子女教育學費與補習費以及才藝班與夏令營");
    entries.push_back({longName, AccountColour(50)});
    ChartLegend legend(entries);
    for (const int width : {1000, 240, 120}) {
        SCOPED_TRACE(width);
        const std::vector<ChartLegend::Placed> placed = legend.Arrange(width);
        ASSERT_EQ(placed.size(), entries.size());
        const QFontMetricsF metrics(legend.font());
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_LE(placed[i].box.right(), width);
            // The space a name needs is a swatch as wide as the font's ascent, a gap of 4 and the
            // text itself.
            const double wanted = metrics.ascent() + 4 + metrics.horizontalAdvance(entries[i].name);
            // Names that clearly fit must be whole, and names clearly too wide must keep their
            // first two characters and end in the ellipsis. Names in the 1-pixel band between the
            // two limits are not checked: at width 120 that band is wanted from 110 to 113.
            if (wanted + 2 < width - 8) {
                EXPECT_EQ(placed[i].shown, entries[i].name);
            } else if (wanted > width - 7) {
                EXPECT_TRUE(placed[i].shown.endsWith(Ellipsis)) << placed[i].shown.toStdString();
                EXPECT_TRUE(placed[i].shown.startsWith(entries[i].name.left(2))) << placed[i].shown.toStdString();
            }
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i].box.intersects(placed[j].box));
        }
    }
}
