#include "charts/ValueLabelLayer.h"

#include <QBrush>
#include <QChart>
#include <QGraphicsSimpleTextItem>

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
    labels_.push_back({series, point, placement, item});
    Place();
}

void ValueLabelLayer::Place()
{
    const QRectF plot = chart_->plotArea();
    for (const Label &label : labels_) {
        const QPointF at = chart_->mapToPosition(label.point, label.series);
        const QRectF box = label.item->boundingRect();
        qreal y = at.y() - box.height() / 2;
        if (label.placement == Placement::OutsideEnd)
            y = label.point.y() < 0 ? at.y() + 2 : at.y() - box.height() - 2;
        label.item->setPos(at.x() - box.width() / 2, y);
        // Before the first layout the plot area is empty; nothing to show yet.
        label.item->setVisible(plot.isValid());
    }
}
