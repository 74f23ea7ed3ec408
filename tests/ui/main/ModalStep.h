#pragma once
// Answers the next modal window a command opens: the step runs once on it
// (reading it, filling it, pressing a button). A window the step leaves open
// is a test failure and is closed then, so that the test ends.

#include "ModalDriver.h"

#include <QDialog>
#include <QString>
#include <functional>

class ModalStep
{
public:
    explicit ModalStep(std::function<void(QDialog *)> step)
    {
        driver_.Then("QDialog", [this, step = std::move(step)](QWidget *window) {
            seen_ = QString::fromLatin1(window->metaObject()->className());
            step(qobject_cast<QDialog *>(window));
        });
    }

    // The class of the window the step ran on; empty while none came.
    const QString &Seen() const { return seen_; }

private:
    QString seen_;
    ModalDriver driver_;
};
