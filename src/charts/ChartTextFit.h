#pragma once
// How names and dates are fitted under a plot: pure functions of the text,
// the room and the font, so every chart size gives the same answer.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QFontMetricsF;

// The lines that show name within width: the whole name on one line, else
// wrapped over up to maxLines lines, else the lines with the last one cut
// and ended by "…". A cut text keeps at least two characters of the name;
// when not even that fits, the answer is empty (the name is then shown
// only on hover).
QStringList FitCategoryText(const QString &name, double width, const QFontMetricsF &metrics, int maxLines);

// A tick under a day axis: the day's index and its whole date text.
struct DayTick {
    int index;
    QString text;
};

// Ticks for consecutive days drawn pixelsPerDay apart: every day, every n
// days, the first of every n months ("yyyy/MM") or of every n years
// ("yyyy"), the finest step whose texts stay apart. Day texts read
// "yyyy/MM/dd".
std::vector<DayTick> DayTicks(const QList<QDate> &days, double pixelsPerDay, const QFontMetricsF &metrics);
