#include "charts/ChartSpace.h"

#include "charts/ChartRenderer.h"
#include "charts/DayLineChart.h"
#include "charts/GifWriter.h"
#include "charts/MonthBarChart.h"

#include <QChartView>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

ChartSpace::ChartSpace(QWidget *parent)
    : QWidget(parent)
    , scroll_(new QScrollArea(this))
{
    setObjectName(QStringLiteral("ChartSpace"));
    setAccessibleName(QStringLiteral("ChartSpace"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    auto *content = new QWidget;
    grid_ = new QGridLayout(content);
    scroll_->setWidget(content);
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
    // A pane hidden meanwhile (behind the waiting page, or while the
    // dashboard draws its pictures through it) would otherwise lay its old
    // charts out once more when shown, only to replace them.
    if (isHidden())
        DropViews();
    ScheduleRender();
}

void ChartSpace::DropViews()
{
    for (QWidget *view : views_)
        delete view;
    views_.clear();
    delete legend_;
    legend_ = nullptr;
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
    RenderSoon();
}

void ChartSpace::RenderSoon()
{
    // A hidden pane is drawn once it is shown, and only then: the charts
    // may well change again before anyone sees them. Either way the pane
    // first takes its size, so the charts are laid out once.
    QTimer::singleShot(0, this, [this] {
        if (renderPending_ && !isHidden())
            Render();
    });
}

void ChartSpace::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (renderPending_)
        RenderSoon();
}

namespace {

// What every view of the pane has, however it draws its chart.
QWidget *Prepared(QWidget *view, const Chart &chart, QSize minimum)
{
    view->setContextMenuPolicy(Qt::PreventContextMenu);
    view->setMinimumSize(minimum);
    const QString caption = chart.HasTitle ? chart.Title.Caption : QString();
    view->setAccessibleName(caption.isEmpty() ? QStringLiteral("Chart") : caption);
    return view;
}

QWidget *MakeView(const Chart &chart, NamesDrawn names, QSize minimum, QWidget *parent)
{
    auto *view = new QChartView(BuildQChart(chart, names), parent);
    view->setRenderHint(QPainter::Antialiasing);
    return Prepared(view, chart, minimum);
}

} // namespace

QSize ChartSpace::MinimumChartSize(int chartCount)
{
    return chartCount > 1 ? QSize(180, 140) : QSize(240, 200);
}

bool ChartSpace::IsAccountGrid() const
{
    if (ChartCount() < 2)
        return false;
    const Chart &first = *charts_.front();
    return std::all_of(charts_.begin(), charts_.end(), [&first](const auto &chart) {
        return chart->Type == chChartTypeColumnStacked && chart->SeriesCollection.size() == 1
               && chart->Categories == first.Categories;
    });
}

std::vector<LegendEntry> ChartSpace::PaneLegend() const
{
    if (ChartCount() == 1)
        return charts_.front()->HasLegend ? LegendEntries(*charts_.front()) : std::vector<LegendEntry>{};
    return IsAccountGrid() ? LegendEntries(*charts_.front()) : std::vector<LegendEntry>{};
}

void ChartSpace::Render()
{
    renderPending_ = false;
    DropViews();
    std::vector<LegendEntry> legend = PaneLegend();
    const NamesDrawn names = legend.empty() ? NamesDrawn::InChart : NamesDrawn::InPaneLegend;
    QWidget *content = scroll_->widget();
    const QSize minimum = MinimumChartSize(ChartCount());
    const bool monthGrid = IsAccountGrid();
    for (const auto &chart : charts_) {
        QWidget *view = monthGrid ? new MonthBarChart(*chart, content)
                        : chart->Type == chChartTypeLineMarkers && names == NamesDrawn::InPaneLegend
                            ? static_cast<QWidget *>(new DayLineChart(*chart, content))
                            : nullptr;
        views_.push_back(view ? Prepared(view, *chart, minimum) : MakeView(*chart, names, minimum, content));
    }
    if (!legend.empty())
        legend_ = new ChartLegend(std::move(legend), content);
    columns_ = 0;
    Arrange();
}

void ChartSpace::Arrange()
{
    // The views drawn last, which a resize between Clear() and the next
    // Render() still shows.
    const int count = static_cast<int>(views_.size());
    const int room = std::max(1, width() / MinimumChartSize(count).width());
    const int columns = std::max(1, std::min(GridColumns(count), room));
    if (columns == columns_ && grid_->count() > 0)
        return;
    columns_ = columns;
    while (QLayoutItem *item = grid_->takeAt(0))
        delete item;   // the widget stays; only its place goes
    const int rows = (count + columns - 1) / columns;
    // Every cell of the grid the same size, and no stretch left over from a
    // bigger grid drawn before.
    for (int c = 0; c < std::max(columns, grid_->columnCount()); ++c)
        grid_->setColumnStretch(c, c < columns ? 1 : 0);
    for (int r = 0; r < std::max(rows + 1, grid_->rowCount()); ++r)
        grid_->setRowStretch(r, r < rows ? 1 : 0);
    for (int i = 0; i < count; ++i)
        grid_->addWidget(views_[static_cast<size_t>(i)], i / columns, i % columns);
    if (legend_)
        grid_->addWidget(legend_, rows, 0, 1, columns);
}

void ChartSpace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!views_.empty())
        Arrange();
}

bool ChartSpace::ExportPicture(const QString &file, const QString &filter, int width, int height,
                               QString *error, const QByteArray &note)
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
    return WriteGif(picture, file, error, note);
}
