/*
 * Owns the model and shows it as a flat list with single-row selection. Row height is fixed by
 * measuring a sample text, normal and bold, through the style and handing it to the delegate.
 * Column widths are reapplied when columns arrive, when the model resets and when the font or
 * style changes; widths the user drags are kept by list kind.
 */
#include "ui/main/TransactionListView.h"

#include "ui/main/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Every row one height, whatever its texts: the style would otherwise size
// rows by the first row's texts, and a row of Latin text only is lower than
// one with Chinese.
class UniformRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Filled by updateRowHeight; every row's hint takes this height and keeps the style's width.
    int rowHeight = 0;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(rowHeight);
        return size;
    }
};

// A text with a Latin capital and a Chinese character stands for any row.
const QString SampleText = QStringLiteral("W國");

} // namespace

TransactionListView::TransactionListView(QWidget *parent) : QTreeView(parent)
{
    setModel(&model_);
    // The delegate must be set before updateRowHeight, which casts itemDelegate() to this type.
    setItemDelegate(new UniformRowDelegate(this));
    updateRowHeight();
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    // A click on a column header changes nothing.
    header()->setSectionsClickable(false);
    connect(&model_, &QAbstractItemModel::columnsInserted, this, &TransactionListView::applyColumnWidths);
    connect(&model_, &QAbstractItemModel::modelReset, this, &TransactionListView::applyColumnWidths);
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newWidth) { rememberWidth(column, newWidth); });
}

QString TransactionListView::SelectedTag() const
{
    const QModelIndex current = currentIndex();
    // A current index can exist with no row selected; then the tag is empty.
    if (!current.isValid() || !selectionModel()->isRowSelected(current.row(), {}))
        return {};
    return model_.data(current, TransactionListModel::TagRole).toString();
}

void TransactionListView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit RightButtonUp(event->position().toPoint());
}

void TransactionListView::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    // Font and style both change text sizes, so the row height and fitted widths are measured
    // again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateRowHeight();
        applyColumnWidths();
    }
}

// Uses the view's own item option, so margins and padding match what the style draws; bold changes
// the font metrics used.
QSize TransactionListView::cellSize(const QString &text, bool bold) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = text;
    option.font.setBold(bold);
    option.fontMetrics = QFontMetrics(option.font);
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
}

void TransactionListView::updateRowHeight()
{
    auto *delegate = static_cast<UniformRowDelegate *>(itemDelegate());
    // The taller of normal and bold, so the bold total rows fit the same height.
    delegate->rowHeight = std::max(cellSize(SampleText, false).height(), cellSize(SampleText, true).height());
    scheduleDelayedItemsLayout();
}

int TransactionListView::fittingWidth(int column) const
{
    int widest = 0;
    for (const auto &[text, bold] : model_.WidestTexts(column))
        widest = std::max(widest, cellSize(text, bold).width());
    return widest;
}

// sizing_ is set while widths are applied, so the sectionResized signals this causes are not kept
// as user widths. A user width for the list kind wins over both the book width and the fitted
// width.
void TransactionListView::applyColumnWidths()
{
    const auto &columns = model_.Columns();
    const QHash<int, int> chosen = userWidths_.value(model_.ListKind());
    sizing_ = true;
    for (size_t position = 0; position < columns.size(); ++position) {
        const int column = static_cast<int>(position);
        int width = TwipsToPixels(this, columns[position].widthTwips);
        // The date column also holds the total captions; neither it nor the
        // amount column may cut a digit.
        if (column <= 1)
            width = std::max(width, fittingWidth(column));
        setColumnWidth(column, chosen.value(column, width));
    }
    sizing_ = false;
}

void TransactionListView::rememberWidth(int column, int newWidth)
{
    // Lists without a kind keep no user widths.
    if (!sizing_ && !model_.ListKind().isEmpty())
        userWidths_[model_.ListKind()][column] = newWidth;
}

void SetListViewColor(TransactionListView *list, const QColor &first, const QColor &second)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, first);
    palette.setColor(QPalette::AlternateBase, second);
    list->setPalette(palette);
    // Alternating colours make every second row use AlternateBase.
    list->setAlternatingRowColors(true);
}
