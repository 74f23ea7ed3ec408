#include "charts/ChartRenderer.h"

#include "charts/Chart.h"
#include "charts/ChartNumberFormat.h"
#include "charts/ChartScale.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDate>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QString CjkFamily = QStringLiteral("Noto Sans CJK TC");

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

// Labels show whole currency units, so the drawn values are whole too.
double DrawnValue(const ChartSeries &series, int index)
{
    const ChartDataLabels *labels = FirstLabels(series);
    const double value = series.NumberAt(index);
    if (labels && (labels->NumberFormat == QLatin1String("#,##0") || labels->NumberFormat == QLatin1String("0")))
        return std::round(value);
    return value;
}

void SetUpValueAxis(QChart *qchart, const Chart &chart, QAbstractSeries *series)
{
    auto *axis = new QValueAxis;
    double maximum = chart.ValueAxisMaximum();
    const double lowest = chart.DataMinimum();
    const double minimum = lowest < 0 ? -NiceMaximum(-lowest) : 0;
    if (maximum <= minimum)
        maximum = minimum + 1;
    axis->setRange(minimum, maximum);
    const double step = NiceStep(maximum - minimum);
    const int ticks = static_cast<int>(std::lround((maximum - minimum) / step)) + 1;
    axis->setTickCount(std::clamp(ticks, 2, 12));
    // With localised numbers on the chart, "%.0f" is the one axis format
    // that gains thousands separators; every amount axis uses it.
    axis->setLabelFormat(QStringLiteral("%.0f"));
    if (const ChartAxis *model = chart.FindAxis(chAxisPositionLeft)) {
        axis->setLabelsFont(MakeFont(model->Font));
        axis->setGridLineVisible(model->HasMajorGridlines);
    } else {
        axis->setLabelsFont(MakeFont(ChartFont{}));
    }
    qchart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
}

void AddBars(QChart *qchart, const Chart &chart)
{
    const int count = static_cast<int>(chart.Categories.size());
    // A stack of one series draws like plain columns, and plain columns can
    // put their labels above the bar.
    QAbstractBarSeries *bars = chart.SeriesCollection.size() == 1
                                   ? static_cast<QAbstractBarSeries *>(new QBarSeries)
                                   : new QStackedBarSeries;
    for (const ChartSeries &series : chart.SeriesCollection) {
        auto *set = new QBarSet(series.Name);
        for (int i = 0; i < count; ++i)
            set->append(DrawnValue(series, i));
        if (const ChartDataLabels *labels = FirstLabels(series)) {
            set->setLabelFont(MakeFont(labels->Font));
            set->setLabelColor(LabelColor(labels->Font));
            bars->setLabelsVisible(labels->HasValue);
            bars->setLabelsFormat(QStringLiteral("@value"));
            bars->setLabelsPrecision(15);
            bars->setLabelsPosition(labels->Position == chLabelPositionOutsideEnd
                                        ? QAbstractBarSeries::LabelsOutsideEnd
                                        : QAbstractBarSeries::LabelsCenter);
        }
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
    // The slices carry their label texts; the legend names the accounts.
    const QList<QLegendMarker *> markers = qchart->legend()->markers(pie);
    for (int i = 0; i < markers.size() && i < names.size(); ++i)
        markers.at(i)->setLabel(names.at(i));
}

void AddLines(QChart *qchart, const Chart &chart)
{
    const int count = static_cast<int>(chart.Categories.size());
    QList<QLineSeries *> lines;
    for (const ChartSeries &series : chart.SeriesCollection) {
        auto *line = new QLineSeries;
        line->setName(series.Name);
        line->setPointsVisible(true);
        for (int i = 0; i < count; ++i)
            line->append(i, DrawnValue(series, i));
        if (const ChartDataLabels *labels = FirstLabels(series)) {
            line->setPointLabelsVisible(labels->HasValue);
            line->setPointLabelsFormat(QStringLiteral("@yPoint"));
            line->setPointLabelsFont(MakeFont(labels->Font));
            line->setPointLabelsColor(LabelColor(labels->Font));
            line->setPointLabelsClipping(false);
        }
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
    // Numbers on axes and labels in the Taiwanese form, with group separators.
    qchart->setLocale(QLocale(QLocale::Chinese, QLocale::Taiwan));
    qchart->setLocalizeNumbers(true);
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
