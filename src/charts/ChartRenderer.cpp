#include "charts/ChartRenderer.h"

#include "charts/Chart.h"
#include "charts/ChartNumberFormat.h"
#include "charts/ChartPalette.h"
#include "charts/ChartTexts.h"
#include "charts/ValueLabelLayer.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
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

namespace {

// On screen a chart answers hovering; a picture is only drawn.
enum class Drawing { Screen, Picture };

QChart *BuildChart(const Chart &chart, NamesDrawn names, Drawing drawing);

// Where each value's label and hover belong: the drawn series and the x of
// the bar or point in that series' coordinates.
using Places = std::vector<std::pair<QAbstractSeries *, double>>;

// Gridlines in a grey that the 256 colours of a GIF keep exactly.
const QColor GridColour(0xcc, 0xcc, 0xcc);

// Qt Charts reads legend and axis texts as HTML; a book's names are text.
QString AsHtml(const QString &plain)
{
    return plain.toHtmlEscaped();
}

void SetUpValueAxis(QChart *qchart, const Chart &chart, const QList<QAbstractSeries *> &series,
                    ValueLabelLayer *layer)
{
    ValueAxisLook look = ValueAxisOf(chart);
    // The tick labels are our own texts, so the axis also sizes itself by
    // the texts it really shows.
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(look.ticks.minimum, look.ticks.maximum);
    for (const auto &[tick, text] : look.texts)
        axis->append(text, tick);
    axis->setLabelsFont(look.font);
    // In a picture only 150 pixels high Qt would cut every tick text to "..."
    // although each fits beside its gridline.
    axis->setTruncateLabels(false);
    axis->setGridLineVisible(look.gridlines);
    axis->setGridLineColor(GridColour);
    qchart->addAxis(axis, Qt::AlignLeft);
    for (QAbstractSeries *drawn : series)
        drawn->attachAxis(axis);
    layer->SetValueAxis(axis, std::move(look.texts));
}

// Value labels of a bar or line series, with the hover text that tells
// every amount whether its label fits or not.
void AddValueLabels(ValueLabelLayer *layer, const Chart &chart, const ChartSeries &series,
                    const Places &places,
                    ValueLabelLayer::Placement placement, bool namedByDay)
{
    const ChartDataLabels *labels = FirstLabels(series);
    const QFont font = labels ? MakeFont(labels->Font) : QFont();
    const QColor colour = labels ? LabelColor(labels->Font) : QColor(Qt::black);
    for (int i = 0; i < chart.Categories.size(); ++i) {
        const double value = series.NumberAt(i);
        const ValueTexts texts = ValueTextsAt(chart, series, i, namedByDay);
        const auto &[drawn, x] = places.at(static_cast<size_t>(i));
        layer->AddValue(drawn, i, QPointF(x, value), value, texts.label, texts.hover, font, colour, placement);
    }
}

// The bars of account i, in its colour.
QBarSet *AccountSet(const QVariantList &categories, int i)
{
    auto *set = new QBarSet(AsHtml(CategoryText(categories.at(i))));
    set->setColor(AccountColour(i));
    set->setBorderColor(AccountColour(i));
    return set;
}

// One set per category, holding only its own bar: every account gets its
// own colour, the same one in every chart of the space, and Qt tells which
// bar is hovered. Qt makes an item for every set in every slot, though.
Places AddBarPerSet(QChart *qchart, const ChartSeries &series, const QVariantList &categories)
{
    const int count = static_cast<int>(categories.size());
    auto *bars = new QStackedBarSeries;
    bars->setBarWidth(0.6);
    for (int i = 0; i < count; ++i) {
        QBarSet *set = AccountSet(categories, i);
        for (int j = 0; j < count; ++j)
            set->append(j == i ? series.NumberAt(i) : 0.0);
        bars->append(set);
    }
    qchart->addSeries(bars);
    Places places;
    for (int i = 0; i < count; ++i)
        places.emplace_back(bars, i);
    return places;
}

// A picture has no hover: one series per bar, side by side in a single
// slot, puts each bar where its own slot would have it (Qt splits a slot
// evenly among the bar series of a chart) with one item per bar.
Places AddBarPerSeries(QChart *qchart, const ChartSeries &series, const QVariantList &categories)
{
    const int count = static_cast<int>(categories.size());
    Places places;
    for (int i = 0; i < count; ++i) {
        auto *bars = new QStackedBarSeries;
        bars->setBarWidth(0.6);
        QBarSet *set = AccountSet(categories, i);
        set->append(series.NumberAt(i));
        bars->append(set);
        qchart->addSeries(bars);
        places.emplace_back(bars, (i + 0.5) / count - 0.5);
    }
    return places;
}

Places AddStackedSets(QChart *qchart, const Chart &chart)
{
    auto *bars = new QStackedBarSeries;
    bars->setBarWidth(0.6);
    for (size_t s = 0; s < chart.SeriesCollection.size(); ++s) {
        const ChartSeries &series = chart.SeriesCollection[s];
        auto *set = new QBarSet(AsHtml(series.Name));
        for (int i = 0; i < chart.Categories.size(); ++i)
            set->append(series.NumberAt(i));
        set->setColor(AccountColour(static_cast<int>(s)));
        bars->append(set);
    }
    qchart->addSeries(bars);
    return {{bars, 0}};
}

void AddBars(QChart *qchart, const Chart &chart, NamesDrawn names, Drawing drawing)
{
    const int count = static_cast<int>(chart.Categories.size());
    const bool oneSeries = chart.SeriesCollection.size() == 1;
    const bool perSeries = oneSeries && drawing == Drawing::Picture && count > 0;
    const Places places = !oneSeries ? AddStackedSets(qchart, chart)
                          : perSeries ? AddBarPerSeries(qchart, chart.SeriesCollection.front(), chart.Categories)
                                      : AddBarPerSet(qchart, chart.SeriesCollection.front(), chart.Categories);
    // The slots carry no text of Qt's; the layer writes the names.
    auto *slotAxis = new QBarCategoryAxis;
    QStringList slotKeys;
    for (int i = 0; i < count; ++i)
        slotKeys << QString::number(i);
    slotAxis->append(slotKeys);
    slotAxis->setLabelsVisible(false);
    // Qt lays hidden labels out all the same, and cutting each to its
    // slot is most of an axis's layout.
    slotAxis->setTruncateLabels(false);
    slotAxis->setGridLineVisible(false);
    qchart->addAxis(slotAxis, Qt::AlignBottom);
    // Bars side by side in one slot are placed by an unseen axis of that
    // slot; the axis of every slot still draws its line and ticks.
    QBarCategoryAxis *placing = slotAxis;
    if (perSeries) {
        placing = new QBarCategoryAxis;
        placing->append(QStringLiteral("0"));
        placing->setVisible(false);
        qchart->addAxis(placing, Qt::AlignBottom);
    }
    QList<QAbstractSeries *> drawn;
    for (const auto &place : places) {
        if (!drawn.contains(place.first)) {
            place.first->attachAxis(placing);
            drawn << place.first;
        }
    }
    auto *layer = new ValueLabelLayer(qchart);
    SetUpValueAxis(qchart, chart, drawn, layer);
    if (names == NamesDrawn::InChart) {
        QStringList texts;
        for (const QVariant &category : chart.Categories)
            texts << CategoryText(category);
        layer->SetCategories(texts, MakeFont(ChartFont{}));
        layer->ReserveBottomRoom();
    }
    // Labels of a stack of more than one series would sit on top of each
    // other; the charts here stack only one.
    if (oneSeries)
        AddValueLabels(layer, chart, chart.SeriesCollection.front(), places, ValueLabelLayer::Placement::BarEnd,
                       false);
}

void AddPie(QChart *qchart, const Chart &chart)
{
    if (chart.SeriesCollection.empty())
        return;
    const ChartSeries &series = chart.SeriesCollection.front();
    const ChartDataLabels *labels = FirstLabels(series);
    auto *pie = new QPieSeries;
    pie->setName(AsHtml(series.Name));
    double total = 0;
    const int count = static_cast<int>(chart.Categories.size());
    for (int i = 0; i < count; ++i)
        total += series.NumberAt(i);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << CategoryText(chart.Categories.at(i));
        auto *slice = pie->append(AsHtml(names.back()), series.NumberAt(i));
        slice->setBrush(AccountColour(i));
        slice->setBorderColor(Qt::white);
        slice->setLabelVisible(false);
    }
    qchart->addSeries(pie);
    // The legend names the accounts, whole. An empty marker label would
    // fall back to the slice's, hence the blank for a slice without a name.
    QLegend *legend = qchart->legend();
    const QFontMetricsF metrics(legend->font());
    double widest = 0;
    const QList<QLegendMarker *> markers = legend->markers(pie);
    for (int i = 0; i < markers.size() && i < names.size(); ++i) {
        markers.at(i)->setLabel(names.at(i).isEmpty() ? QStringLiteral(" ") : AsHtml(names.at(i)));
        widest = std::max(widest, metrics.horizontalAdvance(names.at(i)));
    }
    legend->setMinimumWidth(widest + metrics.height() + 24);

