#include "ui/dialogs/DateCalendar.h"

#include "data/Clock.h"
#include "ui/dialogs/EntryChecks.h"

#include <QLineEdit>

DateCalendar::DateCalendar(QWidget *dialog) : QCalendarWidget(dialog)
{
    setObjectName(QStringLiteral("MonthView"));
    setAccessibleName(QStringLiteral("日期選取"));
    setLocale(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
    // Weeks run from Sunday to Saturday everywhere in the program.
    setFirstDayOfWeek(Qt::Sunday);
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    hide();
    connect(this, &QCalendarWidget::clicked, this, &DateCalendar::writeDay);
    // Enter on a day does for the keyboard what a click does for the mouse.
    connect(this, &QCalendarWidget::activated, this, &DateCalendar::writeDay);
}

void DateCalendar::OpenFor(QLineEdit *box)
{
    target_ = box;
    const QDate typed = ConvertToDate(box->text());
    setSelectedDate(typed.isValid() ? typed : Today());
    adjustSize();
    const QPoint below = box->mapTo(parentWidget(), QPoint(0, box->height()));
    const int left = qMax(0, qMin(below.x(), parentWidget()->width() - width()));
    move(left, below.y());
    raise();
    show();
}

void DateCalendar::ToggleFor(QLineEdit *box)
{
    if (isVisible() && target_ == box)
        hide();
    else
        OpenFor(box);
}

void DateCalendar::writeDay(QDate day)
{
    if (target_)
        target_->setText(DateText(day));
    hide();
}
