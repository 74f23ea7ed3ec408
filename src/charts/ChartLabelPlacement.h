#pragma once
// Where value labels go: pure geometry in the pixels of a laid-out plot, the
// same for a Qt Charts view, a picture and the painter of the small month
// charts. A label takes the first of its places that lies inside the plot
// and is free; amounts are placed before zeros, so where not every label
// fits, a zero gives way.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Above the end of a bar (below a negative one), around a point of a line,
// or in a slice of a pie (outside it when there is no room, or first
// outside for PieOutside).
enum class LabelPlacement { BarEnd, Point, PieInside, PieOutside };

// One text of a layout, in the drawing's coordinates.
struct ChartText {
    QString text;
    QRectF box;
    bool shown = false;
    QString hover;   // what hovering the bar, point or slice shows
};

// One label to place. For bars and points, at is the end of the bar or the
// point; for a slice, at.x() is its middle angle in degrees clockwise from
// twelve o'clock, sliceSpan its angle and pieSize the pie's share of the
// plot.
struct LabelRequest {
    QPointF at;
    double value = 0;
    QSizeF size;
    LabelPlacement placement = LabelPlacement::BarEnd;
    double sliceSpan = 0;
    double pieSize = 0;
};

// Shown boxes sorted into cells of a grid, so a long day range checks a new
// label against its neighbours only: a column alone fills up with the
// labels stacked over thousands of days. Two boxes that overlap share a cell.
class OccupiedBoxes
{
public:
    bool Free(const QRectF &box) const;
    void Take(const QRectF &box);

private:
    std::map<std::pair<int, int>, std::vector<QRectF>> cells_;
};

// Space kept free beside a shown label, so neighbours do not read as one
// number.
constexpr double LabelGap = 2;

// The box of every label, in order, or none where it finds no room.
std::vector<std::optional<QRectF>> PlaceLabels(const std::vector<LabelRequest> &labels, const QRectF &plot);
