#include "charts/ValueLabelLayer.h"

#include "charts/ChartTextFit.h"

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
#include <QTextDocument>
#include <QToolTip>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double Gap = 2;

// Shown boxes sorted into columns, so a long day range checks a new label
// against its neighbours only.
class Occupied
{
public:
    bool Free(const QRectF &box) const
    {
        for (int c = Column(box.left()); c <= Column(box.right()); ++c) {
            const auto found = columns_.find(c);
            if (found == columns_.end())
                continue;
            for (const QRectF &other : found->second) {
                if (other.intersects(box))
                    return false;
            }
        }
        return true;
    }
    void Take(const QRectF &box)
    {
        for (int c = Column(box.left()); c <= Column(box.right()); ++c)
            columns_[c].push_back(box);
    }

private:
    static int Column(double x) { return static_cast<int>(std::floor(x / 64)); }
    std::map<int, std::vector<QRectF>> columns_;
};

// The boxes a label may take, best first, each centred on a point.
std::vector<QPointF> Centres(ValueLabelLayer::Placement placement, QPointF at, double value, QSizeF size,
                             const QRectF &plot, double sliceSpan, double pieSize)
{
    const double w = size.width();
    const double h = size.height();
    switch (placement) {
    case ValueLabelLayer::Placement::BarEnd: {
        const QPointF outside(at.x(), value < 0 ? at.y() + Gap + h / 2 : at.y() - Gap - h / 2);
        const QPointF inside(at.x(), value < 0 ? at.y() - Gap - h / 2 : at.y() + Gap + h / 2);
        return {outside, inside};
    }
    case ValueLabelLayer::Placement::Point:
        return {{at.x(), at.y() - 4 - h / 2}, {at.x(), at.y() + 4 + h / 2},
                {at.x() + 5 + w / 2, at.y()}, {at.x() - 5 - w / 2, at.y()}};
    case ValueLabelLayer::Placement::PieInside:
    case ValueLabelLayer::Placement::PieOutside: {
        const double radius = pieSize * std::min(plot.width(), plot.height()) / 2;
        const double angle = at.x() * std::numbers::pi / 180;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        const QPointF centre = plot.center();
        // Inside only where the slice is wide enough to hold the text.
        const double chord = 2 * 0.62 * radius * std::sin(std::min(sliceSpan, 180.0) * std::numbers::pi / 360);
        const double reach = radius + 6 + (std::abs(direction.x()) * w + std::abs(direction.y()) * h) / 2;
        const QPointF outside = centre + direction * reach;
        if (chord < std::max(w, h))
            return {outside};
        const QPointF inside = centre + direction * (0.62 * radius);
        if (placement == ValueLabelLayer::Placement::PieOutside)
            return {outside, inside};
        return {inside, outside};
    }
    }
    return {};
}

// The box centred on centre, moved sideways into the plot; none when it
// cannot lie inside the plot.
std::optional<QRectF> BoxInPlot(QPointF centre, QSizeF size, const QRectF &plot)
{
    if (size.width() > plot.width() || size.height() > plot.height())
        return std::nullopt;
    QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    box.moveLeft(std::clamp(box.left(), plot.left(), plot.right() - box.width()));
    if (box.top() < plot.top() || box.bottom() > plot.bottom())
        return std::nullopt;
    return box;
}

QString ToolTipText(const QString &plain)
{
    return plain.isEmpty() ? QString() : Qt::convertFromPlainText(plain, Qt::WhiteSpaceNoWrap);
}

} // namespace

ValueLabelLayer::ValueLabelLayer(QChart *chart)
    : QObject(chart)
    , chart_(chart)
{
    setObjectName(QStringLiteral("ValueLabelLayer"));
    connect(chart, &QChart::plotAreaChanged, this, &ValueLabelLayer::Place);
}

