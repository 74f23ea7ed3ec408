/*
 * Builds two-series daily charts and checks what LayOutDayLines and the DayLineChart view make of
 * them. DayChart fills one category per day from first to last inclusive. It gives each series a
 * data label whose font colour the layout is expected to take as the line colour. The layout tests
 * trace every point to its value's height, its place in the plot, and a stroke or pixel column
 * that draws it, then check the date texts and the data labels for room and order. The view test
 * goes through HoverTextAt and a real mouse-move event to the tooltip.
 */
#include "charts/ChartLabelPlacement.h"
#include "charts/DayLineChart.h"

#include <QCoreApplication>
#include <QDate>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Revenue and expense per day from first to last, each a function of the
// day; labels in the colours the line chart asks for.
template <typename Revenue, typename Expense>
Chart DayChart(QDate first, QDate last, Revenue revenue, Expense expense)
{
    Chart chart;
    chart.HasTitle = true;
    chart.Title.Caption = QStringLiteral("收入/支出曲線圖");
    chart.HasLegend = true;
    chart.Type = chChartTypeLineMarkers;
    chart.SetData(chDimSeriesNames, chDataLiteral, {QStringLiteral("收入"), QStringLiteral("支出")});
    QVariantList days;
    QVariantList revenues;
    QVariantList expenses;
    // The bound is inclusive, so first equal to last gives one day. The yyyy/MM/dd text is the
    // same form the hover texts are expected to show.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        days << day.toString(QStringLiteral("yyyy/MM/dd"));
        revenues << revenue(day);
        expenses << expense(day);
    }
    chart.SetData(chDimCategories, chDataLiteral, days);
    chart.SeriesCollection[0].SetData(chDimValues, chDataLiteral, revenues);
    chart.SeriesCollection[1].SetData(chDimValues, chDataLiteral, expenses);
    // Index s picks the colour of series s, so series 0 gets blue and series 1 purple, which is
    // what the first test expects of layout.lines.
    const char *colours[] = {"blue", "purple"};
    for (size_t s = 0; s < 2; ++s) {
        ChartDataLabels &labels = chart.SeriesCollection[s].AddDataLabels();
        labels.NumberFormat = QStringLiteral("#,##0");
        labels.Font.Color = QString::fromLatin1(colours[s]);
    }
    return chart;
}

// Spans 1997/01/01 to 2026/12/31, 10957 days, far more than the plot's pixel width. Revenue is
// non-zero only on the 5th of a month, for example 30003 on a 5 March. Expense is (dayOfYear × 37)
// mod 900, so day 30 gives 1110 mod 900 = 210.
Chart ThirtyYears()
{
    return DayChart(
        QDate(1997, 1, 1), QDate(2026, 12, 31), [](QDate day) { return day.day() == 5 ? 30000 + day.month() : 0; },
        [](QDate day) { return (day.dayOfYear() * 37) % 900; });
}

// The drawn line passes every point of its day: a stroke ends at it, or
// the bar of its pixel column covers it.
bool Covered(const DayLine &line, QPointF point)
{
    // Stroke ends must match the point to within 1e-9. Columns are widened by half a pixel on each
    // side, so a point on a column's edge still counts as covered.
    const auto near = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; };
    if (std::any_of(line.strokes.begin(), line.strokes.end(),
                    [&](const QLineF &stroke) { return near(stroke.p1(), point) || near(stroke.p2(), point); }))
        return true;
    return std::any_of(line.columns.begin(), line.columns.end(), [&](const QRectF &column) {
        return column.adjusted(-0.5, 0, 0.5, 0).contains(point);
    });
}

} // namespace

TEST(DayLineLayoutTest, EveryDayIsDrawnInItsLineColourWhateverTheRange)
{
    const struct {
        const char *name;
        Chart chart;
        bool markers;
        const char *firstDate;
    } cases[] = {
        {"ten days", DayChart(QDate(2005, 1, 1), QDate(2005, 1, 10), [](QDate d) { return d.day() * 100; },
                              [](QDate d) { return 1000 - d.day() * 10; }),
         true, "2005/01/01"},
        {"thirty years", ThirtyYears(), false, "1998"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both ranges are laid out at the same 1000 by 650 size, so the ten-day case shows markers
        // and the thirty-year case does not.
        const DayLineLayout layout = LayOutDayLines(c.chart, QSizeF(1000, 650));
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].colour, QColor(Qt::blue));
        EXPECT_EQ(layout.lines[1].colour, QColor(QStringLiteral("purple")));
        EXPECT_EQ(layout.markersShown, c.markers);
        for (size_t s = 0; s < 2; ++s) {
            const DayLine &line = layout.lines[s];
            ASSERT_EQ(line.points.size(), c.chart.Categories.size());
            for (qsizetype i = 0; i < line.points.size(); ++i) {
                const QPointF point = line.points.at(i);
                EXPECT_NEAR(point.y(), layout.YOf(c.chart.SeriesCollection[s].NumberAt(static_cast<int>(i))), 1e-9);
                // The plot is widened by 1e-9 vertically so a point at exactly the lowest or
                // highest value is not lost to rounding.
                EXPECT_TRUE(layout.plot.adjusted(0, -1e-9, 0, 1e-9).contains(point));
                if (i > 0) {
                    // X must rise strictly, even when thousands of days share about a thousand
                    // pixels.
                    EXPECT_GT(point.x(), line.points.at(i - 1).x());
                }
                ASSERT_TRUE(Covered(line, point)) << "day " << i << " of line " << s;
            }
        }
        // Dates under the plot, apart, each with its tick.
        ASSERT_FALSE(layout.dayTexts.empty());
        // On ten days the first date text is a full day. On thirty years it is a year, and the
        // expected first one is 1998 rather than 1997.
        EXPECT_EQ(layout.dayTexts.front().text, QString::fromLatin1(c.firstDate));
        EXPECT_EQ(layout.dayTicks.size(), layout.dayTexts.size());
        for (size_t i = 0; i < layout.dayTexts.size(); ++i) {
            EXPECT_GE(layout.dayTexts[i].box.top(), layout.plot.bottom());
            EXPECT_LE(layout.dayTexts[i].box.bottom(), layout.area.bottom());
            if (i > 0) {
                // Strict less-than, so neighbouring date texts may not even touch.
                EXPECT_LT(layout.dayTexts[i - 1].box.right(), layout.dayTexts[i].box.left());
            }
        }
    }
}

