#pragma once
// The invisible grab area between tree and right pane; it passes the mouse
// to the window, which moves the drag bar and lays the panes out.

#include <QWidget>

class SplitterGrip : public QWidget
{
    Q_OBJECT
public:
    explicit SplitterGrip(QWidget *parent = nullptr);

signals:
    // Positions are in pixels relative to the grab area.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
