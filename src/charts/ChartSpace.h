#pragma once
// The chart pane: an ordered list of charts (see Chart.h) drawn with
// Qt Charts, one chart filling the pane or several laid out as a grid, and
// written to a GIF picture on request. The procedures change the charts
// through the model; the pane redraws itself once they return to the event
// loop (or at once on Render()).

#include "charts/Chart.h"

#include <QWidget>
#include <memory>
#include <vector>

class QGridLayout;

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
    // and error (when given) says why.
    bool ExportPicture(const QString &file, const QString &filter, int width, int height,
                       QString *error = nullptr);

    // Redraws the pane from the charts now instead of on the next turn of
    // the event loop.
    void Render();

private:
    void ScheduleRender();

    std::vector<std::unique_ptr<Chart>> charts_;
    QGridLayout *grid_ = nullptr;
    bool renderPending_ = false;
};
