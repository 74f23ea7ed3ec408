#pragma once
// The month calendar of the entry dialogs: it floats over its dialog just
// below the date box it serves, starts at the box's date and writes the
// clicked day back into that box in "yyyy/mm/dd" form.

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

private:
    void writeDay(QDate day);

    QLineEdit *target_ = nullptr;
};