    // Percentages are placed by the layer once the pie has its size.
    auto *layer = new ValueLabelLayer(qchart);
    const auto placement = labels && labels->Position == chLabelPositionCenter
                               ? ValueLabelLayer::Placement::PieInside
                               : ValueLabelLayer::Placement::PieOutside;
    double angle = 0;
    for (int i = 0; i < count; ++i) {
        const double value = series.NumberAt(i);
        const double share = total > 0 ? value / total : 0;
        const double span = share * 360;
        const QString percent = QString::number(std::lround(share * 100)) + QLatin1Char('%');
        const QString text = labels ? LabelText(*labels, names.at(i), value, share) : QString();
        layer->AddValue(pie, i, QPointF(angle + span / 2, span), value, text,
                        HoverText(names.at(i), FormatChartNumber(value, QStringLiteral("#,##0")) + QStringLiteral(" (")
                                                   + percent + QLatin1Char(')')),
                        labels ? MakeFont(labels->Font) : QFont(), labels ? LabelColor(labels->Font) : QColor(Qt::black),
                        placement);
        angle += span;
    }
}

void AddLines(QChart *qchart, const Chart &chart)
{
    const int count = static_cast<int>(chart.Categories.size());
    auto *days = new QValueAxis;
    days->setRange(-0.5, std::max(count, 1) - 0.5);
    days->setLabelsVisible(false);
    days->setGridLineVisible(false);
    days->setTickCount(2);
    qchart->addAxis(days, Qt::AlignBottom);
    QList<QLineSeries *> lines;
    for (const ChartSeries &series : chart.SeriesCollection) {
        auto *line = new QLineSeries;
        line->setName(AsHtml(series.Name));
        line->setPointsVisible(true);
        // Markers of a long range shrink so the line stays visible between them.
        line->setMarkerSize(count > 60 ? 4 : 7);
        line->setColor(LineColour(series, static_cast<int>(lines.size())));
        for (int i = 0; i < count; ++i)
            line->append(i, series.NumberAt(i));
        qchart->addSeries(line);
        line->attachAxis(days);
        lines << line;
    }
    if (lines.isEmpty())
        return;
    // One layer for both lines, so their labels make room for each other too.
    auto *layer = new ValueLabelLayer(qchart);
    SetUpValueAxis(qchart, chart, QList<QAbstractSeries *>(lines.begin(), lines.end()), layer);
    QList<QDate> dates;
    for (const QVariant &category : chart.Categories)
        dates << CategoryDay(category);
    const ChartAxis *model = chart.FindAxis(chAxisPositionBottom);
    layer->SetDays(dates, MakeFont(model ? model->Font : ChartFont{}));
    layer->ReserveBottomRoom();
    for (size_t s = 0; s < chart.SeriesCollection.size(); ++s) {
        Places places;
        places.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            places.emplace_back(lines.at(static_cast<int>(s)), i);
        AddValueLabels(layer, chart, chart.SeriesCollection[s], places, ValueLabelLayer::Placement::Point, true);
    }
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

QChart *BuildQChart(const Chart &chart, NamesDrawn names)
{
    return BuildChart(chart, names, Drawing::Screen);
}

namespace {

QChart *BuildChart(const Chart &chart, NamesDrawn names, Drawing drawing)
{
    auto *qchart = new QChart;
    // Without a title the top tick text of the value axis needs half its
    // height above the plot, or Qt leaves it out.
    const int top = chart.HasTitle ? 4 : static_cast<int>(QFontMetricsF(MakeFont(ChartFont{})).height() / 2) + 2;
    qchart->setMargins(QMargins(4, top, 8, 4));
    qchart->setBackgroundRoundness(0);
    if (chart.HasTitle) {
        qchart->setTitle(AsHtml(chart.Title.Caption));
        qchart->setTitleFont(MakeFont(chart.Title.Font));
    }
    qchart->legend()->setVisible(chart.HasLegend && names == NamesDrawn::InChart);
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
        AddBars(qchart, chart, names, drawing);
        break;
    }
    return qchart;
}

} // namespace

