#pragma once
// The texts and fonts of a drawn chart, the same whoever draws it: the
// Qt Charts views, the pictures and the painter of the small month charts.

#include "charts/ChartScale.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class Chart;
class ChartSeries;
struct ChartDataLabels;
struct ChartFont;

// A named Latin font comes first; the CJK face takes every character it
// lacks, so Chinese never turns into boxes.
QFont MakeFont(const ChartFont &look);

// The colour a label's font asks for; black when it asks for none.
QColor LabelColor(const ChartFont &look);

// A category as a name: dates as "yyyy/MM/dd", a null entry as nothing.
QString CategoryText(const QVariant &category);

// The day a category names: a date, or a text "yyyy/MM/dd"; invalid
// otherwise.
QDate CategoryDay(const QVariant &category);

// A line takes the colour of its labels, so label and line are read
// together; without one it takes the account colour of its place.
QColor LineColour(const ChartSeries &series, int index);

// The first label set of a series, or none.
const ChartDataLabels *FirstLabels(const ChartSeries &series);

// The pattern amounts are told in on hover: the labels' own, or "#,##0"
// where they ask for none or for bare units.
QString AmountFormat(const ChartDataLabels *labels);

// The text of one label from the parts its set switches on.
QString LabelText(const ChartDataLabels &labels, const QString &category, double value, double share);

// "name：amount", or the amount alone for a nameless category.
QString HoverText(const QString &name, const QString &amount);

// A plain text as a tool tip that shows it as written, on one line.
QString ToolTipText(const QString &plain);

// Value i of a bar or line series: the label it shows (empty without a
// label set) and the text hovering it tells. A day's point is named by
// its series and date, a bar by its category.
struct ValueTexts {
    QString label;
    QString hover;
};
ValueTexts ValueTextsAt(const Chart &chart, const ChartSeries &series, int index, bool namedByDay);

// The value axis of a bar or line chart: its range and gridlines, the
// text of every gridline and the font they are written in.
struct ValueAxisLook {
    AxisTicks ticks;
    std::vector<std::pair<double, QString>> texts;
    QFont font;
    bool gridlines = true;
};
ValueAxisLook ValueAxisOf(const Chart &chart);

// Where the plot is spacing pixels apart per gridline, only every n-th
// gridline keeps its text, so no two texts of fontHeight touch.
int TickTextEvery(double spacing, double fontHeight);
