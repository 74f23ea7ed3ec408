/*
 * Before editing, the line edit is limited to an account name's length. On commit, the typed text
 * is emitted with the index through AfterLabelEdit, and the model itself is left unchanged.
 */
#include "ui/main/LabelEditDelegate.h"

#include "ui/dialogs/AccountNameBox.h"

#include <QLineEdit>

void LabelEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        LimitAccountName(line, index.data(Qt::EditRole).toString());
    QStyledItemDelegate::setEditorData(editor, index);
}

void LabelEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    if (const auto *line = qobject_cast<QLineEdit *>(editor))
        emit AfterLabelEdit(index, line->text());
}
