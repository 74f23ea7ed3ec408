#pragma once
// The legend of the chart pane, drawn under the charts: a colour square and
// the whole name of every entry, wrapped over as many lines as the pane's
// width needs. One legend serves a single pie or line chart as well as a
// grid of twelve month charts, whose bars share its colours.

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

struct LegendEntry {
    QString name;   // plain text, never markup
    QColor colour;
};

class ChartLegend : public QWidget
{
    Q_OBJECT

public:
    explicit ChartLegend(std::vector<LegendEntry> entries, QWidget *parent = nullptr);

    const std::vector<LegendEntry> &Entries() const { return entries_; }

    // Where each entry goes when laid out at width, and the name it shows
    // there: whole, but for a name wider than the legend itself.
    struct Placed {
        QRect box;
        QString shown;
    };
    std::vector<Placed> Arrange(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<LegendEntry> entries_;
};
