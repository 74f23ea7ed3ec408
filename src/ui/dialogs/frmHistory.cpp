/*
 * Shows the book's change history, one row per line from ReadHistory, and can undo back to a
 * chosen line. Each row keeps its entry number and undone flag as user data. Undone rows are
 * marked in the change column and greyed out. The undo button is enabled only while the current
 * row has not been undone. Clicking it passes the row's entry to UndoTo, raises changed_ and
 * TransactionChanged on success, and then rebuilds the list through Init.
 */
#include "ui/dialogs/frmHistory.h"

#include "data/ProgramState.h"
#include "history/HistoryList.h"
#include "history/UndoHistory.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order matches the header labels, so each value is also the column index.
enum Column { TimeColumn, KindColumn, AccountColumn, AmountColumn };

} // namespace

frmHistory::frmHistory(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("變更紀錄"));
    setAccessibleName(windowTitle());

    lvwHistory = new QTreeWidget(this);
    lvwHistory->setObjectName(QStringLiteral("lvwHistory"));
    lvwHistory->setAccessibleName(QStringLiteral("變更紀錄"));
    lvwHistory->setRootIsDecorated(false);
    lvwHistory->setUniformRowHeights(true);
    lvwHistory->setAlternatingRowColors(true);
    lvwHistory->setHeaderLabels({QStringLiteral("時間"), QStringLiteral("變更"), QStringLiteral("帳戶"),
                                 QStringLiteral("金額（原 → 新）")});
    lvwHistory->headerItem()->setTextAlignment(AmountColumn, Qt::AlignRight | Qt::AlignVCenter);
    lvwHistory->header()->setStretchLastSection(false);
    // Only the account column stretches. Time, change and amount are sized to their contents at
    // the end of Init.
    lvwHistory->header()->setSectionResizeMode(AccountColumn, QHeaderView::Stretch);

    cmdUndoTo = new QPushButton(QStringLiteral("復原到此筆"), this);
    cmdUndoTo->setObjectName(QStringLiteral("cmdUndoTo"));
    cmdUndoTo->setAccessibleName(cmdUndoTo->text());
    cmdUndoTo->setToolTip(QStringLiteral("把選取的變更以及其後的所有變更都復原"));
    cmdClose = new QPushButton(QStringLiteral("關閉"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAccessibleName(cmdClose->text());

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdUndoTo);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lvwHistory);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(cmdUndoTo, &QPushButton::clicked, this, &frmHistory::cmdUndoTo_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lvwHistory, &QTreeWidget::currentItemChanged, this, &frmHistory::enableUndoTo);
}

void frmHistory::Init()
{
    lvwHistory->clear();
    QList<QTreeWidgetItem *> items;
    for (const HistoryLine &line : ReadHistory()) {
        auto *item = new QTreeWidgetItem(
            {line.time, line.undone ? line.kind + QStringLiteral("（已復原）") : line.kind, line.account,
             line.amounts});
        // The entry number is kept on column 0 for UndoTo. The undone flag is kept on column 1
        // because that column's text carries a suffix and cannot be compared.
        item->setData(0, Qt::UserRole, line.entry);
        item->setData(1, Qt::UserRole, line.undone);
        item->setTextAlignment(AmountColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (line.undone) {
            // Every cell of an undone row uses the palette's disabled text brush.
            for (int column = 0; column < lvwHistory->columnCount(); ++column)
                item->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
        }
        items.append(item);
    }
    lvwHistory->addTopLevelItems(items);
    for (int column : {TimeColumn, KindColumn, AmountColumn})
        lvwHistory->resizeColumnToContents(column);
    // Called directly so that the button matches the rebuilt list, whether or not a
    // currentItemChanged signal followed the clear.
    enableUndoTo();
}

void frmHistory::enableUndoTo()
{
    const QTreeWidgetItem *current = lvwHistory->currentItem();
    // With no current row, or with a row that is already undone, there is nothing to undo to.
    cmdUndoTo->setEnabled(current && !current->data(1, Qt::UserRole).toBool());
}

void frmHistory::cmdUndoTo_Click()
{
    const QTreeWidgetItem *current = lvwHistory->currentItem();
    if (!current)
        return;
    const qint64 entry = current->data(0, Qt::UserRole).toLongLong();
    // The flags are raised only on success and are never lowered afterwards. Init runs in either
    // case, so the list always shows the history as it now stands.
    if (UndoTo(entry)) {
        changed_ = true;
        TransactionChanged = true;
    }
    Init();
}
