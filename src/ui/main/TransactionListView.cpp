#include "ui/main/TransactionListView.h"

#include "ui/main/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>

TransactionListView::TransactionListView(QWidget *parent) : QTreeView(parent)
{
    setModel(&model_);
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
}

QString TransactionListView::SelectedTag() const
{
    const QModelIndex current = currentIndex();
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

void TransactionListView::applyColumnWidths()
{
    const auto &columns = model_.Columns();
    for (size_t column = 0; column < columns.size(); ++column)
        setColumnWidth(static_cast<int>(column), TwipsToPixels(this, columns[column].widthTwips));
}

void SetListViewColor(TransactionListView *list, const QColor &first, const QColor &second)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, first);
    palette.setColor(QPalette::AlternateBase, second);
    list->setPalette(palette);
    list->setAlternatingRowColors(true);
}
