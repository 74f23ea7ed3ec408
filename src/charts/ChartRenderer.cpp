#include "charts/ChartRenderer.h"

#include "charts/Chart.h"
#include "charts/ChartNumberFormat.h"
#include "charts/ChartScale.h"
#include "charts/ValueLabelLayer.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDate>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QString CjkFamily = QStringLiteral("Noto Sans CJK TC");

const QColor SliceColours[] = {QColor(0x8e, 0xca, 0xe6), QColor(0xff, 0xc8, 0x57), QColor(0xa7, 0xd6, 0x8a),
                               QColor(0xf4, 0xa2, 0x61), QColor(0xcd, 0xb4, 0xdb), QColor(0xa8, 0xda, 0xdc),
                               QColor(0xff, 0xad, 0xad), QColor(0xbd, 0xe0, 0xfe)};

// A named Latin font comes first; the CJK face takes every character it
// lacks, so Chinese never turns into boxes.
QFont MakeFont(const ChartFont &look)
{
    QFont font;
    if (look.Name.isEmpty())
        font.setFamilies({CjkFamily});
    else
        font.setFamilies({look.Name, CjkFamily});
    if (look.Size > 0)
        font.setPointSizeF(look.Size);
    font.setBold(look.Bold);
    return font;
}

QColor LabelColor(const ChartFont &look)
{
    const QColor color(look.Color);
    return color.isValid() ? color : QColor(Qt::black);
}

QString CategoryText(const QVariant &category)
{
    if (category.typeId() == QMetaType::QDate)
        return category.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    return category.isNull() ? QString() : category.toString();
}

const ChartDataLabels *FirstLabels(const ChartSeries &series)
{
    return series.DataLabelsCollection.empty() ? nullptr : &series.DataLabelsCollection.front();
}

void SetUpValueAxis(QChart *qchart, const Chart &chart, QAbstractSeries *series)
{
    const double maximum = chart.ValueAxisMaximum();
    const double lowest = chart.DataMinimum();
    // Gridlines fall on whole steps counted from 0, whatever the ends are.
    const double step = GridStep(std::max(maximum, 0.0) - std::min(lowest, 0.0));
    const double minimum = lowest < 0 ? -std::ceil(-lowest / step - 1e-9) * step : 0;
    const double top = maximum > minimum ? maximum : minimum + step;
    const ChartAxis *model = chart.FindAxis(chAxisPositionLeft);
    // The tick labels are written here rather than by Qt, whose formats know
    // no thousands separators; the axis then also sizes itself by the texts
    // it really shows.
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(minimum, top);
    const QString format = model && !model->NumberFormat.isEmpty() ? model->NumberFormat
                                                                    : QStringLiteral("#,##0");
    for (double tick = minimum; tick <= top + step * 1e-9; tick += step)
        axis->append(FormatChartNumber(tick, format), tick);
    axis->setLabelsFont(MakeFont(model ? model->Font : ChartFont{}));
    // In a picture only 150 pixels high Qt would cut every tick text to "..."
    // although each fits beside its gridline.
    axis->setTruncateLabels(false);
    axis->setGridLineVisible(!model || model->HasMajorGridlines);
    qchart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
}

// The text of one label from the parts its set switches on.
QString LabelText(const ChartDataLabels &labels, const QString &category, double value, double share)
{
    QStringList parts;
    if (labels.HasCategoryName)
        parts << category;
    if (labels.HasValue)
        parts << FormatChartNumber(value, labels.NumberFormat);
    if (labels.HasPercentage)
        parts << QString::number(std::lround(share * 100)) + QLatin1Char('%');
    return parts.join(labels.Separator);
}

void AddValueLabels(ValueLabelLayer *layer, const Chart &chart, const ChartSeries &series, QAbstractSeries *drawn)
{
    const ChartDataLabels *labels = FirstLabels(series);
    if (!labels)
        return;
    const QFont font = MakeFont(labels->Font);
    const auto placement = labels->Position == chLabelPositionCenter ? ValueLabelLayer::Placement::Centre
                                                                     : ValueLabelLayer::Placement::OutsideEnd;
    for (int i = 0; i < chart.Categories.size(); ++i) {
        const QString text = LabelText(*labels, CategoryText(chart.Categories.at(i)), series.NumberAt(i), 0);
        if (!text.isEmpty())
            layer->Add(drawn, QPointF(i, series.NumberAt(i)), text, font, LabelColor(labels->Font), placement);
    }
}

void AddBars(QChart *qchart, const Chart &chart)
{
    const int count = static_cast<int>(chart.Categories.size());
    // A stack of one series is drawn as plain columns, which look the same.
    QAbstractBarSeries *bars = chart.SeriesCollection.size() == 1
                                   ? static_cast<QAbstractBarSeries *>(new QBarSeries)
                                   : new QStackedBarSeries;
    for (const ChartSeries &series : chart.SeriesCollection) {
        auto *set = new QBarSet(series.Name);
        for (int i = 0; i < count; ++i)
            set->append(series.NumberAt(i));
        bars->append(set);
    }
    qchart->addSeries(bars);
    auto *categories = new QBarCategoryAxis;
    for (const QVariant &category : chart.Categories)
        categories->append(CategoryText(category));
    categories->setLabelsFont(MakeFont(ChartFont{}));
    qchart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    SetUpValueAxis(qchart, chart, bars);
    // Labels of a stack of more than one series would sit on top of each
    // other; the charts here stack only one.
    if (chart.SeriesCollection.size() == 1)
        AddValueLabels(new ValueLabelLayer(qchart), chart, chart.SeriesCollection.front(), bars);
}

