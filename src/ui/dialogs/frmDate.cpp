/*
 * Lets the user choose which transactions are shown: all of them, one year, one month of a year,
 * one day, or a span of days. The constructor builds an exclusive group of five options, each with
 * its own lists or boxes, and three calendar buttons that share one DateCalendar. Init has to run
 * before the dialog is shown: it fills the help text, the year lists (from the book's revenue and
 * expense dates) and the month list, sets a default day and span, then shows the stored
 * PeriodMode, Parameter1 and Parameter2 over those defaults. On OK, cmdOK_Click checks the input
 * of the checked option and writes the period back. A failed check shows a message and keeps the
 * dialog open with the stored period unchanged.
 */
#include "ui/dialogs/frmDate.h"

#include "core/MessageBox.h"
#include "core/ShowError.h"
#include "data/BookDaySpan.h"
#include "data/Clock.h"
#include "data/DayRange.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "ui/dialogs/DateCalendar.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/EntryChecks.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// Used both as the dialog's object name and as the module that ShowError reports.
const QString moduleName = QStringLiteral("frmDate");
// Shared by the one-day check and the span check for text that is not a date.
const QString badDateMessage = QStringLiteral("日期格式不正確，請重新輸入！");

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setAccessibleName(caption);
    return option;
}

QComboBox *makeList(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    return list;
}

QLineEdit *makeBox(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

// Not auto-default, so a calendar button never becomes the default button when it takes focus, and
// Enter there does not open the calendar.
QPushButton *makeCalendarButton(QWidget *parent, const QString &name, const QString &accessibleName)
{
    QPushButton *button = MakeButton(parent, name, QStringLiteral("日"), accessibleName);
    button->setAutoDefault(false);
    return button;
}

// The years of the first and last date of one transaction table, or nothing
// when the table is empty or cannot be read (the failure is reported).
std::optional<std::pair<int, int>> yearRange(const QString &table, const QString &statement,
                                             const QString &failure)
{
    // A failed query is reported here, so callers only need to fall back when the result is empty.
    RecordSet records;
    if (!RunSQL(statement, records)) {
        ShowError(QStringLiteral("Init()"), moduleName, AppErrorNumber, failure);
        return std::nullopt;
    }
    // Closed only after BookDaySpan has read the records. If either end is invalid, which is the
    // case for an empty table, there is no range.
    const DaySpan days = BookDaySpan(table, records);
    records.Close();
    if (!days.first.isValid() || !days.last.isValid())
        return std::nullopt;
    return std::pair{days.first.year(), days.last.year()};
}

// Text that is not a number fails toInt and is refused. For "2024", both 2024-01-01 and 2024-12-31
// must pass IsBookDay, so a year only partly inside the book's days is refused.
bool yearWithinBookDays(const QString &year)
{
    bool ok = false;
    const int number = year.toInt(&ok);
    return ok && IsBookDay(QDate(number, 1, 1)) && IsBookDay(QDate(number, 12, 31));
}

} // namespace