std::vector<LegendEntry> LegendEntries(const Chart &chart)
{
    std::vector<LegendEntry> entries;
    if (chart.Type == chChartTypeLineMarkers) {
        for (size_t s = 0; s < chart.SeriesCollection.size(); ++s)
            entries.push_back({chart.SeriesCollection[s].Name, LineColour(chart.SeriesCollection[s], static_cast<int>(s))});
        return entries;
    }
    for (int i = 0; i < chart.Categories.size(); ++i)
        entries.push_back({CategoryText(chart.Categories.at(i)), AccountColour(i)});
    return entries;
}

void PaintChart(const Chart &chart, QPainter &painter, const QRect &target)
{
    QGraphicsScene scene;
    // A picture is drawn once: keeping an index of thousands of bar items
    // up to date through every layout pass costs more than it saves.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QChart *qchart = BuildChart(chart, NamesDrawn::InChart, Drawing::Picture);
    scene.addItem(qchart);
    qchart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    // The chart lays itself out on posted layout requests; run them now so
    // the picture shows the finished chart. A value axis thinned to the
    // plot's height and names that take one line less ask for more.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (qchart->layout())
            qchart->layout()->activate();
    }
    painter.save();
    // Whole pixels for bars and lines: a small picture of few colours stays
    // crisp and survives the reduction to a GIF palette.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    scene.render(&painter, QRectF(target), QRectF(QPointF(0, 0), target.size()));
    painter.restore();
}
