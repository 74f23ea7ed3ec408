#include "charts/DayLineLayout.h"

#include "charts/Chart.h"
#include "charts/ChartTextFit.h"
#include "charts/ChartTexts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace {

// Under the plot: the line of the day axis, the dates a little below it
// and tick marks of four pixels.
constexpr double DayAxis = 1;
constexpr double DayTextGap = 6;
constexpr double DayTickLength = 4;

double BottomRoom(const QFontMetricsF &dayMetrics)
{
    return DayAxis + std::ceil(dayMetrics.lineSpacing() + 8);
}

void LayOutDays(const Chart &chart, const QFontMetricsF &metrics, DayLineLayout &layout)
{
    const int count = static_cast<int>(chart.Categories.size());
    if (count == 0)
        return;
    QList<QDate> days;
    days.reserve(count);
    for (const QVariant &category : chart.Categories)
        days << CategoryDay(category);
    const QRectF &plot = layout.plot;
    const double perDay = plot.width() / count;
    // The lowest value-axis text reaches down beside the dates: a date at
    // the start of the plot moves right of it rather than under it.
    double left = layout.area.left();
    for (const ChartText &tick : layout.tickTexts) {
        if (tick.box.bottom() > plot.bottom() + DayTextGap)
            left = std::max(left, tick.box.right() + LabelGap);
    }
    OccupiedBoxes occupied;
    for (const DayTick &tick : DayTicks(days, perDay, metrics)) {
        const double x = plot.left() + (tick.index + 0.5) * perDay;
        const double width = metrics.horizontalAdvance(tick.text);
        QRectF box(x - width / 2, plot.bottom() + DayTextGap, width, metrics.height());
        box.moveLeft(std::clamp(box.left(), left, layout.area.right() - width));
        if (!occupied.Free(box))
            continue;
        occupied.Take(box.adjusted(-LabelGap, 0, LabelGap, 0));
        layout.dayTexts.push_back({tick.text, box, true, {}});
        layout.dayTicks.emplace_back(x, plot.bottom(), x, plot.bottom() + DayTickLength);
    }
}

bool TabularDigits(const QFontMetricsF &metrics)
{
    const double zero = metrics.horizontalAdvance(QStringLiteral("00"));
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QString(2, QLatin1Char(digit))) != zero)
            return false;
    }
    return true;
}

// The label texts of a series: a long range repeats a few amounts ("0"
// above all) thousands of times, so each is written and measured once.
class LabelTexts
{
public:
    LabelTexts(const ChartDataLabels &labels, const QFont &font)
        : labels_(labels)
        , metrics_(font)
        , tabular_(TabularDigits(metrics_))
    {
    }

    const QString &Text(const QVariant &category, double value)
    {
        if (labels_.HasCategoryName) {
            uncached_ = LabelText(labels_, CategoryText(category), value, 0);
            return uncached_;
        }
        auto found = texts_.find(value);
        if (found == texts_.end())
            found = texts_.emplace(value, LabelText(labels_, {}, value, 0)).first;
        return found->second;
    }

    QSizeF Size(const QString &text)
    {
        // Amounts are mostly different, but where the digits share one
        // advance two amounts of the same shape ("17,916" and "10,000")
        // are as wide.
        QString shape = text;
        if (tabular_) {
            for (QChar &c : shape) {
                if (c.isDigit())
                    c = QLatin1Char('0');
            }
        }
        auto found = widths_.find(shape);
        if (found == widths_.end())
            found = widths_.emplace(shape, metrics_.horizontalAdvance(text)).first;
        return {found->second, metrics_.height()};
    }

private:
    const ChartDataLabels &labels_;
    QFontMetricsF metrics_;
    std::unordered_map<double, QString> texts_;
    bool tabular_;
    std::map<QString, double> widths_;
    QString uncached_;
};

// Thirty years of days fall a dozen to a pixel: the strokes through them
// paint no more than a bar per pixel column, which costs a fraction.
void Strokes(DayLine &line, double perDay)
{
    const QPolygonF &points = line.points;
    if (perDay >= 1) {
        for (qsizetype i = 1; i < points.size(); ++i)
            line.strokes.emplace_back(points.at(i - 1), points.at(i));
        return;
    }
    qsizetype i = 0;
    while (i < points.size()) {
        const double column = std::floor(points.at(i).x());
        // The stroke from the point before ends in this column.
        double top = i > 0 ? points.at(i - 1).y() : points.at(i).y();
        double bottom = top;
        qsizetype last = i;
        while (last < points.size() && std::floor(points.at(last).x()) == column) {
            top = std::min(top, points.at(last).y());
            bottom = std::max(bottom, points.at(last).y());
            ++last;
        }
        const double x = (points.at(i).x() + points.at(last - 1).x()) / 2;
        line.columns.emplace_back(x - DayLineWidth / 2, top - DayLineWidth / 2, DayLineWidth,
                                  bottom - top + DayLineWidth);
        i = last;
    }
}

void LayOutLines(const Chart &chart, DayLineLayout &layout)
{
    const int count = static_cast<int>(chart.Categories.size());
    const QRectF &plot = layout.plot;
    const double perDay = count > 0 ? plot.width() / count : 0;
    // Markers closer than a few pixels would merge into a band that hides
    // the lines.
    layout.markersShown = perDay >= 4;
    std::vector<LabelRequest> requests;
    for (size_t s = 0; s < chart.SeriesCollection.size(); ++s) {
        const ChartSeries &series = chart.SeriesCollection[s];
        const ChartDataLabels *labels = FirstLabels(series);
        DayLine line{{}, {}, {}, LineColour(series, static_cast<int>(s)), labels ? MakeFont(labels->Font) : QFont(),
                     labels ? LabelColor(labels->Font) : QColor(Qt::black)};
        line.points.reserve(count);
        std::optional<LabelTexts> texts;
        if (labels)
            texts.emplace(*labels, line.labelFont);
        for (int i = 0; i < count; ++i) {
            const double value = series.NumberAt(i);
            const QPointF at(plot.left() + (i + 0.5) * perDay, layout.YOf(value));
            line.points << at;
            if (!texts)
                continue;
            const QString &text = texts->Text(chart.Categories.at(i), value);
            if (text.isEmpty())
                continue;
            layout.labels.push_back({{text, {}, false, {}}, static_cast<int>(s), i});
            requests.push_back({at, value, texts->Size(text), LabelPlacement::Point});
        }
        Strokes(line, perDay);
        layout.lines.push_back(std::move(line));
    }
    const std::vector<std::optional<QRectF>> boxes = PlaceLabels(requests, plot);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i])
            continue;
        DayLabel &label = layout.labels[i];
        label.text.box = *boxes[i];
        label.text.shown = true;
        label.text.hover =
            ValueTextsAt(chart, chart.SeriesCollection[static_cast<size_t>(label.series)], label.day, true).hover;
    }
}

} // namespace

DayLineLayout LayOutDayLines(const Chart &chart, QSizeF size)
{
    DayLineLayout layout;
    const ChartAxis *dayAxis = chart.FindAxis(chAxisPositionBottom);
    layout.dayFont = MakeFont(dayAxis ? dayAxis->Font : ChartFont{});
    const QFontMetricsF dayMetrics(layout.dayFont);
    static_cast<ChartFrame &>(layout) = LayOutChartFrame(chart, size, BottomRoom(dayMetrics));
    LayOutLines(chart, layout);
    LayOutDays(chart, dayMetrics, layout);
    return layout;
}
