#include "ui/main/NavigationTree.h"

#include "ui/main/LabelEditDelegate.h"
#include "ui/main/IconLibrary.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

NavigationTree::NavigationTree(QWidget *parent)
    : QTreeWidget(parent), delegate_(new LabelEditDelegate(this))
{
    setColumnCount(1);
    header()->hide();
    // Long captions scroll sideways instead of being cut.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setItemDelegate(delegate_);
    // Only account nodes carry the editable flag, so only they are renamed.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) { emit NodeClick(node); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { onDoubleClickedNode_ = true; });
}

QTreeWidgetItem *NavigationTree::AddNode(const QString &parentKey, const QString &key, const QString &text,
                                         const QString &image, const QString &tag)
{
    if (nodes_.contains(key))
        return nullptr;
    QTreeWidgetItem *parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = Node(parentKey);
        if (!parent)
            return nullptr;
    }
    auto *node = new QTreeWidgetItem;
    node->setText(0, text);
    node->setData(0, KeyRole, key);
    node->setData(0, TagRole, tag);
    node->setData(0, ImageRole, image);
    node->setIcon(0, TreeViewIcon(image));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (tag == QLatin1String("Account"))
        flags |= Qt::ItemIsEditable;
    node->setFlags(flags);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    nodes_.insert(key, node);
    return node;
}

QTreeWidgetItem *NavigationTree::Node(const QString &key) const
{
    return nodes_.value(key);
}

void NavigationTree::forget(QTreeWidgetItem *node)
{
    nodes_.remove(Key(node));
    for (int child = 0; child < node->childCount(); ++child)
        forget(node->child(child));
}

void NavigationTree::RemoveNode(QTreeWidgetItem *node)
{
    if (!node)
        return;
    forget(node);
    delete node;
}

void NavigationTree::RemoveAll()
{
    nodes_.clear();
    clear();
}

QString NavigationTree::Key(const QTreeWidgetItem *node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

QString NavigationTree::Tag(const QTreeWidgetItem *node)
{
    return node ? node->data(0, TagRole).toString() : QString();
}

QString NavigationTree::ParentKey(const QTreeWidgetItem *node)
{
    return node ? Key(node->parent()) : QString();
}

void NavigationTree::SelectNode(QTreeWidgetItem *node)
{
    setCurrentItem(node);
}

void NavigationTree::keyPressEvent(QKeyEvent *event)
{
    QTreeWidgetItem *before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() && currentItem() != before && state() != QAbstractItemView::EditingState)
        emit NodeClick(currentItem());
}

void NavigationTree::mousePressEvent(QMouseEvent *event)
{
    // The right button opens the popup for the node already selected; it
    // must not move the selection away from the node whose view is shown.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void NavigationTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first click of a double-click on the selected account node has
    // scheduled a rename; the view drops it only once it has seen the
    // double-click, so the command waits until then.
    onDoubleClickedNode_ = false;
    QTreeWidget::mouseDoubleClickEvent(event);
    if (onDoubleClickedNode_)
        emit DblClick();
}

void NavigationTree::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit RightButtonUp(event->position().toPoint());
}
