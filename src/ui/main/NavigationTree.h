#pragma once
// The navigation tree: nodes addressed by unique keys, each carrying a tag
// that names its kind ("Lumbrix", "Catalog", "Account" or a chart key).

#include <QHash>
#include <QTreeWidget>

class LabelEditDelegate;

class NavigationTree : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int TagRole = Qt::UserRole + 1;
    static constexpr int ImageRole = Qt::UserRole + 2;

    explicit NavigationTree(QWidget *parent = nullptr);

    // Adds a node under the node keyed PARENTKEY (at the top when empty).
    // Null when the parent is missing or the key is taken.
    QTreeWidgetItem *AddNode(const QString &parentKey, const QString &key, const QString &text,
                             const QString &image, const QString &tag);
    QTreeWidgetItem *Node(const QString &key) const;
    void RemoveNode(QTreeWidgetItem *node);
    void RemoveAll();

    static QString Key(const QTreeWidgetItem *node);
    static QString Tag(const QTreeWidgetItem *node);
    static QString ParentKey(const QTreeWidgetItem *node);

    // Selects without announcing a node click.
    void SelectNode(QTreeWidgetItem *node);
    QTreeWidgetItem *SelectedNode() const { return currentItem(); }

    LabelEditDelegate *NameDelegate() const { return delegate_; }

signals:
    // A node was clicked or reached with the keyboard.
    void NodeClick(QTreeWidgetItem *node);
    void RightButtonUp(const QPoint &position);
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void forget(QTreeWidgetItem *node);

    QHash<QString, QTreeWidgetItem *> nodes_;
    LabelEditDelegate *delegate_;
    bool onDoubleClickedNode_ = false;
};
