#pragma once
// The texts a chart draws over and under its plot by itself: value labels
// of bars, points and slices, category names under bars and dates under a
// day axis. Qt's own labels cannot take a "#,##0" pattern, read book texts
// as markup and are cut or hidden without a word; these are plain text,
// placed once per layout where they fit, and every value that finds no
// room is still told on hover.
//
// Layout decides first and creates text items only for what is shown, so a
// range of ten thousand days costs only the labels that fit.

#include "charts/ChartLabelPlacement.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;

class ValueLabelLayer : public QObject
{
    Q_OBJECT

public:
    using Placement = LabelPlacement;
    using Text = ChartText;

    // Lives and dies with the chart.
    explicit ValueLabelLayer(QChart *chart);

    // The layer of a chart built by the chart space, or none.
    static ValueLabelLayer *Of(const QChart *chart);

    // A value label. For bars and points, point is in data coordinates of
    // the series (x the category index, y the value); for slices x is the
    // slice's middle angle in degrees clockwise from twelve o'clock. index
    // is the bar, point or slice the hover text belongs to.
    void AddValue(QAbstractSeries *series, int index, QPointF point, double value, const QString &text,
                  const QString &hover, const QFont &font, const QColor &color, Placement placement);

    // Names under the plot, one per category slot (a text of several lines
    // holds them joined by '\n'); cut names show whole on hover.
    void SetCategories(const QStringList &names, const QFont &font);
    // Dates under the plot, one slot per day; ticks fall at whole years,
    // months or days as the width allows.
    void SetDays(const QList<QDate> &days, const QFont &font);

    // The value axis and its gridlines (value, tick text) from the bottom.
    // Where the plot is too low for every tick text, only every n-th
    // gridline is kept, counted from 0, so each one left has its text.
    void SetValueAxis(QCategoryAxis *axis, std::vector<std::pair<double, QString>> ticks);

    // Makes room under the plot for the names or dates: as much as the
    // longest name can take at first, then what the layout uses.
    void ReserveBottomRoom();

    // The last layout (empty before the chart has a plot area).
    QRectF PlotArea() const { return plot_; }
    const std::vector<Text> &Values() const { return values_; }
    const std::vector<Text> &AxisTexts() const { return axisTexts_; }
    // The hover text of bar, point or slice index of series.
    QString HoverText(const QAbstractSeries *series, int index) const;

private:
    void Place();
    void ThinValueAxis();
    void MeasureValues();
    void PlaceValues();
    void PlaceCategories();
    void PlaceDays();
    void SetBottomRoom(int lines);
    void ShowItems();
    void ConnectHover(QAbstractSeries *series);
    void Hover(const QAbstractSeries *series, int index, bool entered);

    struct Value {
        QAbstractSeries *series;
        QPointF point;
        double value;
        QFont font;
        QColor color;
        Placement placement;
        QSizeF size;   // of its text, set by MeasureValues()
    };

    QChart *chart_;
    std::vector<Value> wanted_;
    bool measured_ = false;
    std::vector<Text> values_;
    QStringList categories_;
    QList<QDate> days_;
    QFont axisFont_;
    std::vector<Text> axisTexts_;
    std::vector<QLineF> ticks_;
    std::map<const QAbstractSeries *, std::map<int, QString>> hovers_;
    QRectF plot_;
    int baseBottom_ = 0;
    QCategoryAxis *valueAxis_ = nullptr;
    std::vector<std::pair<double, QString>> valueTicks_;
    int valueTickEvery_ = 1;
    std::vector<QGraphicsSimpleTextItem *> items_;
    std::vector<QGraphicsLineItem *> tickItems_;
};