ValueLabelLayer *ValueLabelLayer::Of(const QChart *chart)
{
    return chart ? chart->findChild<ValueLabelLayer *>(QStringLiteral("ValueLabelLayer"), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

void ValueLabelLayer::AddValue(QAbstractSeries *series, int index, QPointF point, double value, const QString &text,
                               const QString &hover, const QFont &font, const QColor &color, Placement placement)
{
    if (!hovers_.count(series))
        ConnectHover(series);
    hovers_[series][index] = hover;
    if (text.isEmpty())
        return;
    specs_.push_back({series, point, value, font, color, placement});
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
    valueTickEvery_ = 1;
}

void ValueLabelLayer::ThinValueAxis()
{
    if (!valueAxis_ || valueTicks_.size() < 2 || !(valueAxis_->max() > valueAxis_->min()))
        return;
    const double step = valueTicks_[1].first - valueTicks_[0].first;
    const double spacing = plot_.height() * step / (valueAxis_->max() - valueAxis_->min());
    // Qt leaves out a tick text that would touch the one below it, but
    // keeps its gridline; its text box carries a margin of four pixels on
    // each side.
    const double needed = QFontMetricsF(valueAxis_->labelsFont()).height() + 9;
    const int every = spacing > 0 ? std::max(1, static_cast<int>(std::ceil(needed / spacing))) : 1;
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
    baseBottom_ = chart_->margins().bottom();
    SetBottomRoom(categories_.isEmpty() ? 1 : 2);
}

void ValueLabelLayer::SetBottomRoom(int lines)
{
    if (categories_.isEmpty() && days_.isEmpty())
        return;
    const QFontMetricsF metrics(axisFont_);
    QMargins margins = chart_->margins();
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
    if (found == hovers_.end())
        return {};
    const auto text = found->second.find(index);
    return text == found->second.end() ? QString() : text->second;
}

void ValueLabelLayer::Place()
{
    plot_ = chart_->plotArea();
    axisTexts_.clear();
    ticks_.clear();
    for (Text &text : values_)
        text.shown = false;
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
    // Amounts first: where not every label fits, a zero gives way.
    std::vector<size_t> order(specs_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_partition(order.begin(), order.end(), [this](size_t i) { return specs_[i].value != 0; });
    Occupied occupied;
    for (size_t i : order) {
        const Value &spec = specs_[i];
        Text &text = values_[i];
        const QFontMetricsF metrics(spec.font);
        const QSizeF size(metrics.horizontalAdvance(text.text), metrics.height());
        double pieSize = 0;
        QPointF at = spec.point;
        if (auto *pie = qobject_cast<QPieSeries *>(spec.series))
            pieSize = pie->pieSize();
        else
            at = chart_->mapToPosition(spec.point, spec.series);
        for (const QPointF &centre : Centres(spec.placement, at, spec.value, size, plot_, spec.point.y(), pieSize)) {
            const std::optional<QRectF> box = BoxInPlot(centre, size, plot_);
            if (box && occupied.Free(*box)) {
                // A little air on each side, so neighbours do not read as one
                // number.
                occupied.Take(box->adjusted(-Gap, 0, Gap, 0));
                text.box = *box;
                text.shown = true;
                break;
            }
        }
    }
}

void ValueLabelLayer::PlaceCategories()
{
    const int count = static_cast<int>(categories_.size());
    if (count == 0)
        return;
    const QFontMetricsF metrics(axisFont_);
    const double slot = plot_.width() / count;
    // Where a name does not fit its slot even cut, only every n-th slot is
    // named, each with n slots of room; the bars' hover texts name all.
    int every = 1;
    for (; every < count; ++every) {
        bool fits = true;
        for (int i = 0; i < count && fits; i += every)
            fits = categories_.at(i).isEmpty()
                   || !FitCategoryText(categories_.at(i), every * slot - 4, metrics, 2).isEmpty();
        if (fits)
            break;
    }
    const QRectF area = chart_->boundingRect();
    int mostLines = 1;
    for (int i = 0; i < count; i += every) {
        const QString &name = categories_.at(i);
        const QStringList lines = FitCategoryText(name, every * slot - 4, metrics, 2);
        mostLines = std::max(mostLines, static_cast<int>(lines.size()));
        const QString hover = lines.size() == 1 && lines.front() == name ? QString() : name;
        const double centre = plot_.left() + (i + 0.5) * slot;
        double top = plot_.bottom() + 4;
        for (const QString &line : lines) {
            const double width = metrics.horizontalAdvance(line);
            QRectF box(centre - width / 2, top, width, metrics.height());
            box.moveLeft(std::clamp(box.left(), area.left(), area.right() - width));
            axisTexts_.push_back({line, box, true, hover});
            top += metrics.lineSpacing();
        }
    }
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
    for (const auto &hover : hovers_) {
        if (auto *line = qobject_cast<QXYSeries *>(const_cast<QAbstractSeries *>(hover.first))) {
            line->setMarkerSize(std::clamp(perDay * 0.7, 2.0, 7.0));
            line->setPointsVisible(perDay >= 4);
        }
    }
    const QRectF area = chart_->boundingRect();
    Occupied occupied;
    for (const DayTick &tick : DayTicks(days_, perDay, metrics)) {
        const double x = plot_.left() + (tick.index + 0.5) * perDay;
        const double width = metrics.horizontalAdvance(tick.text);
        QRectF box(x - width / 2, plot_.bottom() + 6, width, metrics.height());
        box.moveLeft(std::clamp(box.left(), area.left(), area.right() - width));
        if (!occupied.Free(box))
            continue;
        occupied.Take(box.adjusted(-Gap, 0, Gap, 0));
        axisTexts_.push_back({tick.text, box, true, {}});
        ticks_.emplace_back(x, plot_.bottom(), x, plot_.bottom() + 4);
    }
}

void ValueLabelLayer::ShowItems()
{
    size_t used = 0;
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
    for (size_t i = 0; i < values_.size(); ++i) {
        if (!values_[i].shown)
            continue;
        QGraphicsSimpleTextItem *item = next();
        item->setText(values_[i].text);
        item->setFont(specs_[i].font);
        item->setBrush(specs_[i].color);
        item->setPos(values_[i].box.topLeft());
        item->setToolTip(ToolTipText(values_[i].hover));
    }
    for (const Text &text : axisTexts_) {
        QGraphicsSimpleTextItem *item = next();
        item->setText(text.text);
        item->setFont(axisFont_);
        item->setBrush(QColor(Qt::black));
        item->setPos(text.box.topLeft());
        item->setToolTip(ToolTipText(text.hover));
    }
    for (size_t i = used; i < items_.size(); ++i)
        items_[i]->setVisible(false);

    while (tickItems_.size() < ticks_.size()) {
        auto *line = new QGraphicsLineItem(chart_);
        line->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        line->setZValue(10);
        tickItems_.push_back(line);
    }
    for (size_t i = 0; i < tickItems_.size(); ++i) {
        tickItems_[i]->setVisible(i < ticks_.size());
        if (i < ticks_.size())
            tickItems_[i]->setLine(ticks_[i]);
    }
}

void ValueLabelLayer::ConnectHover(QAbstractSeries *series)
{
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
    if (entered && !text.isEmpty())
        QToolTip::showText(QCursor::pos(), ToolTipText(text));
    else
        QToolTip::hideText();
}
