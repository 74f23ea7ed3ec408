/*
 * Turns the chart model's fonts, categories, values and axis into the texts, fonts and colours the
 * charts draw. A series' first data-label set (FirstLabels) decides its line colour, its label
 * text and its hover amount's format, falling back to the account palette and "#,##0". Categories
 * print and parse as "yyyy/MM/dd", so CategoryDay reads back what CategoryText writes for dates.
 * ValueAxisOf pairs each gridline from ValueAxisTicks with its formatted text, and TickTextEvery
 * thins those texts to fit.
 */
#include "charts/ChartTexts.h"

#include "charts/Chart.h"
#include "charts/ChartNumberFormat.h"
#include "charts/ChartPalette.h"

#include <QDate>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

const QString CjkFamily = QStringLiteral("Noto Sans CJK TC");

} // namespace

QFont MakeFont(const ChartFont &look)
{
    QFont font;
    // Every font lists the CJK family last, so glyphs missing from the named family can fall back
    // to it.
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

QDate CategoryDay(const QVariant &category)
{
    if (category.typeId() == QMetaType::QDate)
        return category.toDate();
    // Read by hand: a format parse per day is most of the cost of a
    // thirty-year range of days.
    const QString text = category.toString();
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('/'));
    // Only a four-digit year with a one- or two-digit month and day passes; anything else, or an
    // out-of-range month or day, gives an invalid QDate.
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].isEmpty() || parts[1].size() > 2 || parts[2].isEmpty()
        || parts[2].size() > 2)
        return {};
    bool yearOk = false, monthOk = false, dayOk = false;
    const int year = parts[0].toInt(&yearOk);
    const int month = parts[1].toInt(&monthOk);
    const int day = parts[2].toInt(&dayOk);
    return yearOk && monthOk && dayOk ? QDate(year, month, day) : QDate();
}

QColor LineColour(const ChartSeries &series, int index)
{
    const ChartDataLabels *labels = FirstLabels(series);
    // A valid font colour on the first label set wins; otherwise the series index picks the
    // palette colour.
    return labels && QColor(labels->Font.Color).isValid() ? QColor(labels->Font.Color) : AccountColour(index);
}

const ChartDataLabels *FirstLabels(const ChartSeries &series)
{
    return series.DataLabelsCollection.empty() ? nullptr : &series.DataLabelsCollection.front();
}

QString AmountFormat(const ChartDataLabels *labels)
{
    // A format of "0" counts as none, so hover amounts keep thousands separators.
    return labels && !labels->NumberFormat.isEmpty() && labels->NumberFormat != QLatin1String("0")
               ? labels->NumberFormat
               : QStringLiteral("#,##0");
}

QString LabelText(const ChartDataLabels &labels, const QString &category, double value, double share)
{
    QStringList parts;
    if (labels.HasCategoryName)
        parts << category;
    if (labels.HasValue)
        parts << FormatChartNumber(value, labels.NumberFormat);
    // share is a fraction: 0.256 gives "26%".
    if (labels.HasPercentage)
        parts << QString::number(std::lround(share * 100)) + QLatin1Char('%');
    return parts.join(labels.Separator);
}

QString HoverText(const QString &name, const QString &amount)
{
    return name.isEmpty() ? amount : name + QStringLiteral("：") + amount;
}

QString ToolTipText(const QString &plain)
{
    // Escaped as rich text and kept on one line; an empty text gives no tooltip.
    return plain.isEmpty() ? QString() : Qt::convertFromPlainText(plain, Qt::WhiteSpaceNoWrap);
}

ValueTexts ValueTextsAt(const Chart &chart, const ChartSeries &series, int index, bool namedByDay)
{
    const ChartDataLabels *labels = FirstLabels(series);
    const double value = series.NumberAt(index);
    // index must be below the category count; the values may be shorter and then read 0.
    const QString category = CategoryText(chart.Categories.at(index));
    const QString name = namedByDay ? series.Name + QLatin1Char(' ') + category : category;
    return {labels ? LabelText(*labels, category, value, 0) : QString(),
            HoverText(name, FormatChartNumber(value, AmountFormat(labels)))};
}

ValueAxisLook ValueAxisOf(const Chart &chart)
{
    ValueAxisLook look;
    look.ticks = ValueAxisTicks(chart.DataMinimum(), chart.ValueAxisMaximum());
    const ChartAxis *model = chart.FindAxis(chAxisPositionLeft);
    // Written here rather than by Qt, whose formats know no thousands
    // separators.
    const QString format = model && !model->NumberFormat.isEmpty() ? model->NumberFormat
                                                                    : QStringLiteral("#,##0");
    // steps + 1 texts: minimum -100, step 50 and 4 steps give texts at -100, -50, 0, 50 and 100.
    for (int i = 0; i <= look.ticks.steps; ++i) {
        const double tick = look.ticks.minimum + i * look.ticks.step;
        look.texts.emplace_back(tick, FormatChartNumber(tick, format));
    }
    look.font = MakeFont(model ? model->Font : ChartFont{});
    // Gridlines show unless a left axis exists and turns them off.
    look.gridlines = !model || model->HasMajorGridlines;
    return look;
}

int TickTextEvery(double spacing, double fontHeight)
{
    // A tick text's box carries a margin of four pixels on each side, and
    // one that would touch the text below it is left out.
    const double needed = fontHeight + 9;
    // A 12-pixel font needs 21 pixels; at 8 pixels spacing ceil(2.625) keeps every third text, and
    // spacing of 0 or below keeps every text.
    return spacing > 0 ? std::max(1, static_cast<int>(std::ceil(needed / spacing))) : 1;
}