TEST(DayLineLayoutTest, LabelsOfBothLinesMakeRoomForEachOtherAmountsFirst)
{
    const Chart chart = ThirtyYears();
    // A small and a large size: labels must give way in the first and have more room in the
    // second.
    for (const QSizeF size : {QSizeF(240, 200), QSizeF(1000, 650)}) {
        SCOPED_TRACE(size.width());
        const DayLineLayout layout = LayOutDayLines(chart, size);
        std::vector<QRectF> shown;
        int amounts = 0;
        int zeros = 0;
        for (const DayLabel &label : layout.labels) {
            // A hidden label must carry no hover text either, so hovering where it would have been
            // finds nothing.
            if (!label.text.shown) {
                EXPECT_TRUE(label.text.hover.isEmpty());
                continue;
            }
            EXPECT_TRUE(layout.plot.contains(label.text.box)) << label.text.text.toStdString();
            for (const QRectF &other : shown)
                EXPECT_FALSE(other.intersects(label.text.box)) << label.text.text.toStdString();
            shown.push_back(label.text.box);
            const QString day = chart.Categories.at(label.day).toString();
            const QString series = chart.SeriesCollection[static_cast<size_t>(label.series)].Name;
            // The hover text is the series name, a space, the day's category text, a full-width
            // colon and the label text as shown.
            EXPECT_EQ(label.text.hover, series + QLatin1Char(' ') + day + QStringLiteral("：") + label.text.text);
            // Around its own point.
            const QPointF point = layout.lines[static_cast<size_t>(label.series)].points.at(label.day);
            // The label's centre may be at most half its height plus 4 pixels from its point,
            // which allows it above, below or on the point.
            EXPECT_LE(std::abs(label.text.box.center().y() - point.y()), label.text.box.height() / 2 + 4 + 1e-9);
            amounts += label.text.text != QLatin1String("0");
            zeros += label.text.text == QLatin1String("0");
        }
        // Every revenue day of the thirty years has an amount; where they
        // do not all fit, none gives way to a zero.
        EXPECT_GT(amounts, 0);
        // Once any "0" label is shown, every non-zero label in the layout must be shown too, so
        // the shown amounts must equal the count of all non-zero labels.
        if (zeros > 0) {
            EXPECT_EQ(amounts, std::count_if(layout.labels.begin(), layout.labels.end(), [](const DayLabel &label) {
                          return label.text.text != QLatin1String("0");
                      }));
        }
    }
}

TEST(DayLineChartTest, HoveringALineOrALabelTellsItsSeriesDayAndAmount)
{
    // Revenue is 5000 only on 2005/01/04 and expense 1234 only on 2005/01/08. Since index 0 is
    // 2005/01/01, points 3 and 7 are those days.
    DayLineChart view(DayChart(QDate(2005, 1, 1), QDate(2005, 1, 10), [](QDate d) { return d.day() == 4 ? 5000 : 0; },
                               [](QDate d) { return d.day() == 8 ? 1234 : 0; }));
    view.resize(600, 400);
    view.show();
    const DayLineLayout &layout = view.Layout();
    const QPointF peak = layout.lines[0].points.at(3);
    EXPECT_EQ(view.HoverTextAt(peak), QStringLiteral("收入 2005/01/04：5,000"));
    // Beside the line, a little off it, still the nearest day.
    const QPointF expense = layout.lines[1].points.at(7);
    // The point is offset by (2, 2) pixels, so hovering needs only to be near a line, not exactly
    // on it.
    EXPECT_EQ(view.HoverTextAt(expense + QPointF(2, 2)), QStringLiteral("支出 2005/01/08：1,234"));
    // A label tells the same as its point.
    const auto label = std::find_if(layout.labels.begin(), layout.labels.end(),
                                    [](const DayLabel &l) { return l.text.shown && l.text.text == QLatin1String("5,000"); });
    ASSERT_NE(label, layout.labels.end());
    EXPECT_EQ(view.HoverTextAt(label->text.box.center()), QStringLiteral("收入 2005/01/04：5,000"));
    // The top-left corner pixel lies away from every line and label.
    EXPECT_TRUE(view.HoverTextAt(QPointF(1, 1)).isEmpty());
    // Inside the plot but away from lines and labels: nothing.
    EXPECT_TRUE(view.HoverTextAt(QPointF(layout.lines[0].points.at(0).x(), layout.plot.center().y())).isEmpty());

    // The event goes through the widget's own event handling, so the tooltip checked next comes
    // from the view, not from a direct HoverTextAt call.
    QMouseEvent move(QEvent::MouseMove, peak, view.mapToGlobal(peak), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("5,000"))) << QToolTip::text().toStdString();
    // A leave event ends the hover after the check, as a pointer leaving the view would.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
}
