#pragma once
// The list pane: a report-style view over the transaction rows, striped in
// two colours, every row of every list one height. Columns start at the
// widths the book gives in twips; the date and amount columns widen to their
// widest text, and a width the user sets stays for that kind of list while
// the program runs.

#include "ui/main/TransactionListModel.h"

#include <QColor>
#include <QHash>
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
    void changeEvent(QEvent *event) override;

private:
    void applyColumnWidths();
    void rememberWidth(int column, int newWidth);
    int fittingWidth(int column) const;
    // The size of a cell showing TEXT, as the style lays a cell out.
    QSize cellSize(const QString &text, bool bold) const;
    void updateRowHeight();

    TransactionListModel model_;
    bool sizing_ = false;
    // Widths the user set, by list kind and column.
    QHash<QString, QHash<int, int>> userWidths_;
};

// Stripes the list: the first row in the first colour, the next in the
// second, and so on.
void SetListViewColor(TransactionListView *list, const QColor &first, const QColor &second);
