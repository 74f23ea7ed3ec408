/*
 * Places value labels greedily. PlaceLabels visits labels with a non-zero value first, keeping
 * their relative order, then the zeros. For each label it tries the candidate centres from Centres
 * in order. BoxInPlot slides each candidate sideways into the plot and rejects it if it still
 * sticks out above or below. The first box that OccupiedBoxes reports free is taken, and its
 * stored copy is widened by LabelGap on each side.
 */
#include "charts/ChartLabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Grid cell size of OccupiedBoxes. A box is filed under every cell it touches, so Free only looks
// at the cells a new box covers.
constexpr double CellWidth = 64;
constexpr double CellHeight = 32;

// floor keeps negative coordinates in their own cells: -10 / 64 gives cell -1, not 0 as truncation
// would.
int Cell(double at, double size)
{
    return static_cast<int>(std::floor(at / size));
}

// The boxes a label may take, best first, each centred on a point.
std::vector<QPointF> Centres(const LabelRequest &label, const QRectF &plot)
{
    const QPointF at = label.at;
    const double w = label.size.width();
    const double h = label.size.height();
    switch (label.placement) {
    case LabelPlacement::BarEnd: {
        // A negative bar grows downward, so its outside is below its end. For h = 12 at y = 100,
        // the outside centre is at 100 + 2 + 6 = 108 and the inside one at 92.
        const bool below = label.value < 0;
        const QPointF outside(at.x(), below ? at.y() + LabelGap + h / 2 : at.y() - LabelGap - h / 2);
        const QPointF inside(at.x(), below ? at.y() - LabelGap - h / 2 : at.y() + LabelGap + h / 2);
        return {outside, inside};
    }
    case LabelPlacement::Point:
        return {{at.x(), at.y() - 4 - h / 2}, {at.x(), at.y() + 4 + h / 2},
                {at.x() + 5 + w / 2, at.y()}, {at.x() - 5 - w / 2, at.y()}};
    case LabelPlacement::PieInside:
    case LabelPlacement::PieOutside: {
        // The pie's radius in pixels: pieSize scales half the plot's shorter side.
        const double radius = label.pieSize * std::min(plot.width(), plot.height()) / 2;
        const double angle = at.x() * std::numbers::pi / 180;
        // The angle runs clockwise from twelve o'clock with screen y growing downward: 0° gives
        // (0, -1) and 90° gives (1, 0).
        const QPointF direction(std::sin(angle), -std::cos(angle));
        const QPointF centre = plot.center();
        // Inside only where the slice is wide enough to hold the text.
        const double chord =
            2 * 0.62 * radius * std::sin(std::min(label.sliceSpan, 180.0) * std::numbers::pi / 360);
        // The outside centre lies 6 pixels past the rim plus half the label's extent along the
        // direction. A label at three o'clock is pushed out by w/2, one at twelve by h/2.
        const double reach = radius + 6 + (std::abs(direction.x()) * w + std::abs(direction.y()) * h) / 2;
        const QPointF outside = centre + direction * reach;
        // The chord at 0.62 of the radius, where inside labels sit, must reach the label's larger
        // side. A 60° slice of radius 100 gives 2·0.62·100·sin 30° = 62, so a 70-pixel label only
        // goes outside. Spans are capped at 180°, past which the chord shrinks again.
        if (chord < std::max(w, h))
            return {outside};
        const QPointF inside = centre + direction * (0.62 * radius);
        if (label.placement == LabelPlacement::PieOutside)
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
    // A label larger than the plot can never fit, and the clamp below would then get an upper
    // bound under its lower one.
    if (size.width() > plot.width() || size.height() > plot.height())
        return std::nullopt;
    QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    // Only sideways moves are made: a candidate above the top or below the bottom is rejected
    // rather than shifted.
    box.moveLeft(std::clamp(box.left(), plot.left(), plot.right() - box.width()));
    if (box.top() < plot.top() || box.bottom() > plot.bottom())
        return std::nullopt;
    return box;
}

} // namespace

bool OccupiedBoxes::Free(const QRectF &box) const
{
    // Only the cells the box touches are checked. Take files each box under every cell it spans,
    // so any overlapping box shares one of them.
    for (int c = Cell(box.left(), CellWidth); c <= Cell(box.right(), CellWidth); ++c) {
        for (int r = Cell(box.top(), CellHeight); r <= Cell(box.bottom(), CellHeight); ++r) {
            const auto found = cells_.find({c, r});
            if (found == cells_.end())
                continue;
            for (const QRectF &other : found->second) {
                if (other.intersects(box))
                    return false;
            }
        }
    }
    return true;
}

void OccupiedBoxes::Take(const QRectF &box)
{
    for (int c = Cell(box.left(), CellWidth); c <= Cell(box.right(), CellWidth); ++c) {
        for (int r = Cell(box.top(), CellHeight); r <= Cell(box.bottom(), CellHeight); ++r)
            cells_[{c, r}].push_back(box);
    }
}

std::vector<std::optional<QRectF>> PlaceLabels(const std::vector<LabelRequest> &labels, const QRectF &plot)
{
    std::vector<size_t> order(labels.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // stable_partition puts non-zero values ahead of zeros and keeps the order within each group,
    // so zeros get whatever room remains.
    std::stable_partition(order.begin(), order.end(), [&labels](size_t i) { return labels[i].value != 0; });
    std::vector<std::optional<QRectF>> boxes(labels.size());
    OccupiedBoxes occupied;
    for (size_t i : order) {
        for (const QPointF &centre : Centres(labels[i], plot)) {
            const std::optional<QRectF> box = BoxInPlot(centre, labels[i].size, plot);
            if (box && occupied.Free(*box)) {
                // The stored copy is LabelGap wider on each side, so later labels stay that far
                // apart horizontally. The returned box is the bare one.
                occupied.Take(box->adjusted(-LabelGap, 0, LabelGap, 0));
                boxes[i] = box;
                break;
            }
        }
    }
    return boxes;
}
