/*
 * An event filter that writes hints into one label. The background's mouse moves restore its hint,
 * and entering a registered caption shows that caption's hint.
 */
#include "ui/dialogs/HoverHelp.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

HoverHelp::HoverHelp(QLabel *helpLabel, QWidget *background, const QString &backgroundHint)
    : QObject(background), helpLabel_(helpLabel), background_(background), backgroundHint_(backgroundHint)
{
    // Mouse tracking makes MouseMove arrive without a button held.
    background_->setMouseTracking(true);
    background_->installEventFilter(this);
}

void HoverHelp::Add(QWidget *caption, const QString &hint)
{
    hints_.insert(caption, hint);
    caption->installEventFilter(this);
}

bool HoverHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == background_ && event->type() == QEvent::MouseMove)
        helpLabel_->setText(backgroundHint_);
    else if (event->type() == QEvent::Enter && hints_.contains(watched))
        helpLabel_->setText(hints_.value(watched));
    // Never consumes the event.
    return false;
}
