/*
 * Lays out, by hand, the texts a Qt chart draws around its plot: value labels, category names,
 * date ticks, and a thinned value axis. Callers add values and set names or days, and the layer
 * collects them. Every time the chart's plot area changes, Place lays everything out again, then
 * ShowItems turns the result into a pool of text and tick items that it reuses. The values_ and
 * wanted_ vectors are always pushed together, so a single index pairs a label's text with its
 * geometry. Hover texts are kept per series and per index, and they are separate from whether a
 * label is shown.
 */
#include "charts/ValueLabelLayer.h"

#include "charts/ChartTextFit.h"
#include "charts/ChartTexts.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Lines a name may take standing one character a line.
constexpr int StackedLines = 4;

} // namespace

// The chart is the QObject parent, so the layer is destroyed with it.
ValueLabelLayer::ValueLabelLayer(QChart *chart)
    : QObject(chart)
    , chart_(chart)
{
    setObjectName(QStringLiteral("ValueLabelLayer"));
    // Each change of the plot area lays out the labels again, so they follow resizes and margin
    // changes.
    connect(chart, &QChart::plotAreaChanged, this, &ValueLabelLayer::Place);
}

ValueLabelLayer *ValueLabelLayer::Of(const QChart *chart)
{
    // The layer is found by its fixed object name, and only among the chart's direct children.
    return chart ? chart->findChild<ValueLabelLayer *>(QStringLiteral("ValueLabelLayer"), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

void ValueLabelLayer::AddValue(QAbstractSeries *series, int index, QPointF point, double value, const QString &text,
                               const QString &hover, const QFont &font, const QColor &color, Placement placement)
{
    // A series gets its hover connection once, the first time any value is added for it.
    if (!hovers_.count(series))
        ConnectHover(series);
    // The hover text is stored even when the label text is empty, so a value with no visible label
    // can still be hovered.
    hovers_[series][index] = hover;
    if (text.isEmpty())
        return;
    wanted_.push_back({series, point, value, font, color, placement, {}});
    // A new label has no size yet, so the next layout measures the texts again.
    measured_ = false;
    values_.push_back({text, {}, false, hover});
}

void ValueLabelLayer::SetCategories(const QStringList &names, const QFont &font)
{
    categories_ = names;
    axisFont_ = font;
}

void ValueLabelLayer::SetDays(const QList<QDate> &days, const QFont &font)
{
    days_ = days;
    axisFont_ = font;
}

void ValueLabelLayer::SetValueAxis(QCategoryAxis *axis, std::vector<std::pair<double, QString>> ticks)
{
    valueAxis_ = axis;
    valueTicks_ = std::move(ticks);
    // New ticks start with every tick shown; ThinValueAxis decides again at the next layout.
    valueTickEvery_ = 1;
}

// Ticks are assumed to be evenly spaced, with the step taken from the first two. For example,
// ticks 0, 1000, 2000 … on an axis from 0 to 10000 in a plot 200 px high are 20 px apart. If
// TickTextEvery returns 2, only the ticks whose value divided by the step is even are kept: 0,
// 2000, 4000 ….
void ValueLabelLayer::ThinValueAxis()
{
    if (!valueAxis_ || valueTicks_.size() < 2 || !(valueAxis_->max() > valueAxis_->min()))
        return;
    const double step = valueTicks_[1].first - valueTicks_[0].first;
    const double spacing = plot_.height() * step / (valueAxis_->max() - valueAxis_->min());
    const int every = TickTextEvery(spacing, QFontMetricsF(valueAxis_->labelsFont()).height());
    // If nothing changed, the axis is not rebuilt, which would happen on every layout otherwise.
    if (every == valueTickEvery_)
        return;
    valueTickEvery_ = every;
    for (const QString &label : valueAxis_->categoriesLabels())
        valueAxis_->remove(label);
    for (const auto &[value, text] : valueTicks_) {
        if (std::llround(value / step) % every == 0)
            valueAxis_->append(text, value);
    }
}

void ValueLabelLayer::ReserveBottomRoom()
{
    // The margin as it stands at this call becomes the base. Every later SetBottomRoom adds its
    // lines on top of this base, not on top of its own earlier result.
    baseBottom_ = chart_->margins().bottom();
    SetBottomRoom(categories_.isEmpty() ? 1 : StackedLines);
}

void ValueLabelLayer::SetBottomRoom(int lines)
{
    if (categories_.isEmpty() && days_.isEmpty())
        return;
    const QFontMetricsF metrics(axisFont_);
    QMargins margins = chart_->margins();
    // For example, 2 lines at a line spacing of 15 give ceil(2 × 15 + 8) = 38 px added to the
    // base.
    const int bottom = baseBottom_ + static_cast<int>(std::ceil(lines * metrics.lineSpacing() + 8));
    if (margins.bottom() == bottom)
        return;
    // Only the plot's height changes with it, so the next layout fits the
    // same lines and stops here.
    margins.setBottom(bottom);
    chart_->setMargins(margins);
}

QString ValueLabelLayer::HoverText(const QAbstractSeries *series, int index) const
{
    const auto found = hovers_.find(series);
    // An unknown series or index yields an empty text.
    if (found == hovers_.end())
        return {};
    const auto text = found->second.find(index);
    return text == found->second.end() ? QString() : text->second;
}

void ValueLabelLayer::Place()
{
    plot_ = chart_->plotArea();
    // Everything from the previous layout is dropped first. A label that does not fit this time
    // stays hidden, because shown is only set again by PlaceValues.
    axisTexts_.clear();
    ticks_.clear();
    for (Text &text : values_)
        text.shown = false;
    // With no valid plot area, nothing is placed, and ShowItems hides every pooled item.
    if (plot_.isValid()) {
        ThinValueAxis();
        PlaceValues();
        PlaceCategories();
        PlaceDays();
    }
    ShowItems();
}

void ValueLabelLayer::PlaceValues()
{
    MeasureValues();
    std::vector<LabelRequest> requests;
    requests.reserve(wanted_.size());
    for (const Value &label : wanted_) {
        // Requests are built in the order of wanted_, so the i-th box returned belongs to
        // values_[i].
        LabelRequest request{label.point, label.value, label.size, label.placement};
        if (auto *pie = qobject_cast<QPieSeries *>(label.series)) {
            // For a slice, y carries its angular span and the placement works from the pie's size;
            // every other series is mapped from data coordinates to a chart position.
            request.sliceSpan = label.point.y();
            request.pieSize = pie->pieSize();
        } else {
            request.at = chart_->mapToPosition(label.point, label.series);
        }
        requests.push_back(request);
    }
    const std::vector<std::optional<QRectF>> boxes = PlaceLabels(requests, plot_);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A request that gets no box leaves its label hidden.
        if (boxes[i]) {
            values_[i].box = *boxes[i];
            values_[i].shown = true;
        }
    }
}

void ValueLabelLayer::MeasureValues()
{
    // A text's size does not change with the layout, and a long range
    // repeats a few texts ("0" above all) thousands of times: measure each
    // text once per font, at the first layout.
    if (measured_)
        return;
    measured_ = true;
    std::optional<QFontMetricsF> metrics;
    QFont font;
    std::map<QString, double> widths;
    for (size_t i = 0; i < wanted_.size(); ++i) {
        Value &label = wanted_[i];
        // Metrics and the width cache are rebuilt only when the font differs from the previous
        // label's font. Fonts A, A, B, A therefore build them three times, and a run of a few
        // thousand "0" labels in one font costs a single width measurement.
        if (!metrics || label.font != font) {
            font = label.font;
            metrics.emplace(font);
            widths.clear();
        }
        const QString &text = values_[i].text;
        auto width = widths.find(text);
        if (width == widths.end())
            width = widths.emplace(text, metrics->horizontalAdvance(text)).first;
        // The height is the font's full height whatever the text, so labels in one font line up.
        label.size = QSizeF(width->second, metrics->height());
    }
}

void ValueLabelLayer::PlaceCategories()
{
    const int count = static_cast<int>(categories_.size());
    if (count == 0)
        return;
    const QFontMetricsF metrics(axisFont_);
    // For example, a plot 600 px wide with 12 categories gives 50 px slots. room(1, 2) is then 46
    // px, room(1, 4) is 48 px, and room(3, 2) is 146 px.
    const double slot = plot_.width() / count;
    // Room for a name: its slots less a little air; a stack of single
    // characters needs less air than lines of several.
    const auto room = [&](int every, int lines) { return every * slot - (lines > 2 ? 2 : 4); };
    const auto allFit = [&](int every, int lines) {
        for (int i = 0; i < count; i += every) {
            // An empty name never blocks a spacing.
            if (!categories_.at(i).isEmpty()
                && FitCategoryText(categories_.at(i), room(every, lines), metrics, lines).isEmpty())
                return false;
        }
        return true;
    };
    // Names wrap over two lines; where a slot is too narrow for that, they
    // stand one character a line, as Chinese may; only where not even one
    // character fits is every n-th slot named, with n slots of room. The
    // bars' hover texts name them all.
    int every = 1;
    int maxLines = 2;
    if (!allFit(1, 2)) {
        if (allFit(1, StackedLines))
            maxLines = StackedLines;
        else
            while (every < count && !allFit(every, 2))
                ++every;
    }
    const QRectF area = chart_->boundingRect();
    int mostLines = 1;
    for (int i = 0; i < count; i += every) {
        const QString &name = categories_.at(i);
        const QStringList lines = FitCategoryText(name, room(every, maxLines), metrics, maxLines);
        if (lines.isEmpty())
            continue;
        mostLines = std::max(mostLines, static_cast<int>(lines.size()));
        double width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        const double centre = plot_.left() + (i + 0.5) * slot;
        // The box starts 4 px under the plot. Its height is one font height plus one line spacing
        // for each further line.
        QRectF box(centre - width / 2, plot_.bottom() + 4, width,
                   (lines.size() - 1) * metrics.lineSpacing() + metrics.height());
        // This shifts the box sideways so that a name at either end stays within the chart's
        // bounds.
        box.moveLeft(std::clamp(box.left(), area.left(), area.right() - width));
        // A name shown whole on one line needs no hover; a wrapped, stacked or cut name shows in
        // full on hover.
        const QString hover = lines.size() == 1 && lines.front() == name ? QString() : name;
        axisTexts_.push_back({lines.join(QLatin1Char('\n')), box, true, hover});
    }
    // The bottom room shrinks or grows to the most lines actually drawn, never less than one.
    SetBottomRoom(mostLines);
}

void ValueLabelLayer::PlaceDays()
{
    const int count = static_cast<int>(days_.size());
    if (count == 0)
        return;
    const QFontMetricsF metrics(axisFont_);
    const double perDay = plot_.width() / count;
    // Markers closer than a few pixels would merge into a band that hides
    // the lines; they shrink with the room and go where there is none.
    // Each change makes Qt stroke the whole line again for its hover shape,
    // which costs a long range dearly: change only what differs.
    for (const auto &hover : hovers_) {
        // Only series that were given values through AddValue are in hovers_, so other series keep
        // their markers. For example, 5 px per day gives 3.5 px markers with points shown, 2 px
        // gives 2 px markers with points hidden, and 20 px caps at 7 px.
        if (auto *line = qobject_cast<QXYSeries *>(const_cast<QAbstractSeries *>(hover.first))) {
            const double marker = std::clamp(perDay * 0.7, 2.0, 7.0);
            if (line->markerSize() != marker)
                line->setMarkerSize(marker);
            if (line->pointsVisible() != (perDay >= 4))
                line->setPointsVisible(perDay >= 4);
        }
    }
    const QRectF area = chart_->boundingRect();
    OccupiedBoxes occupied;
    // Dates sit 6 px under the plot, and their tick marks run 4 px down from its edge.
    for (const DayTick &tick : DayTicks(days_, perDay, metrics)) {
        const double x = plot_.left() + (tick.index + 0.5) * perDay;
        const double width = metrics.horizontalAdvance(tick.text);
        QRectF box(x - width / 2, plot_.bottom() + 6, width, metrics.height());
        box.moveLeft(std::clamp(box.left(), area.left(), area.right() - width));
        // A date that would overlap one already placed is skipped. Each date that is taken
        // reserves LabelGap of extra room on both sides.
        if (!occupied.Free(box))
            continue;
        occupied.Take(box.adjusted(-LabelGap, 0, LabelGap, 0));
        axisTexts_.push_back({tick.text, box, true, {}});
        // A tick mark is added only together with its date, so marks and dates stay paired.
        ticks_.emplace_back(x, plot_.bottom(), x, plot_.bottom() + 4);
    }
}

void ValueLabelLayer::ShowItems()
{
    size_t used = 0;
    // Items are reused in order, and the pool grows only when a layout needs more texts than any
    // layout before. Items are parented to the chart and stacked at z 10.
    const auto next = [this, &used]() {
        if (used == items_.size()) {
            auto *item = new QGraphicsSimpleTextItem(chart_);
            item->setZValue(10);
            items_.push_back(item);
        }
        QGraphicsSimpleTextItem *item = items_[used++];
        item->setVisible(true);
        return item;
    };
    // Value labels use the font and colour each was added with. Axis texts below all use the axis
    // font in black.
    for (size_t i = 0; i < values_.size(); ++i) {
        if (!values_[i].shown)
            continue;
        QGraphicsSimpleTextItem *item = next();
        item->setText(values_[i].text);
        item->setFont(wanted_[i].font);
        item->setBrush(wanted_[i].color);
        item->setPos(values_[i].box.topLeft());
        item->setToolTip(ToolTipText(values_[i].hover));
    }
    // A name of several lines is drawn a line at a time, each centred.
    const QFontMetricsF axisMetrics(axisFont_);
    for (const Text &text : axisTexts_) {
        double top = text.box.top();
        for (const QString &line : text.text.split(QLatin1Char('\n'))) {
            QGraphicsSimpleTextItem *item = next();
            item->setText(line);
            item->setFont(axisFont_);
            item->setBrush(QColor(Qt::black));
            // Each line is centred on the box's centre, not at the box's left edge.
            item->setPos(text.box.center().x() - axisMetrics.horizontalAdvance(line) / 2, top);
            item->setToolTip(ToolTipText(text.hover));
            top += axisMetrics.lineSpacing();
        }
    }
    // Items that are left over are hidden, not deleted, ready for a later layout that needs more.
    for (size_t i = used; i < items_.size(); ++i)
        items_[i]->setVisible(false);

    while (tickItems_.size() < ticks_.size()) {
        auto *line = new QGraphicsLineItem(chart_);
        line->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        line->setZValue(10);
        tickItems_.push_back(line);
    }
    // Tick lines follow the same pattern: the first ticks_.size() are shown with new lines, and
    // the rest are hidden.
    for (size_t i = 0; i < tickItems_.size(); ++i) {
        tickItems_[i]->setVisible(i < ticks_.size());
        if (i < ticks_.size())
            tickItems_[i]->setLine(ticks_[i]);
    }
}

void ValueLabelLayer::ConnectHover(QAbstractSeries *series)
{
    // Each kind of series reports hover differently. Bars give the index directly, a slice is
    // looked up by its position in the pie, and a line point's x is rounded to its category index.
    // Other series kinds get no connection.
    if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
        connect(bars, &QAbstractBarSeries::hovered, this,
                [this, series](bool status, int index) { Hover(series, index, status); });
    } else if (auto *pie = qobject_cast<QPieSeries *>(series)) {
        connect(pie, &QPieSeries::hovered, this, [this, pie](QPieSlice *slice, bool state) {
            Hover(pie, static_cast<int>(pie->slices().indexOf(slice)), state);
        });
    } else if (auto *line = qobject_cast<QXYSeries *>(series)) {
        connect(line, &QXYSeries::hovered, this, [this, series](const QPointF &point, bool state) {
            Hover(series, static_cast<int>(std::lround(point.x())), state);
        });
    }
}

void ValueLabelLayer::Hover(const QAbstractSeries *series, int index, bool entered)
{
    const QString text = HoverText(series, index);
    // Leaving an item, or entering one without a hover text, hides the tip.
    if (entered && !text.isEmpty())
        QToolTip::showText(QCursor::pos(), ToolTipText(text));
    else
        QToolTip::hideText();
}