void AddPie(QChart *qchart, const Chart &chart)
{
    if (chart.SeriesCollection.empty())
        return;
    const ChartSeries &series = chart.SeriesCollection.front();
    const ChartDataLabels *labels = FirstLabels(series);
    auto *pie = new QPieSeries;
    pie->setName(series.Name);
    double total = 0;
    const int count = static_cast<int>(chart.Categories.size());
    for (int i = 0; i < count; ++i)
        total += series.NumberAt(i);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const double value = series.NumberAt(i);
        names << CategoryText(chart.Categories.at(i));
        auto *slice = pie->append(names.back(), value);
        // Light colours, so the dark label text stays readable on every slice.
        slice->setBrush(SliceColours[static_cast<size_t>(i) % std::size(SliceColours)]);
        if (labels) {
            slice->setLabel(LabelText(*labels, names.back(), value, total > 0 ? value / total : 0));
            slice->setLabelVisible(true);
            slice->setLabelFont(MakeFont(labels->Font));
            slice->setLabelColor(LabelColor(labels->Font));
            slice->setLabelPosition(labels->Position == chLabelPositionCenter
                                        ? QPieSlice::LabelInsideHorizontal
                                        : QPieSlice::LabelOutside);
        }
    }
    qchart->addSeries(pie);
    // The slices carry their label texts; the legend names the accounts. An
    // empty marker label would fall back to the slice's, hence the blank
    // for a slice without a name.
    const QList<QLegendMarker *> markers = qchart->legend()->markers(pie);
    for (int i = 0; i < markers.size() && i < names.size(); ++i)
        markers.at(i)->setLabel(names.at(i).isEmpty() ? QStringLiteral(" ") : names.at(i));
}

void AddLines(QChart *qchart, const Chart &chart)
{
    const int count = static_cast<int>(chart.Categories.size());
    QList<QLineSeries *> lines;
    for (const ChartSeries &series : chart.SeriesCollection) {
        auto *line = new QLineSeries;
        line->setName(series.Name);
        line->setPointsVisible(true);
        // Markers of a long range shrink so the line stays visible between them.
        line->setMarkerSize(count > 60 ? 4 : 7);
        for (int i = 0; i < count; ++i)
            line->append(i, series.NumberAt(i));
        qchart->addSeries(line);
        lines << line;
    }
    const ChartAxis *model = chart.FindAxis(chAxisPositionBottom);
    auto *days = new QCategoryAxis;
    days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    days->setRange(-0.5, std::max(count, 1) - 0.5);
    // About a dozen dates fit under any range; the rest are left out.
    const int spacing = model && model->TickLabelSpacing > 0 ? model->TickLabelSpacing
                                                             : std::max(1, (count + 11) / 12);
    for (int i = 0; i < count; i += spacing)
        days->append(CategoryText(chart.Categories.at(i)), i);
    days->setLabelsFont(MakeFont(model ? model->Font : ChartFont{}));
    days->setLabelsAngle(count > 1 ? -45 : 0);
    qchart->addAxis(days, Qt::AlignBottom);
    for (QLineSeries *line : lines)
        line->attachAxis(days);
    if (!lines.isEmpty()) {
        SetUpValueAxis(qchart, chart, lines.front());
        for (QLineSeries *line : lines.mid(1))
            line->attachAxis(qchart->axes(Qt::Vertical).front());
    }
    // One layer for both lines, so their labels make room for each other too.
    auto *layer = new ValueLabelLayer(qchart);
    for (size_t s = 0; s < chart.SeriesCollection.size(); ++s)
        AddValueLabels(layer, chart, chart.SeriesCollection[s], lines.at(static_cast<int>(s)));
}

} // namespace

int GridColumns(int count)
{
    if (count <= 1)
        return 1;
    if (count <= 4)
        return 2;
    if (count <= 9)
        return 3;
    return 4;
}

QChart *BuildQChart(const Chart &chart)
{
    auto *qchart = new QChart;
    qchart->setMargins(QMargins(4, 4, 4, 4));
    qchart->setBackgroundRoundness(0);
    if (chart.HasTitle) {
        qchart->setTitle(chart.Title.Caption);
        qchart->setTitleFont(MakeFont(chart.Title.Font));
    }
    qchart->legend()->setVisible(chart.HasLegend);
    qchart->legend()->setFont(MakeFont(ChartFont{}));
    qchart->legend()->setAlignment(Qt::AlignRight);
    switch (chart.Type) {
    case chChartTypePie:
        AddPie(qchart, chart);
        break;
    case chChartTypeLineMarkers:
        AddLines(qchart, chart);
        break;
    default:
        AddBars(qchart, chart);
        break;
    }
    return qchart;
}

void PaintChart(const Chart &chart, QPainter &painter, const QRect &target)
{
    QGraphicsScene scene;
    QChart *qchart = BuildQChart(chart);
    scene.addItem(qchart);
    qchart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    // The chart lays itself out on posted layout requests; run them now so
    // the picture shows the finished chart.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (qchart->layout())
        qchart->layout()->activate();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(target), QRectF(QPointF(0, 0), target.size()));
    painter.restore();
}
