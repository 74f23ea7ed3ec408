/*
 * Lays out a one-series month bar chart with LayOutMonthBars and checks its bars, amount labels,
 * value axis and title, then hovers the MonthBarChart view. MonthChart gives five categories, one
 * of them a name holding markup, with the values passed in. Bars must stand on the zero line with
 * heights in proportion, each coloured by AccountColour of its index. Each label must sit at its
 * bar's end and share its bar's hover text. Axis tick texts are matched to ValueAxisOf's ticks and
 * placed at their heights.
 */
#include "charts/ChartPalette.h"
#include "charts/ChartSpace.h"
#include "charts/ChartTexts.h"
#include "charts/MonthBarChart.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Tags and an entity inside an account name, so the tests can see the hover text keep it as
// written and the tooltip escape it.
const QString Markup = QStringLiteral("台新<b>卡</b>&amp;");

Chart MonthChart(const QVariantList &values)
{
    Chart chart;
    chart.HasTitle = true;
    chart.Title.Caption = QStringLiteral("2月");
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("支出")});
    chart.SetData(chDimCategories, chDataLiteral,
                  {QStringLiteral("外食"), QStringLiteral("J"), QStringLiteral("玉山銀行房屋貸款利息"), Markup,
                   QStringLiteral("醫療")});
    chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, values);
    chart.SeriesCollection[0].AddDataLabels().NumberFormat = QStringLiteral("#,##0");
    return chart;
}

} // namespace

TEST(MonthBarLayoutTest, BarsStandOnZeroInTheirAccountColoursWithTheirAmountsBesideThem)
{
    // The 0 gives a flat bar marking the zero line, -1800 a bar hanging below it, and 12000 a bar
    // 2.4 times as tall as the one for 5000.
    const Chart chart = MonthChart({5000, 0, -1800, 12000, 1});
    // The minimum size for twelve charts, and a roomier size.
    for (const QSize size : {ChartSpace::MinimumChartSize(12), QSize(400, 300)}) {
        SCOPED_TRACE(size.width());
        const MonthBarLayout layout = LayOutMonthBars(chart, size);
        ASSERT_EQ(layout.bars.size(), 5u);
        ASSERT_EQ(layout.labels.size(), 5u);
        const double zero = layout.bars[1].box.top();
        EXPECT_DOUBLE_EQ(layout.bars[1].box.height(), 0);
        EXPECT_DOUBLE_EQ(layout.bars[0].box.bottom(), zero);
        EXPECT_DOUBLE_EQ(layout.bars[2].box.top(), zero);
        EXPECT_NEAR(layout.bars[3].box.height() / layout.bars[0].box.height(), 12000.0 / 5000, 1e-9);
        for (size_t i = 0; i < layout.bars.size(); ++i) {
            EXPECT_EQ(layout.bars[i].colour, AccountColour(static_cast<int>(i)));
            EXPECT_TRUE(layout.plot.contains(layout.bars[i].box.center()));
            // Each bar in its own slot, apart from its neighbours.
            if (i > 0) {
                EXPECT_LT(layout.bars[i - 1].box.right(), layout.bars[i].box.left());
            }
        }
        // The amounts find room first; a label sits at the end of its bar,
        // beyond it where there is room, else just inside.
        EXPECT_TRUE(layout.labels[3].shown);
        EXPECT_EQ(layout.labels[3].text, QStringLiteral("12,000"));
        EXPECT_EQ(layout.labels[2].text, QStringLiteral("-1,800"));
        for (size_t i = 0; i < layout.labels.size(); ++i) {
            const ChartText &label = layout.labels[i];
            const QRectF &bar = layout.bars[i].box;
            // The negative bar's end is its bottom; every other bar's end is its top.
            const double end = i == 2 ? bar.bottom() : bar.top();
            if (label.shown) {
                // A label sits LabelGap beyond its bar's end or LabelGap inside it: its bottom at
                // end minus the gap, or its top at end plus the gap.
                EXPECT_TRUE(std::abs(label.box.bottom() - (end - LabelGap)) < 1e-9
                            || std::abs(label.box.top() - (end + LabelGap)) < 1e-9)
                    << label.text.toStdString();
                // Over its bar, though moved sideways into the plot at an edge.
                EXPECT_TRUE(label.box.left() < bar.right() && label.box.right() > bar.left());
            }
            // Hidden labels keep the hover text too, so a label and its bar always tell the same.
            EXPECT_EQ(label.hover, layout.bars[i].hover);
        }
        EXPECT_EQ(layout.bars[3].hover, Markup + QStringLiteral("：12,000"));

        // The value axis: the chart's own tick texts, each beside its height,
        // "0" on the line the bars stand on, the highest at the top.
        const ValueAxisLook axis = ValueAxisOf(chart);
        ASSERT_GE(layout.tickTexts.size(), 2u);
        for (const ChartText &tick : layout.tickTexts) {
            EXPECT_LE(tick.box.right(), layout.plot.left());
            const auto found = std::find_if(axis.texts.begin(), axis.texts.end(),
                                            [&tick](const auto &text) { return text.second == tick.text; });
            ASSERT_NE(found, axis.texts.end()) << tick.text.toStdString();
            // A linear map from the tick range to the plot height. With ticks from -5000 to 15000,
            // the value 0 sits a quarter of the height above the bottom.
            const double y = layout.plot.bottom()
                             - (found->first - axis.ticks.minimum) / (axis.ticks.maximum - axis.ticks.minimum)
                                   * layout.plot.height();
            EXPECT_NEAR(tick.box.center().y(), y, 1e-9) << tick.text.toStdString();
            if (tick.text == QLatin1String("0")) {
                EXPECT_NEAR(y, zero, 1e-9);
            }
        }
        EXPECT_EQ(layout.title, QStringLiteral("2月"));
        EXPECT_LE(layout.titleBox.bottom(), layout.plot.top());
    }
}

TEST(MonthBarLayoutTest, AnUntitledChartWithoutCategoriesStillHasItsAxis)
{
    Chart chart = MonthChart({});
    chart.HasTitle = false;
    // With no categories there are no bars, yet the plot must still be valid and the axis must
    // still have ticks.
    chart.Categories.clear();
    const MonthBarLayout layout = LayOutMonthBars(chart, QSize(180, 140));
    EXPECT_TRUE(layout.title.isEmpty());
    EXPECT_TRUE(layout.bars.empty());
    EXPECT_TRUE(layout.plot.isValid());
    ASSERT_FALSE(layout.tickTexts.empty());
    // The top tick text keeps inside the drawing.
    EXPECT_GE(layout.tickTexts.back().box.top(), 0);
}

TEST(MonthBarChartTest, HoveringABarTellsItsNameAndAmountAsWritten)
{
    MonthBarChart view(MonthChart({5000, 0, -1800, 12000, 1}));
    view.resize(400, 300);
    view.show();
    const QPointF bar = view.Layout().bars[3].box.center();
    // The hover text keeps the markup exactly as written.
    EXPECT_EQ(view.HoverTextAt(bar), Markup + QStringLiteral("：12,000"));
    EXPECT_TRUE(view.HoverTextAt(QPointF(1, 1)).isEmpty());

    QMouseEvent move(QEvent::MouseMove, bar, view.mapToGlobal(bar), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    // The tooltip holds the name escaped, so its tags show as text.
    EXPECT_TRUE(QToolTip::text().contains(Markup.toHtmlEscaped())) << QToolTip::text().toStdString();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
}
