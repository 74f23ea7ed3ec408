/*
 * Paints the day line chart from its layout and answers hover queries on it. HoverTextAt checks
 * the shown labels first and then the lines from last to first, testing only the segments of the
 * days near the pointer. paintEvent draws in a fixed order: white ground, gridlines, frame, date
 * ticks and dates, then every line with its markers, and last the labels. Drawing the labels in
 * their own pass keeps them above every line.
 */
#include "charts/DayLineChart.h"

#include "charts/ChartTexts.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The gridlines of the Qt Charts views, a grey that a GIF keeps exactly,
// and the grey of the date ticks.
const QColor GridColour(0xcc, 0xcc, 0xcc);
const QColor DayTickColour(0x80, 0x80, 0x80);

// How far from a line the pointer still hovers it.
constexpr double HoverReach = DayLineWidth / 2 + 3;

// Projects point onto the segment and clamps the projection to its ends. From (0,0) to (10,0) with
// point (15,3): t = 1.5 is clamped to 1, nearest is (10,0), distance about 5.83. A segment of zero
// length gives the distance to its single point.
double DistanceToSegment(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double length = QPointF::dotProduct(along, along);
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(point - from, along) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = from + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

} // namespace

DayLineChart::DayLineChart(Chart chart, QWidget *parent)
    : LaidOutChart(std::move(chart), QStringLiteral("DayLineChart"), parent)
{
}

QString DayLineChart::HoverTextAt(QPointF point) const
{
    const DayLineLayout &layout = Layout();
    // Labels are tested before lines, so a label lying over a line wins.
    for (const DayLabel &label : layout.labels) {
        if (label.text.shown && label.text.box.contains(point))
            return label.text.hover;
    }
    // The line drawn last lies on top.
    for (size_t s = layout.lines.size(); s-- > 0;) {
        const QPolygonF &points = layout.lines[s].points;
        if (points.isEmpty())
            continue;
        // The layout puts day i at plot.left() + (i + 0.5) * perDay, so the pointer's x can be
        // turned back into a day index.
        const double perDay = layout.plot.width() / points.size();
        const double reach = std::max(HoverReach, layout.markersShown ? layout.markerRadius : 0.0);
        // The days whose segments can pass within reach of the pointer.
        const auto first = static_cast<qsizetype>(
            std::clamp(std::floor((point.x() - reach - layout.plot.left()) / perDay - 1.5), 0.0, double(points.size() - 1)));
        // With plot.left() 0, perDay 2, reach about 3.47 and the pointer at x 20: first =
        // floor(8.27 - 1.5) = 6 and last = ceil(11.74 + 0.5) = 13, both clamped into the point
        // range.
        const auto last = static_cast<qsizetype>(
            std::clamp(std::ceil((point.x() + reach - layout.plot.left()) / perDay + 0.5), 0.0, double(points.size() - 1)));
        qsizetype nearest = -1;
        // Only segments within reach count. With <=, a later segment at an equal distance replaces
        // an earlier one.
        double best = reach;
        for (qsizetype i = first; i <= last; ++i) {
            // The last day is paired with itself, a segment of zero length, so the final point can
            // still be hit.
            const QPointF to = points.at(std::min(i + 1, points.size() - 1));
            const double distance = DistanceToSegment(point, points.at(i), to);
            if (distance <= best) {
                best = distance;
                const double dx = std::abs(point.x() - points.at(i).x());
                // Of the segment's two ends, the day nearer the pointer in x is named, and a tie
                // goes to the start. With ends at x 10 and 12 and the pointer at 11.5, day i + 1
                // is named.
                nearest = i + 1 < points.size() && std::abs(point.x() - to.x()) < dx ? i + 1 : i;
            }
        }
        if (nearest >= 0)
            return ValueTextsAt(Model(), Model().SeriesCollection[s], static_cast<int>(nearest), true).hover;
    }
    return {};
}

void DayLineChart::paintEvent(QPaintEvent *)
{
    const DayLineLayout &layout = Layout();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(GridColour, 1));
    for (double y : layout.gridlines)
        painter.drawLine(QPointF(layout.plot.left(), y), QPointF(layout.plot.right(), y));
    PaintChartFrame(painter, layout);
    painter.setPen(QPen(DayTickColour, 1));
    for (const QLineF &tick : layout.dayTicks)
        painter.drawLine(tick);
    painter.setPen(Qt::black);
    painter.setFont(layout.dayFont);
    for (const ChartText &day : layout.dayTexts)
        painter.drawText(day.box, Qt::AlignCenter | Qt::TextSingleLine, day.text);

    for (const DayLine &line : layout.lines) {
        // A stroke per segment: one outline of thousands of segments
        // crossing each other takes the rasterizer seconds.
        painter.setPen(QPen(line.colour, DayLineWidth));
        // Only one of strokes and columns holds entries for a line: strokes where days are a pixel
        // or more apart, columns where they are closer.
        painter.drawLines(line.strokes.data(), static_cast<int>(line.strokes.size()));
        for (const QRectF &column : line.columns)
            painter.fillRect(column, line.colour);
        if (!layout.markersShown)
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(line.colour);
        for (const QPointF &point : line.points)
            painter.drawEllipse(point, layout.markerRadius, layout.markerRadius);
    }

    // A second pass, so that no line is drawn over another series' labels. Each series' labels use
    // that series' font and colour.
    for (const DayLine &line : layout.lines) {
        painter.setPen(line.labelColour);
        painter.setFont(line.labelFont);
        // The line's position in layout.lines is its series index, the same number each
        // DayLabel.series stores.
        const auto series = static_cast<int>(&line - layout.lines.data());
        for (const DayLabel &label : layout.labels) {
            if (label.series == series && label.text.shown)
                painter.drawText(label.text.box, Qt::AlignCenter | Qt::TextSingleLine, label.text.text);
        }
    }
}
