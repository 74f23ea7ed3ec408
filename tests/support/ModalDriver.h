#pragma once
// Drives the modal windows a test opens: each step runs on the next visible
// modal window whose class it names, in order. A window that never comes is
// a test failure, and so is one left open after the last step: the driver
// then closes it so that the test ends.

#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

class ModalDriver : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    ModalDriver();
    // Adds a step for the next modal window of class CLASSNAME.
    ModalDriver &Then(const char *className, Step step);
    bool Finished() const { return next_ == steps_.size(); }

private:
    void poll();

    std::vector<std::pair<const char *, Step>> steps_;
    size_t next_ = 0;
    int ticks_ = 0;
    QTimer timer_;
};

// Sets the text of the named line edit of WINDOW.
void Type(QWidget *window, const char *boxName, const QString &text);
// Types TEXT into BOX one character at a time the way an input method
// commits Chinese text (QTest's key clicks know only ASCII).
void Compose(QWidget *box, const QString &text);
// Clicks the named button of WINDOW.
void Click(QWidget *window, const char *buttonName);
// Runs events until CONDITION holds or a few seconds pass; says which.
bool WaitUntil(const std::function<bool()> &condition);
