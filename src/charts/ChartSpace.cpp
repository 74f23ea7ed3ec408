#include "charts/ChartSpace.h"

#include "charts/ChartRenderer.h"
#include "charts/GifWriter.h"

#include <QChartView>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>

ChartSpace::ChartSpace(QWidget *parent)
    : QWidget(parent)
    , grid_(new QGridLayout(this))
{
    setObjectName(QStringLiteral("ChartSpace"));
    setAccessibleName(QStringLiteral("ChartSpace"));
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(2);
    // The surface has no menu of its own, and none of its parent either.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

ChartSpace::~ChartSpace() = default;

void ChartSpace::Clear()
{
    charts_.clear();
    ScheduleRender();
}

Chart &ChartSpace::AddChart()
{
    charts_.push_back(std::make_unique<Chart>());
    ScheduleRender();
    return *charts_.back();
}

int ChartSpace::ChartCount() const
{
    return static_cast<int>(charts_.size());
}

Chart &ChartSpace::Charts(int index)
{
    return *charts_.at(static_cast<size_t>(index));
}

const Chart &ChartSpace::Charts(int index) const
{
    return *charts_.at(static_cast<size_t>(index));
}

void ChartSpace::ScheduleRender()
{
    if (renderPending_)
        return;
    renderPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (renderPending_)
            Render();
    });
}

namespace {

QChartView *MakeView(const Chart &chart, QWidget *parent)
{
    auto *view = new QChartView(BuildQChart(chart), parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setContextMenuPolicy(Qt::PreventContextMenu);
    view->setMinimumSize(40, 40);
    const QString caption = chart.HasTitle ? chart.Title.Caption : QString();
    view->setAccessibleName(caption.isEmpty() ? QStringLiteral("Chart") : caption);
    return view;
}

} // namespace

void ChartSpace::Render()
{
    renderPending_ = false;
    while (QLayoutItem *item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int columns = GridColumns(ChartCount());
    const int rows = (ChartCount() + columns - 1) / columns;
    // Every cell of the grid the same size, and no stretch left over from a
    // bigger grid drawn before.
    for (int c = 0; c < std::max(columns, grid_->columnCount()); ++c)
        grid_->setColumnStretch(c, c < columns ? 1 : 0);
    for (int r = 0; r < std::max(rows, grid_->rowCount()); ++r)
        grid_->setRowStretch(r, r < rows ? 1 : 0);
    for (int i = 0; i < ChartCount(); ++i)
        grid_->addWidget(MakeView(*charts_[static_cast<size_t>(i)], this), i / columns, i % columns);
}

bool ChartSpace::ExportPicture(const QString &file, const QString &filter, int width, int height,
                               QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (filter.compare(QStringLiteral("gif"), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("unknown picture filter: ") + filter);
    if (width <= 0 || height <= 0)
        return fail(QStringLiteral("picture size must be positive"));

    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const int count = ChartCount();
    if (count > 0) {
        const int columns = GridColumns(count);
        const int rows = (count + columns - 1) / columns;
        const int cellWidth = width / columns;
        const int cellHeight = height / rows;
        QPainter painter(&picture);
        for (int i = 0; i < count; ++i) {
            const QRect cell((i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth, cellHeight);
            PaintChart(*charts_[static_cast<size_t>(i)], painter, cell);
        }
    }
    return WriteGif(picture, file, error);
}
