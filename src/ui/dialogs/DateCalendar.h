#pragma once
// The month calendar of the entry dialogs: it floats over its dialog just
// below the date box it serves, starts at the box's date and writes the
// clicked day back into that box in "yyyy/mm/dd" form. Dialogs are only as
// tall as their fields, so while it shows the dialog grows (as far as the
// screen allows) to keep it clear of the OK row.

#include <QCalendarWidget>

class QLineEdit;

class DateCalendar : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit DateCalendar(QWidget *dialog);

    // Shows the calendar under `box` for it. A box that holds no valid date
    // starts the calendar at today.
    void OpenFor(QLineEdit *box);
    // As OpenFor, but a second call for the same box while it shows hides it.
    void ToggleFor(QLineEdit *box);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void writeDay(QDate day);
    // Makes the dialog at least HEIGHT tall, within its screen.
    void growDialogTo(int height);

    QLineEdit *target_ = nullptr;
    // The dialog's height before the calendar grew it; 0 when it did not.
    int heightBefore_ = 0;
};
