#pragma once
// The list pane: a report-style view over the transaction rows, striped in
// two colours, its columns sized from the widths the book gives in twips.

#include "ui/main/TransactionListModel.h"

#include <QColor>
#include <QTreeView>

class TransactionListView : public QTreeView
{
    Q_OBJECT
public:
    explicit TransactionListView(QWidget *parent = nullptr);

    TransactionListModel &Model() { return model_; }
    const TransactionListModel &Model() const { return model_; }

    // The tag of the selected row; empty when no row is selected.
    QString SelectedTag() const;

signals:
    void RightButtonUp(const QPoint &position);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyColumnWidths();

    TransactionListModel model_;
};

// Stripes the list: the first row in the first colour, the next in the
// second, and so on.
void SetListViewColor(TransactionListView *list, const QColor &first, const QColor &second);
