/*
 * Runs scripted steps against modal windows from a 10 ms timer, because a modal window's exec
 * keeps the test's own code from going on. Each tick, poll looks at the active modal widget. If
 * that widget's class matches the next step, poll runs the step and moves on. Otherwise it counts
 * ticks, and after giveUpTicks it reports a failure and closes the window. The free helpers type,
 * commit composed text, click, and wait on a condition.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <gtest/gtest.h>

namespace {

// About ten seconds of 10 ms ticks: far beyond any window's way to the screen.
constexpr int giveUpTicks = 1000;

} // namespace

ModalDriver::ModalDriver()
{
    // The timer keeps firing inside a modal window's nested event loop, which is how steps reach
    // it.
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
    timer_.start();
}

ModalDriver &ModalDriver::Then(const char *className, Step step)
{
    steps_.emplace_back(className, std::move(step));
    return *this;
}

void ModalDriver::poll()
{
    QWidget *window = QApplication::activeModalWidget();
    if (window == nullptr || !window->isVisible())
        return;
    // inherits lets a step named for a base class match a subclass. Resetting ticks gives each
    // step its own full wait.
    if (!Finished() && window->inherits(steps_[next_].first)) {
        ticks_ = 0;
        steps_[next_++].second(window);
        return;
    }
    // Ticks are counted only while some modal window is visible; when none is, poll returns early
    // and the count is unchanged.
    if (++ticks_ > giveUpTicks) {
        ticks_ = 0;
        ADD_FAILURE() << (Finished() ? "left open after the last step: " : "waited in vain for a modal ")
                      << (Finished() ? "" : steps_[next_].first) << " while showing "
                      << window->metaObject()->className();
        // Closing the window lets its exec return, so the test can end.
        window->close();
    }
}

void Type(QWidget *window, const char *boxName, const QString &text)
{
    auto *box = window->findChild<QLineEdit *>(QLatin1String(boxName));
    ASSERT_NE(box, nullptr) << boxName;
    box->setText(text);
}

void Compose(QWidget *box, const QString &text)
{
    // toUcs4 sends a character outside the Basic Multilingual Plane as one commit rather than as
    // two surrogate halves.
    for (const uint character : text.toUcs4()) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1));
        QApplication::sendEvent(box, &commit);
    }
}

void Click(QWidget *window, const char *buttonName)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(buttonName));
    ASSERT_NE(button, nullptr) << buttonName;
    ASSERT_TRUE(button->isEnabled()) << buttonName;
    button->click();
}

bool WaitUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // Gives up after 5000 ms; each pass processes events for at most 10 ms.
        if (clock.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
