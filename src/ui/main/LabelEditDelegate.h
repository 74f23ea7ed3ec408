#pragma once
// Hands the text typed into a tree label to the window instead of storing
// it, so the window alone decides what the node and the book keep. The box
// takes no longer a name than the account dialog does.

#include <QStyledItemDelegate>

class LabelEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    void AfterLabelEdit(const QModelIndex &index, const QString &newString) const;
};
