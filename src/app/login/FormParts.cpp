/*
 * Builds the controls the login windows share, so each gets its object name and accessible name
 * the same way. It also makes a focus helper: an event filter, parented to the window, that moves
 * the focus to one control whenever that window becomes active. Password boxes are emptied and
 * their text overwritten through WipePasswordBox.
 */
#include "app/login/FormParts.h"

#include "core/SecretText.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Because its QObject parent is the window, the filter is deleted with the window and needs no
// other owner.
class ActivationFocus : public QObject
{
public:
    ActivationFocus(QWidget *window, QWidget *control) : QObject(window), window_(window), control_(control) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::ActivationChange && window_->isActiveWindow())
            control_->setFocus();
        // Returning false lets the activation event reach the window as usual; the filter only
        // adds the focus change.
        return false;
    }

private:
    QWidget *window_;
    QWidget *control_;
};

} // namespace

QPushButton *MakeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    return button;
}

QLineEdit *MakePasswordBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    // The platform's own bullet would hide how the window is meant to look.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return box;
}

void AddLabelledRow(QFormLayout *form, const QString &label, QWidget *field)
{
    auto *caption = new QLabel(label);
    caption->setBuddy(field);
    QString name = label;
    // Example: "舊密碼：" becomes "舊密碼"; only the full-width colon is dropped, and a label without one
    // keeps its whole text.
    if (name.endsWith(QStringLiteral("：")))
        name.chop(1);
    caption->setAccessibleName(name);
    field->setAccessibleName(name);
    form->addRow(caption, field);
}

void FocusOnActivation(QWidget *window, QWidget *control)
{
    // Each call installs another filter, so it should be made once per window.
    window->installEventFilter(new ActivationFocus(window, control));
}

void WipePasswordBox(QLineEdit *box)
{
    // Once the box has let go of its text, this is the text's only holder.
    QString typed = box->text();
    box->clear();
    WipeText(typed);
}
