/*
 * A legend widget that lays its entries out in rows, left to right, wrapping when the next entry
 * would pass the right margin. Arrange is the one layout: heightForWidth, both size hints and
 * paintEvent all call it, so the height Qt reserves matches what is painted. Each entry is a
 * colour square as tall as the font's ascent, a 4-pixel gap, then the name.
 */
#include "charts/ChartLegend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int Margin = 4;
constexpr int Spacing = 12;

} // namespace

ChartLegend::ChartLegend(std::vector<LegendEntry> entries, QWidget *parent)
    : QWidget(parent)
    , entries_(std::move(entries))
{
    setObjectName(QStringLiteral("ChartLegend"));
    QStringList names;
    for (const LegendEntry &entry : entries_)
        names << entry.name;
    setAccessibleName(names.join(QStringLiteral("、")));
    QFont legendFont = font();
    legendFont.setFamilies({QStringLiteral("Noto Sans CJK TC")});
    legendFont.setPointSizeF(9);
    setFont(legendFont);
    // Height-for-width lets the layout give the legend as many rows as its width needs. Maximum
    // keeps it from growing taller than that.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::vector<ChartLegend::Placed> ChartLegend::Arrange(int width) const
{
    // Measured in fractions and rounded up: a box of the rounded advance
    // of a name can be a fraction too narrow to hold it, and it would then
    // be cut.
    const QFontMetricsF metrics(font());
    const int square = static_cast<int>(metrics.ascent());
    const int lineHeight = static_cast<int>(std::ceil(metrics.height()));
    // At least 1, so a legend narrower than its margins still gives each entry a positive width.
    const int room = std::max(1, width - 2 * Margin);
    std::vector<Placed> entries;
    int x = Margin;
    int y = Margin;
    for (const LegendEntry &legendEntry : entries_) {
        const QString &name = legendEntry.name;
        // A name wider than the pane keeps its own line and is cut there
        // only, with its beginning shown.
        const int wanted = square + 4 + static_cast<int>(std::ceil(metrics.horizontalAdvance(name)));
        const int entryWidth = std::min(wanted, room);
        // Wrapping happens only when the row already holds an entry, so an entry is never moved
        // onto an empty next line.
        if (x > Margin && x + entryWidth > width - Margin) {
            x = Margin;
            y += lineHeight + 2;
        }
        const QString shown =
            wanted <= room ? name : metrics.elidedText(name, Qt::ElideRight, entryWidth - square - 4);
        entries.push_back({QRect(x, y, entryWidth, lineHeight), shown});
        x += entryWidth + Spacing;
    }
    return entries;
}

int ChartLegend::heightForWidth(int width) const
{
    const std::vector<Placed> entries = Arrange(width);
    // QRect::bottom is top + height - 1, hence the +1 before the bottom margin. No entries means
    // no height.
    return entries.empty() ? 0 : entries.back().box.bottom() + 1 + Margin;
}

QSize ChartLegend::sizeHint() const
{
    // The width follows the parent, at least 200; without a parent, 400 is assumed.
    const int width = std::max(200, parentWidget() ? parentWidget()->width() : 400);
    return {width, heightForWidth(width)};
}

QSize ChartLegend::minimumSizeHint() const
{
    // Before the widget has a width, the hint's width is used, so the minimum height is not
    // computed for width 0.
    return {0, heightForWidth(width() > 0 ? width() : sizeHint().width())};
}

void ChartLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int square = static_cast<int>(QFontMetricsF(font()).ascent());
    const std::vector<Placed> entries = Arrange(width());
    painter.setPen(Qt::black);
    for (size_t i = 0; i < entries.size(); ++i) {
        const QRect &entry = entries[i].box;
        // Arrange keeps entry order, so entries[i] and entries_[i] describe the same entry. The
        // square is centred vertically in its line.
        painter.fillRect(QRect(entry.left(), entry.top() + (entry.height() - square) / 2, square, square),
                         entries_[i].colour);
        painter.drawText(entry.adjusted(square + 4, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, entries[i].shown);
    }
}
