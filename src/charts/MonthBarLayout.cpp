#include "charts/MonthBarLayout.h"

#include "charts/Chart.h"
#include "charts/ChartPalette.h"
#include "charts/ChartTexts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// The room Qt Charts gives a chart (measured): an inset of its layout,
// the chart's margins inside it, a gap under the title, a pixel for the
// line of the category axis, tick marks of five pixels with their texts a
// little apart, and bars 0.6 of their slot.
constexpr double Inset = 9;
constexpr double MarginLeft = 4;
constexpr double MarginRight = 8;
constexpr double MarginBottom = 4;
constexpr double TitledTop = 4;
constexpr double TitleGap = 3.5;
constexpr double CategoryAxis = 1;
constexpr double TickLength = 5;
constexpr double TickTextGap = 2;
constexpr double BarShare = 0.6;

double YOf(double value, const AxisTicks &ticks, const QRectF &plot)
{
    return plot.bottom() - (value - ticks.minimum) / (ticks.maximum - ticks.minimum) * plot.height();
}

// The value axis's texts that keep their place at the plot's height.
std::vector<std::pair<double, QString>> KeptTicks(const ValueAxisLook &axis, double plotHeight, double textHeight)
{
    const AxisTicks &ticks = axis.ticks;
    const double spacing = plotHeight * ticks.step / (ticks.maximum - ticks.minimum);
    const int every = TickTextEvery(spacing, textHeight);
    std::vector<std::pair<double, QString>> kept;
    for (const auto &[value, text] : axis.texts) {
        if (std::llround(value / ticks.step) % every == 0)
            kept.emplace_back(value, text);
    }
    return kept;
}

void LayOutBars(const Chart &chart, const AxisTicks &ticks, MonthBarLayout &layout)
{
    const QRectF &plot = layout.plot;
    const int count = static_cast<int>(chart.Categories.size());
    if (count == 0)
        return;
    const double slot = plot.width() / count;
    for (int i = 0; i <= count; ++i)
        layout.tickMarks.emplace_back(plot.left() + i * slot, plot.bottom(), plot.left() + i * slot,
                                      plot.bottom() + TickLength);
    if (chart.SeriesCollection.empty())
        return;
    const ChartSeries &series = chart.SeriesCollection.front();
    const ChartDataLabels *labels = FirstLabels(series);
    layout.labelFont = labels ? MakeFont(labels->Font) : QFont();
    layout.labelColour = labels ? LabelColor(labels->Font) : QColor(Qt::black);
    const QFontMetricsF metrics(layout.labelFont);
    const double zero = YOf(0, ticks, plot);
    std::vector<LabelRequest> requests;
    std::vector<size_t> labelled;   // the bar of each request
    for (int i = 0; i < count; ++i) {
        const double value = series.NumberAt(i);
        const double centre = plot.left() + (i + 0.5) * slot;
        const double end = YOf(value, ticks, plot);
        const ValueTexts texts = ValueTextsAt(chart, series, i, false);
        layout.bars.push_back({QRectF(QPointF(centre - BarShare * slot / 2, std::min(zero, end)),
                                      QPointF(centre + BarShare * slot / 2, std::max(zero, end))),
                               AccountColour(i), texts.hover});
        layout.labels.push_back({texts.label, {}, false, texts.hover});
        if (texts.label.isEmpty())
            continue;
        labelled.push_back(static_cast<size_t>(i));
        requests.push_back({QPointF(centre, end), value,
                            QSizeF(metrics.horizontalAdvance(texts.label), metrics.height()), LabelPlacement::BarEnd});
    }
    const std::vector<std::optional<QRectF>> boxes = PlaceLabels(requests, plot);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]) {
            layout.labels[labelled[i]].box = *boxes[i];
            layout.labels[labelled[i]].shown = true;
        }
    }
}

} // namespace

MonthBarLayout LayOutMonthBars(const Chart &chart, QSizeF size)
{
    MonthBarLayout layout;
    layout.area = QRectF(QPointF(0, 0), size);
    const ValueAxisLook axis = ValueAxisOf(chart);
    layout.tickFont = axis.font;
    const QFontMetricsF tickMetrics(axis.font);
    // Without a title the top tick text needs half its height above the plot.
    const double top = chart.HasTitle ? TitledTop
                                      : static_cast<int>(QFontMetricsF(MakeFont(ChartFont{})).height() / 2) + 2;
    const QRectF content =
        layout.area.adjusted(Inset + MarginLeft, Inset + top, -Inset - MarginRight, -Inset - MarginBottom);
    double plotTop = content.top();
    if (chart.HasTitle) {
        layout.title = chart.Title.Caption;
        layout.titleFont = MakeFont(chart.Title.Font);
        const QFontMetricsF metrics(layout.titleFont);
        const double width = std::min(content.width(), metrics.horizontalAdvance(layout.title));
        layout.titleBox = QRectF(content.center().x() - width / 2, content.top(), width, metrics.height());
        plotTop = layout.titleBox.bottom() + TitleGap;
    }
    const double plotBottom = std::max(plotTop, content.bottom() - CategoryAxis);
    const auto kept = KeptTicks(axis, plotBottom - plotTop, tickMetrics.height());
    double widest = 0;
    for (const auto &tick : kept)
        widest = std::max(widest, tickMetrics.horizontalAdvance(tick.second));
    const double plotLeft = std::min(content.right(), content.left() + widest + TickTextGap + TickLength);
    layout.plot = QRectF(QPointF(plotLeft, plotTop), QPointF(content.right(), plotBottom));

    for (const auto &[value, text] : kept) {
        const double y = YOf(value, axis.ticks, layout.plot);
        const double width = tickMetrics.horizontalAdvance(text);
        layout.tickTexts.push_back({text,
                                    QRectF(plotLeft - TickLength - TickTextGap - width, y - tickMetrics.height() / 2,
                                           width, tickMetrics.height()),
                                    true, {}});
        layout.tickMarks.emplace_back(plotLeft - TickLength, y, plotLeft, y);
    }
    LayOutBars(chart, axis.ticks, layout);
    return layout;
}
