#pragma once
// Value labels drawn over a chart by the chart space itself. Qt's own bar
// and point labels cannot take a "#,##0" pattern and leave out labels of
// zero bars; these show exactly the text given, wherever the data point is,
// as long as they do not cover one another.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QString>
#include <vector>

class QAbstractSeries;
class QChart;
class QGraphicsSimpleTextItem;

class ValueLabelLayer : public QObject
{
    Q_OBJECT

public:
    // Above the end of a bar or a point (below it for a negative bar), or
    // centred on it.
    enum class Placement { OutsideEnd, Centre };

    // Lives and dies with the chart.
    explicit ValueLabelLayer(QChart *chart);

    // point is in data coordinates of the series: x the category index,
    // y the value.
    void Add(QAbstractSeries *series, QPointF point, const QString &text, const QFont &font,
             const QColor &color, Placement placement);

private:
    void Place();

    struct Label {
        QAbstractSeries *series;
        QPointF point;
        Placement placement;
        QGraphicsSimpleTextItem *item;
    };

    QChart *chart_;
    std::vector<Label> labels_;
};
