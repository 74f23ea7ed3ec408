#include "charts/ChartLegend.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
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
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<QRect> ChartLegend::Arrange(int width) const
{
    const QFontMetrics metrics(font());
    const int square = metrics.ascent();
    const int lineHeight = metrics.height();
    QList<QRect> entries;
    int x = Margin;
    int y = Margin;
    for (const LegendEntry &legendEntry : entries_) {
        const QString &name = legendEntry.name;
        // A name wider than the pane keeps its own line and is cut there
        // only, with its beginning shown.
        const int entryWidth = std::min(square + 4 + metrics.horizontalAdvance(name), std::max(1, width - 2 * Margin));
        if (x > Margin && x + entryWidth > width - Margin) {
            x = Margin;
            y += lineHeight + 2;
        }
        entries << QRect(x, y, entryWidth, lineHeight);
        x += entryWidth + Spacing;
    }
    return entries;
}

int ChartLegend::heightForWidth(int width) const
{
    const QList<QRect> entries = Arrange(width);
    return entries.isEmpty() ? 0 : entries.last().bottom() + 1 + Margin;
}

QSize ChartLegend::sizeHint() const
{
    const int width = std::max(200, parentWidget() ? parentWidget()->width() : 400);
    return {width, heightForWidth(width)};
}

QSize ChartLegend::minimumSizeHint() const
{
    return {0, heightForWidth(width() > 0 ? width() : sizeHint().width())};
}

void ChartLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int square = metrics.ascent();
    const QList<QRect> entries = Arrange(width());
    for (int i = 0; i < entries.size(); ++i) {
        const QRect &entry = entries.at(i);
        painter.fillRect(QRect(entry.left(), entry.top() + (entry.height() - square) / 2, square, square),
                         entries_[static_cast<size_t>(i)].colour);
        const QRect text = entry.adjusted(square + 4, 0, 0, 0);
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(entries_[static_cast<size_t>(i)].name, Qt::ElideRight, text.width()));
    }
}
