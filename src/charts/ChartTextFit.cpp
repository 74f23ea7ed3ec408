#include "charts/ChartTextFit.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

const QString Ellipsis(QChar(0x2026));

// The end of the longest piece of name from start that fits width (never
// inside a surrogate pair), or start when not one character fits.
qsizetype FittingEnd(const QString &name, qsizetype start, double width, const QFontMetricsF &metrics,
                     const QString &suffix = {})
{
    qsizetype end = start;
    while (end < name.size()) {
        qsizetype next = end + (name.at(end).isHighSurrogate() && end + 1 < name.size() ? 2 : 1);
        if (metrics.horizontalAdvance(name.mid(start, next - start) + suffix) > width)
            break;
        end = next;
    }
    return end;
}

} // namespace

QStringList FitCategoryText(const QString &name, double width, const QFontMetricsF &metrics, int maxLines)
{
    if (name.isEmpty() || width <= 0 || maxLines < 1)
        return {};
    if (metrics.horizontalAdvance(name) <= width)
        return {name};
    QStringList lines;
    qsizetype at = 0;
    while (at < name.size() && lines.size() < maxLines) {
        const bool lastLine = lines.size() == maxLines - 1;
        qsizetype end = FittingEnd(name, at, width, metrics);
        if (lastLine && end < name.size()) {
            end = FittingEnd(name, at, width, metrics, Ellipsis);
            lines << name.mid(at, end - at) + Ellipsis;
            at = end;
            break;
        }
        if (end == at)
            return {};
        // Words of a Latin name break at a space where there is one.
        if (end < name.size() && !name.at(end).isSpace()) {
            const qsizetype space = name.lastIndexOf(QLatin1Char(' '), end - 1);
            if (space > at)
                end = space + 1;
        }
        lines << name.mid(at, end - at).trimmed();
        at = end;
    }
    const qsizetype shown = lines.join(QString()).size() - (lines.last().endsWith(Ellipsis) ? 1 : 0);
    if (shown < std::min<qsizetype>(2, name.size()))
        return {};
    return lines;
}

namespace {

enum class Unit { Day, Month, Year };

struct Step {
    Unit unit;
    int count;
};

const Step Steps[] = {
    {Unit::Day, 1},   {Unit::Day, 2},   {Unit::Day, 7},    {Unit::Day, 14},   {Unit::Month, 1},
    {Unit::Month, 2}, {Unit::Month, 3}, {Unit::Month, 6},  {Unit::Year, 1},   {Unit::Year, 2},
    {Unit::Year, 5},  {Unit::Year, 10}, {Unit::Year, 20},  {Unit::Year, 50},  {Unit::Year, 100},
};

bool IsTick(const Step &step, const QDate &day, int index)
{
    switch (step.unit) {
    case Unit::Day:
        return index % step.count == 0;
    case Unit::Month:
        return day.day() == 1 && (day.month() - 1) % step.count == 0;
    case Unit::Year:
        return day.dayOfYear() == 1 && day.year() % step.count == 0;
    }
    return false;
}

QString TickText(const Step &step, const QDate &day)
{
    switch (step.unit) {
    case Unit::Day:
        return day.toString(QStringLiteral("yyyy/MM/dd"));
    case Unit::Month:
        return day.toString(QStringLiteral("yyyy/MM"));
    case Unit::Year:
        return day.toString(QStringLiteral("yyyy"));
    }
    return {};
}

// Fewest days between two ticks of a step.
int ShortestGap(const Step &step)
{
    switch (step.unit) {
    case Unit::Day:
        return step.count;
    case Unit::Month:
        return 28 * step.count;
    case Unit::Year:
        return 365 * step.count;
    }
    return 1;
}

} // namespace

std::vector<DayTick> DayTicks(const QList<QDate> &days, double pixelsPerDay, const QFontMetricsF &metrics)
{
    std::vector<DayTick> ticks;
    if (days.isEmpty())
        return ticks;
    const double gap = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const Step &step : Steps) {
        // A step fits when each of its texts and a gap fit the fewest days
        // between two ticks. The first text that does not ends the step's
        // measuring (thirty years hold 10,957 day texts), except for the
        // coarsest step: it is the last resort and kept whole.
        const bool lastResort = &step == &Steps[std::size(Steps) - 1];
        const double room = ShortestGap(step) * pixelsPerDay;
        bool fits = true;
        ticks.clear();
        for (int i = 0; i < days.size() && (fits || lastResort); ++i) {
            if (!days.at(i).isValid() || !IsTick(step, days.at(i), i))
                continue;
            ticks.push_back({i, TickText(step, days.at(i))});
            fits = fits && room >= metrics.horizontalAdvance(ticks.back().text) + gap;
        }
        // A step with no tick in the range (a month step over ten days)
        // is passed over.
        if (!ticks.empty() && fits)
            return ticks;
    }
    if (ticks.empty())
        ticks.push_back({0, TickText(Steps[0], days.front())});
    return ticks;
}
