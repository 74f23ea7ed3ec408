#pragma once
// Answers the next modal window a command opens: the step runs once on it
// (reading it, filling it, pressing a button). A window the step leaves open
// is a test failure and is closed then, so that the test ends.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QDialog;

class ModalStep : public QObject
{
public:
    explicit ModalStep(std::function<void(QDialog *)> step);

    // The class of the window the step ran on; empty while none came.
    const QString &Seen() const { return seen_; }

private:
    void poll();

    std::function<void(QDialog *)> step_;
    QString seen_;
    QPointer<QDialog> answered_;
    int ticks_ = 0;
    QTimer timer_;
};
