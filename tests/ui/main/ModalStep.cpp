/*
 * Polls every 10 ms for a visible modal dialog and runs the step once on the first one found,
 * remembering its class and pointer. If that same dialog is still open after more than giveUpTicks
 * further polls, the test records a failure and rejects the dialog so the test can end.
 */
#include "ModalStep.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

// About five seconds of 10 ms ticks: far beyond a dialog's way to closing.
constexpr int giveUpTicks = 500;

} // namespace

ModalStep::ModalStep(std::function<void(QDialog *)> step) : step_(std::move(step))
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalStep::poll);
    timer_.start();
}

void ModalStep::poll()
{
    auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!window || !window->isVisible())
        return;
    if (seen_.isEmpty()) {
        seen_ = QString::fromLatin1(window->metaObject()->className());
        answered_ = window;
        step_(window);
        return;
    }
    if (window == answered_ && ++ticks_ > giveUpTicks) {
        ADD_FAILURE() << "the step left " << seen_.toStdString() << " open";
        window->reject();
    }
}