frmDate::frmDate(QWidget *parent) : QDialog(parent)
{
    setObjectName(moduleName);
    setModal(true);
    setWindowTitle(QStringLiteral("設定顯示交易期間"));

    auto *Frame1 = new QGroupBox(QStringLiteral(" 設定顯示交易的期間 "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAccessibleName(SpokenCaption(Frame1->title()));
    optAllTime = makeOption(Frame1, QStringLiteral("optAllTime"), QStringLiteral("全部"));
    optYear = makeOption(Frame1, QStringLiteral("optYear"), QStringLiteral("年"));
    optMonth = makeOption(Frame1, QStringLiteral("optMonth"), QStringLiteral("月"));
    optDay = makeOption(Frame1, QStringLiteral("optDay"), QStringLiteral("日"));
    optPeriod = makeOption(Frame1, QStringLiteral("optPeriod"), QStringLiteral("期間"));
    // QButtonGroup is exclusive by default, so checking one option turns off the option that was
    // checked before.
    auto *options = new QButtonGroup(this);
    for (QRadioButton *option : {optAllTime, optYear, optMonth, optDay, optPeriod})
        options->addButton(option);

    cmbYear1 = makeList(Frame1, QStringLiteral("cmbYear1"), QStringLiteral("年"));
    cmbYear2 = makeList(Frame1, QStringLiteral("cmbYear2"), QStringLiteral("月份的年"));
    cmbMonth = makeList(Frame1, QStringLiteral("cmbMonth"), QStringLiteral("月"));
    txtDay = makeBox(Frame1, QStringLiteral("txtDay"), QStringLiteral("日"));
    txtStartDay = makeBox(Frame1, QStringLiteral("txtStartDay"), QStringLiteral("開始日期"));
    txtEndDay = makeBox(Frame1, QStringLiteral("txtEndDay"), QStringLiteral("結束日期"));
    cmdDay = makeCalendarButton(Frame1, QStringLiteral("cmdDay"), QStringLiteral("選取日期"));
    cmdStartDay = makeCalendarButton(Frame1, QStringLiteral("cmdStartDay"), QStringLiteral("選取開始日期"));
    cmdEndDay = makeCalendarButton(Frame1, QStringLiteral("cmdEndDay"), QStringLiteral("選取結束日期"));

    auto *grid = new QGridLayout(Frame1);
    grid->addWidget(optAllTime, 0, 0);
    grid->addWidget(optYear, 1, 0);
    grid->addWidget(cmbYear1, 1, 1);
    grid->addWidget(MakeCaption(Frame1, QStringLiteral("lblYear1"), QStringLiteral("年"), nullptr), 1, 2);
    grid->addWidget(optMonth, 2, 0);
    grid->addWidget(cmbYear2, 2, 1);
    grid->addWidget(MakeCaption(Frame1, QStringLiteral("lblYear2"), QStringLiteral("年"), nullptr), 2, 2);
    grid->addWidget(cmbMonth, 2, 3);
    grid->addWidget(MakeCaption(Frame1, QStringLiteral("lblMonth"), QStringLiteral("月"), nullptr), 2, 4);
    grid->addWidget(optDay, 3, 0);
    grid->addWidget(txtDay, 3, 1);
    grid->addWidget(cmdDay, 3, 2);
    grid->addWidget(optPeriod, 4, 0);
    grid->addWidget(txtStartDay, 4, 1);
    grid->addWidget(cmdStartDay, 4, 2);
    grid->addWidget(txtEndDay, 4, 3);
    grid->addWidget(cmdEndDay, 4, 4);
    // Columns 1 and 3 take the spare width, so the year, day and start boxes (column 1) and the
    // month and end boxes (column 3) grow with the window.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MakeBanner(this));
    layout->addWidget(Frame1);
    layout->addWidget(MakeHelpFrame(this, QStringLiteral("Frame2"), QStringLiteral(" 說明 "), &lblHelp));
    layout->addStretch(1);
    layout->addLayout(MakeOkCancelRow(this, &cmdOK, &cmdCancel));

    // A single calendar serves all three buttons. Each button passes the box that the chosen date
    // goes into.
    MonthView = new DateCalendar(this);
    FitToScreen(this);

    // The state, not the click: a screen reader or the arrow keys turn an
    // option on without clicking it.
    connect(options, &QButtonGroup::buttonToggled, this, &frmDate::EnableControls);
    connect(cmdDay, &QPushButton::clicked, this, [this] { MonthView->OpenFor(txtDay); });
    connect(cmdStartDay, &QPushButton::clicked, this, [this] { MonthView->OpenFor(txtStartDay); });
    connect(cmdEndDay, &QPushButton::clicked, this, [this] { MonthView->OpenFor(txtEndDay); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDate::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDate::Init()
{
    // The help lines are joined with CR LF, which is the break that lblHelp is given for every
    // line.
    const QString lineBreak = QStringLiteral("\r\n");
    lblHelp->setText(QStringLiteral("全部：顯示所有的交易") + lineBreak
                     + QStringLiteral("年　：顯示某年的交易") + lineBreak
                     + QStringLiteral("月　：顯示某年某月的交易") + lineBreak
                     + QStringLiteral("日　：顯示某天的交易") + lineBreak
                     + QStringLiteral("期間：顯示某段期間內的交易，") + lineBreak
                     + QStringLiteral("　　　預設為從今天起往前一個月的期間"));
    // The year lists must be filled before showStoredPeriod, because showYear searches them and
    // inserts into them.
    fillYearLists();

    cmbMonth->clear();
    for (int month = 1; month <= 12; ++month)
        cmbMonth->addItem(QString::number(month));
    // Month texts are "1" to "12", so index month-1 selects the current month; in March, index 2
    // shows "3".
    cmbMonth->setCurrentIndex(Today().month() - 1);

    txtDay->setText(DateText(Today()));
    // Must come after txtDay is set, because resetSpan reads it to place the start of the span.
    resetSpan();
    // Runs after the defaults above, so a stored period replaces them only in the fields it uses.
    showStoredPeriod();
    MonthView->hide();
    // Called directly because setChecked emits no toggle when the option is already checked, or
    // when an unknown mode checks nothing. In those cases the controls would keep their
    // constructor state.
    EnableControls();
}

void frmDate::fillYearLists()
{
    const int thisYear = Today().year();
    int first = thisYear;
    int last = thisYear;
    // When revenue has dates, its years replace the starting pair; expense can only widen the
    // range. For example, revenue 2019–2021 with expense 2020–2023 gives 2019 to 2023.
    const auto revenue = yearRange(QStringLiteral("Revenue"), SqlRevenueDateRange(), QStringLiteral("取得收入最大最小日期失敗！"));
    if (revenue)
        std::tie(first, last) = *revenue;
    const auto expense = yearRange(QStringLiteral("Expense"), SqlExpenseDateRange(), QStringLiteral("取得支出最大最小日期失敗！"));
    if (expense) {
        first = std::min(first, expense->first);
        last = std::max(last, expense->second);
    }

    cmbYear1->clear();
    cmbYear2->clear();
    // Both lists hold the same years in ascending order. showYear keeps them that way.
    for (int year = first; year <= last; ++year) {
        cmbYear1->addItem(QString::number(year));
        cmbYear2->addItem(QString::number(year));
    }
    const int current = cmbYear1->findText(QString::number(thisYear));
    // If the current year is not in the range, both lists fall back to their first year.
    cmbYear1->setCurrentIndex(current >= 0 ? current : 0);
    cmbYear2->setCurrentIndex(current >= 0 ? current : 0);
}

void frmDate::showYear(QComboBox *list, const QString &year)
{
    // Accepts one to four digits with no leading zero: "2023" passes, while "0123" and "" are
    // ignored and the current selection stays.
    static const QRegularExpression yearText(QStringLiteral("^[1-9][0-9]{0,3}$"));
    if (!yearText.match(year).hasMatch())
        return;
    if (list->findText(year) < 0) {
        for (QComboBox *each : {cmbYear1, cmbYear2}) {
            int position = 0;
            // Finds the first entry that is not smaller than the year, which keeps the list
            // ascending. With 2020–2023 listed, "2018" goes in at position 0 and "2030" at the
            // end.
            while (position < each->count() && each->itemText(position).toInt() < year.toInt())
                ++position;
            each->insertItem(position, year);
        }
    }
    // Searched again rather than reusing the insert position, because the year may already have
    // been present in this list.
    list->setCurrentIndex(list->findText(year));
}

void frmDate::showStoredPeriod()
{
    switch (PeriodMode) {
    case PeriodAll:
        optAllTime->setChecked(true);
        break;
    case PeriodYear:
        optYear->setChecked(true);
        showYear(cmbYear1, Parameter1);
        break;
    case PeriodMonth:
        optMonth->setChecked(true);
        showYear(cmbYear2, Parameter1);
        // Only an exact "1" to "12" matches. Anything else leaves the month selected by Init,
        // which is the current month.
        if (const int month = cmbMonth->findText(Parameter2); month >= 0)
            cmbMonth->setCurrentIndex(month);
        break;
    case PeriodDay:
        optDay->setChecked(true);
        // The stored day is shown as it is; it is checked only when OK is pressed.
        txtDay->setText(Parameter1);
        break;
    case PeriodRange:
        optPeriod->setChecked(true);
        txtStartDay->setText(Parameter1);
        txtEndDay->setText(Parameter2);
        break;
    // An unknown mode checks no option, so EnableControls then disables every list and box.
    default:
        break;
    }
}

void frmDate::EnableControls()
{
    cmbYear1->setEnabled(optYear->isChecked());
    cmbYear2->setEnabled(optMonth->isChecked());
    cmbMonth->setEnabled(optMonth->isChecked());
    for (QWidget *control : std::initializer_list<QWidget *>{txtDay, cmdDay})
        control->setEnabled(optDay->isChecked());
    for (QWidget *control : std::initializer_list<QWidget *>{txtStartDay, txtEndDay, cmdStartDay, cmdEndDay})
        control->setEnabled(optPeriod->isChecked());
}

void frmDate::resetSpan()
{
    // The start is one month before the day in txtDay if that box holds a valid date, otherwise
    // one month before today. The end is always today.
    const QDate day = ConvertToDate(txtDay->text());
    txtStartDay->setText(DateText(OneMonthBefore(day.isValid() ? day : Today())));
    txtEndDay->setText(DateText(Today()));
}

void frmDate::cmdOK_Click()
{
    // The year check sits in the chain before the year and month branches, so a refused year
    // returns before either branch can store it.
    if (optAllTime->isChecked()) {
        PeriodMode = PeriodAll;
        Parameter1.clear();
        Parameter2.clear();
    } else if ((optYear->isChecked() || optMonth->isChecked())
               && !yearWithinBookDays((optYear->isChecked() ? cmbYear1 : cmbYear2)->currentText())) {
        // A year can only come from outside the range as a period stored by
        // an older version, shown again here.
        ShowMessage(DayRangeMessage());
        return;
    } else if (optYear->isChecked()) {
        PeriodMode = PeriodYear;
        Parameter1 = cmbYear1->currentText();
        Parameter2.clear();
    } else if (optMonth->isChecked()) {
        PeriodMode = PeriodMonth;
        Parameter1 = cmbYear2->currentText();
        Parameter2 = cmbMonth->currentText();
    } else if (optDay->isChecked()) {
        // The day goes into every statement's date condition: only a real
        // day may pass, written in the one form the settings store reloads.
        const QDate day = ConvertToDate(txtDay->text());
        if (!day.isValid()) {
            ShowMessage(badDateMessage);
            return;
        }
        if (!IsBookDay(day)) {
            ShowMessage(DayRangeMessage());
            return;
        }
        PeriodMode = PeriodDay;
        Parameter1 = DateText(day);
        Parameter2.clear();
    } else if (optPeriod->isChecked() && !writeSpan()) {
        return;
    }
    // Raised on every accepted OK, even when the period is the same as before.
    TransactionChanged = true;
    accept();
}

bool frmDate::writeSpan()
{
    const QDate start = ConvertToDate(txtStartDay->text());
    const QDate end = ConvertToDate(txtEndDay->text());
    // Checks run in order: format, then book range, then order of the two dates. Only the last one
    // resets the boxes; the other two keep the typed text so it can be corrected.
    if (!start.isValid() || !end.isValid()) {
        ShowMessage(badDateMessage);
        return false;
    }
    if (!IsBookDay(start) || !IsBookDay(end)) {
        ShowMessage(DayRangeMessage());
        return false;
    }
    // Equal dates pass, which gives a span of a single day.
    if (start > end) {
        ShowMessage(QStringLiteral("結束日期需大於開始日期！\r\n請重新輸入！"));
        // Puts back the default span: one month before the day in txtDay, up to today.
        resetSpan();
        return false;
    }
    PeriodMode = PeriodRange;
    Parameter1 = DateText(start);
    Parameter2 = DateText(end);
    return true;
}
