/*
 * Lays out and paints a chart's frame. LayOutChartFrame takes the chart's value-axis look,
 * subtracts the fixed insets and margins, places the title, and reserves bottomRoom under the
 * plot. It then thins the tick texts to suit the plot's height and moves the plot's left edge
 * right by the widest kept text. The result holds the title box, the plot rectangle, the tick
 * texts and marks, and the gridline heights, all placed through YOf. PaintChartFrame draws from
 * this frame without measuring anything again.
 */
#include "charts/ChartFrame.h"

#include "charts/Chart.h"
#include "charts/ChartTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The room Qt Charts gives a chart (measured): an inset of its layout,
// the chart's margins inside it, a gap under the title, tick marks of five
// pixels with their texts a little apart.
constexpr double Inset = 9;
constexpr double MarginLeft = 4;
constexpr double MarginRight = 8;
constexpr double MarginBottom = 4;
constexpr double TitledTop = 4;
constexpr double TitleGap = 3.5;
constexpr double TickLength = 5;
constexpr double TickTextGap = 2;

// The value axis's texts that keep their place at the plot's height.
std::vector<std::pair<double, QString>> KeptTicks(const ValueAxisLook &axis, double plotHeight, double textHeight)
{
    const AxisTicks &ticks = axis.ticks;
    // This is the pixel distance between adjacent ticks: a plot 200 high with step 10 over 0..50
    // gives 40. TickTextEvery chooses from it how many steps apart the kept texts are.
    const double spacing = plotHeight * ticks.step / (ticks.maximum - ticks.minimum);
    const int every = TickTextEvery(spacing, textHeight);
    std::vector<std::pair<double, QString>> kept;
    for (const auto &[value, text] : axis.texts) {
        // A text is kept when its value is a whole multiple of every steps: with every 2 and step
        // 10, 0, 20 and 40 stay while 10 and 30 go. Rounding puts a value like 29.999 on its
        // proper step.
        if (std::llround(value / ticks.step) % every == 0)
            kept.emplace_back(value, text);
    }
    return kept;
}

} // namespace

double ChartFrame::YOf(double value) const
{
    // This is a linear map with the minimum at the plot's bottom and the maximum at its top: for a
    // plot from y 20 to 220 and ticks 0..50, the value 25 gives 220 - 0.5 * 200 = 120.
    return plot.bottom() - (value - ticks.minimum) / (ticks.maximum - ticks.minimum) * plot.height();
}

ChartFrame LayOutChartFrame(const Chart &chart, QSizeF size, double bottomRoom)
{
    ChartFrame frame;
    frame.area = QRectF(QPointF(0, 0), size);
    const ValueAxisLook axis = ValueAxisOf(chart);
    frame.ticks = axis.ticks;
    frame.tickFont = axis.font;
    const QFontMetricsF tickMetrics(axis.font);
    // Without a title the top tick text needs half its height above the plot.
    const double top = chart.HasTitle ? TitledTop
                                      : static_cast<int>(QFontMetricsF(MakeFont(ChartFont{})).height() / 2) + 2;
    const QRectF content =
        frame.area.adjusted(Inset + MarginLeft, Inset + top, -Inset - MarginRight, -Inset - MarginBottom);
    double plotTop = content.top();
    if (chart.HasTitle) {
        frame.title = chart.Title.Caption;
        frame.titleFont = MakeFont(chart.Title.Font);
        const QFontMetricsF metrics(frame.titleFont);
        // The title box is at most as wide as the content and is centred on it.
        const double width = std::min(content.width(), metrics.horizontalAdvance(frame.title));
        frame.titleBox = QRectF(content.center().x() - width / 2, content.top(), width, metrics.height());
        plotTop = frame.titleBox.bottom() + TitleGap;
    }
    // Taking the larger value keeps the plot's height from going negative when bottomRoom is more
    // than the room left.
    const double plotBottom = std::max(plotTop, content.bottom() - bottomRoom);
    const auto kept = KeptTicks(axis, plotBottom - plotTop, tickMetrics.height());
    double widest = 0;
    for (const auto &tick : kept)
        widest = std::max(widest, tickMetrics.horizontalAdvance(tick.second));
    // Only the kept texts are measured, because thinning comes first; the left edge never passes
    // the content's right edge.
    const double plotLeft = std::min(content.right(), content.left() + widest + TickTextGap + TickLength);
    frame.plot = QRectF(QPointF(plotLeft, plotTop), QPointF(content.right(), plotBottom));

    for (const auto &[value, text] : kept) {
        const double y = frame.YOf(value);
        const double width = tickMetrics.horizontalAdvance(text);
        // Each box ends a gap before its tick mark and is vertically centred on the tick's y.
        frame.tickTexts.push_back({text,
                                   QRectF(plotLeft - TickLength - TickTextGap - width, y - tickMetrics.height() / 2,
                                          width, tickMetrics.height()),
                                   true, {}});
        frame.tickMarks.emplace_back(plotLeft - TickLength, y, plotLeft, y);
        if (axis.gridlines)
            frame.gridlines.push_back(y);
    }
    return frame;
}

void PaintChartFrame(QPainter &painter, const ChartFrame &frame)
{
    // Texts use the axis text colour and lines use a one-pixel axis pen. Only the left and bottom
    // axis lines and the tick marks are drawn here; the gridline heights are not painted.
    painter.setPen(AxisTextColour);
    if (!frame.title.isEmpty()) {
        painter.setFont(frame.titleFont);
        painter.drawText(frame.titleBox, Qt::AlignCenter | Qt::TextSingleLine, frame.title);
    }
    painter.setFont(frame.tickFont);
    for (const ChartText &tick : frame.tickTexts)
        painter.drawText(tick.box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, tick.text);

    painter.setPen(QPen(AxisColour, 1));
    painter.drawLine(frame.plot.topLeft(), frame.plot.bottomLeft());
    painter.drawLine(frame.plot.bottomLeft(), frame.plot.bottomRight());
    for (const QLineF &mark : frame.tickMarks)
        painter.drawLine(mark);
}
