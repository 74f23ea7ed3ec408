/*
 * Lays out one small bar chart. LayOutChartFrame builds the frame with room for the category axis,
 * and then LayOutBars adds the slot tick marks, one bar per category of the first series and the
 * value labels that PlaceLabels finds room for.
 */
#include "charts/MonthBarLayout.h"

#include "charts/Chart.h"
#include "charts/ChartPalette.h"
#include "charts/ChartTexts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Qt Charts gives the line of the category axis a pixel and its tick marks
// five; bars are 0.6 of their slot.
constexpr double CategoryAxis = 1;
constexpr double TickLength = 5;
constexpr double BarShare = 0.6;

void LayOutBars(const Chart &chart, MonthBarLayout &layout)
{
    const QRectF &plot = layout.plot;
    const int count = static_cast<int>(chart.Categories.size());
    if (count == 0)
        return;
    const double slot = plot.width() / count;
    // Marks go on slot edges, so 12 categories give 13 marks.
    for (int i = 0; i <= count; ++i)
        layout.tickMarks.emplace_back(plot.left() + i * slot, plot.bottom(), plot.left() + i * slot,
                                      plot.bottom() + TickLength);
    // Without a series, the chart is left with only its frame and tick marks.
    if (chart.SeriesCollection.empty())
        return;
    const ChartSeries &series = chart.SeriesCollection.front();
    const ChartDataLabels *labels = FirstLabels(series);
    layout.labelFont = labels ? MakeFont(labels->Font) : QFont();
    layout.labelColour = labels ? LabelColor(labels->Font) : QColor(Qt::black);
    const QFontMetricsF metrics(layout.labelFont);
    // Each bar runs from the zero line to its value's end, so a negative value hangs below zero.
    // min and max keep the rectangle's top above its bottom. With a plot 240 wide and 12
    // categories the slot is 20, bars are 12 wide and the first centre is at left + 10.
    const double zero = layout.YOf(0);
    std::vector<LabelRequest> requests;
    std::vector<size_t> labelled;   // the bar of each request
    for (int i = 0; i < count; ++i) {
        const double value = series.NumberAt(i);
        const double centre = plot.left() + (i + 0.5) * slot;
        const double end = layout.YOf(value);
        const ValueTexts texts = ValueTextsAt(chart, series, i, false);
        layout.bars.push_back({QRectF(QPointF(centre - BarShare * slot / 2, std::min(zero, end)),
                                      QPointF(centre + BarShare * slot / 2, std::max(zero, end))),
                               AccountColour(i), texts.hover});
        // Every bar gets a label entry, even an empty one, so labels stay indexed like bars.
        layout.labels.push_back({texts.label, {}, false, texts.hover});
        if (texts.label.isEmpty())
            continue;
        // Empty labels make no request, so labelled maps each request back to its bar.
        labelled.push_back(static_cast<size_t>(i));
        requests.push_back({QPointF(centre, end), value,
                            QSizeF(metrics.horizontalAdvance(texts.label), metrics.height()), LabelPlacement::BarEnd});
    }
    // PlaceLabels gives one optional box per request. A label without a box stays hidden but keeps
    // its hover text.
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
    // Only the ChartFrame part of the layout is assigned here.
    static_cast<ChartFrame &>(layout) = LayOutChartFrame(chart, size, CategoryAxis);
    LayOutBars(chart, layout);
    return layout;
}
