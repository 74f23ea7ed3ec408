#include "ui/main/LabelEditDelegate.h"

#include <QLineEdit>

void LabelEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    if (const auto *line = qobject_cast<QLineEdit *>(editor))
        emit AfterLabelEdit(index, line->text());
}
