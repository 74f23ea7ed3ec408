#pragma once
// The legend of the chart pane, drawn under the charts: a colour square and
// the whole name of every entry, wrapped over as many lines as the pane's
// width needs. One legend serves a single pie or line chart as well as a
// grid of twelve month charts, whose bars share its colours.

#include <QColor>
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

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The place of each entry when laid out at width.
    QList<QRect> Arrange(int width) const;

    std::vector<LegendEntry> entries_;
};
