#include "charts/ValueLabelLayer.h"

#include <QBrush>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <algorithm>

ValueLabelLayer::ValueLabelLayer(QChart *chart)
    : QObject(chart)
    , chart_(chart)
{
    connect(chart, &QChart::plotAreaChanged, this, &ValueLabelLayer::Place);
}

void ValueLabelLayer::Add(QAbstractSeries *series, QPointF point, const QString &text, const QFont &font,
                          const QColor &color, Placement placement)
{
    auto *item = new QGraphicsSimpleTextItem(text, chart_);
    item->setFont(font);
    item->setBrush(color);
    item->setZValue(10);
    item->setVisible(false);
    // Placed once the chart lays out its plot area.
    labels_.push_back({series, point, placement, item});
}

void ValueLabelLayer::Place()
{
    const QRectF plot = chart_->plotArea();
    // Before the first layout the plot area is empty; nothing to show yet.
    const bool laidOut = plot.isValid();
    // On a long range the labels would pile up into an unreadable band: a
    // label that would overlap one already shown is left out.
    std::vector<QRectF> shown;
    for (const Label &label : labels_) {
        const QPointF at = chart_->mapToPosition(label.point, label.series);
        const QRectF box = label.item->boundingRect();
        qreal y = at.y() - box.height() / 2;
        if (label.placement == Placement::OutsideEnd) {
            const qreal above = at.y() - box.height() - 2;
            const qreal below = at.y() + 2;
            // A bar reaching the edge of the plot keeps its label inside its
            // end rather than over the title or the category names.
            if (label.point.y() < 0)
                y = below + box.height() > plot.bottom() ? above : below;
            else
                y = above < plot.top() ? below : above;
        }
        label.item->setPos(at.x() - box.width() / 2, y);
        const QRectF place = box.translated(label.item->pos());
        const bool free = std::none_of(shown.begin(), shown.end(),
                                       [&](const QRectF &other) { return other.intersects(place); });
        label.item->setVisible(laidOut && free);
        if (laidOut && free)
            shown.push_back(place);
    }
}
