#pragma once
// The chart pane: an ordered list of charts (see Chart.h) drawn with
// Qt Charts, one chart filling the pane or several laid out as a grid, and
// written to a GIF picture on request. A grid of small bar charts over the
// same accounts (the twelve months) is painted by a light view of its own
// (MonthBarChart.h) instead, and so is a line chart over days whose
// series the pane's legend names (DayLineChart.h). The procedures change the charts
// through the model; the pane redraws itself once they return to the event
// loop, or when it is shown again if it was hidden (or at once on Render()).
//
// A chart never shrinks below a size at which it can be read: a smaller
// pane first takes fewer columns, then scrolls. Legends are drawn by the
// pane under the charts, where names have the pane's width: a grid of bar
// charts over the same accounts (the twelve months) names them once there,
// in the colours of the bars.

#include "charts/Chart.h"
#include "charts/ChartLegend.h"

#include <QWidget>
#include <memory>
#include <vector>

class QGridLayout;
class QScrollArea;

class ChartSpace : public QWidget
{
    Q_OBJECT

public:
    explicit ChartSpace(QWidget *parent = nullptr);
    ~ChartSpace() override;

    // Removes every chart; the pane is empty.
    void Clear();

    // Appends a chart and returns it; charts keep their order and stay
    // valid until the next Clear().
    Chart &AddChart();

    int ChartCount() const;
    // Zero-based; the index must be below ChartCount().
    Chart &Charts(int index);
    const Chart &Charts(int index) const;

    // Writes the charts as they would be drawn at width x height pixels.
    // Only the filter "gif" is known. An existing file is replaced as a
    // whole; on failure the old file is left alone, the result is false
    // and error (when given) says why. NOTE (if any) goes into the file as
    // its comment.
    bool ExportPicture(const QString &file, const QString &filter, int width, int height,
                       QString *error = nullptr, const QByteArray &note = {});

    // Redraws the pane from the charts now instead of on the next turn of
    // the event loop.
    void Render();

    // The smallest size one chart is drawn at, alone or in a grid.
    static QSize MinimumChartSize(int chartCount);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ScheduleRender();
    void RenderSoon();
    void DropViews();
    // Puts the views (and the legend) into the grid for the pane's width.
    void Arrange();
    // Several one-series bar charts over the same categories: the twelve
    // months of the account and summary charts.
    bool IsAccountGrid() const;
    // What the pane's legend names: the accounts a grid of bar charts
    // shares, or what a single chart with a legend names; none otherwise.
    std::vector<LegendEntry> PaneLegend() const;

    std::vector<std::unique_ptr<Chart>> charts_;
    QScrollArea *scroll_ = nullptr;
    QGridLayout *grid_ = nullptr;
    std::vector<QWidget *> views_;
    QWidget *legend_ = nullptr;
    int columns_ = 0;
    bool renderPending_ = false;
};
