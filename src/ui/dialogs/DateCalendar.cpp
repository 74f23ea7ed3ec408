/*
 * A pop-up month calendar that a dialog shares among its date boxes. OpenFor remembers the box,
 * starts at that box's date and sizes itself. When the calendar would reach the OK row, it grows
 * the dialog through growDialogTo. It then places itself inside the dialog. A click or Enter on a
 * day runs writeDay, which fills the box and hides the calendar. hideEvent then gives the dialog
 * back the height recorded in heightBefore_.
 */
#include "ui/dialogs/DateCalendar.h"

#include "data/Clock.h"
#include "data/DayRange.h"
#include "ui/dialogs/EntryChecks.h"

#include <QLayout>
#include <QLineEdit>
#include <QScreen>

DateCalendar::DateCalendar(QWidget *dialog) : QCalendarWidget(dialog)
{
    setObjectName(QStringLiteral("MonthView"));
    setAccessibleName(QStringLiteral("日期選取"));
    setLocale(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
    // Weeks run from Sunday to Saturday everywhere in the program.
    setFirstDayOfWeek(Qt::Sunday);
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setDateRange(FirstBookDay(), LastBookDay());
    // Kept hidden until OpenFor, even when the dialog it belongs to is shown.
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
    // Sizes the calendar now, so that height() and width() below are its real size.
    adjustSize();
    QWidget *dialog = parentWidget();
    const QPoint below = box->mapTo(dialog, QPoint(0, box->height()));
    const QWidget *ok = dialog->findChild<QWidget *>(QStringLiteral("cmdOK"));
    // okRow is the distance from the top of the OK button to the dialog's bottom, or 0 when there
    // is no such button. Example: a dialog 300 tall, the box's bottom at 150, a calendar 200 tall
    // and okRow 40 give 390, so the dialog is asked to grow to 390.
    const int okRow = ok ? dialog->height() - ok->mapTo(dialog, QPoint(0, 0)).y() : 0;
    if (below.y() + height() + okRow > dialog->height())
        growDialogTo(below.y() + height() + okRow);
    // Clamped into the dialog. When the screen stopped the growth short, top moves up and the
    // calendar may cover the box.
    const int left = qMax(0, qMin(below.x(), dialog->width() - width()));
    const int top = qMax(0, qMin(below.y(), dialog->height() - height()));
    move(left, top);
    raise();
    show();
}

void DateCalendar::growDialogTo(int height)
{
    QWidget *dialog = parentWidget();
    const QScreen *screen = dialog->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const int frame = dialog->frameGeometry().height() - dialog->height();
    const int tallest = room.height() - frame;
    if (dialog->height() >= tallest)
        return;
    // Only the first growth is recorded, so a second OpenFor while showing still restores the
    // original height.
    if (heightBefore_ == 0)
        heightBefore_ = dialog->height();
    dialog->resize(dialog->width(), qMin(height, tallest));
    // Layouts settle on the next turn; the new height is needed now.
    if (dialog->layout())
        dialog->layout()->activate();
    const QRect outer = dialog->frameGeometry();
    if (outer.bottom() > room.bottom())
        dialog->move(dialog->x(), qMax(room.top(), room.bottom() - outer.height() + 1));
}

void DateCalendar::hideEvent(QHideEvent *event)
{
    QCalendarWidget::hideEvent(event);
    // Restored only while the dialog is still visible; the record is cleared on every hide either
    // way.
    if (heightBefore_ > 0 && parentWidget()->isVisible())
        parentWidget()->resize(parentWidget()->width(), heightBefore_);
    heightBefore_ = 0;
}

void DateCalendar::ToggleFor(QLineEdit *box)
{
    // A call for a different box while showing reopens the calendar for that box.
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
