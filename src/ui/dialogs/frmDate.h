#pragma once
// The display-period dialog: all dates, one year, one month, one day or a
// span. On OK it leaves the period in PeriodMode, Parameter1 and Parameter2
// and raises TransactionChanged; Cancel changes nothing.

#include <QDialog>

class DateCalendar;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmDate : public QDialog
{
    Q_OBJECT
public:
    explicit frmDate(QWidget *parent = nullptr);

    void Init();
    void EnableControls();

private:
    void fillYearLists();
    void showStoredPeriod();
    // Selects a stored year in a year list; a well-formed year outside the
    // range of the book's dates is added to both lists so that it shows.
    void showYear(QComboBox *list, const QString &year);
    void resetSpan();
    void cmdOK_Click();
    bool writeSpan();

    QRadioButton *optAllTime;
    QRadioButton *optYear;
    QRadioButton *optMonth;
    QRadioButton *optDay;
    QRadioButton *optPeriod;
    QComboBox *cmbYear1;
    QComboBox *cmbYear2;
    QComboBox *cmbMonth;
    QLineEdit *txtDay;
    QLineEdit *txtStartDay;
    QLineEdit *txtEndDay;
    QPushButton *cmdDay;
    QPushButton *cmdStartDay;
    QPushButton *cmdEndDay;
    DateCalendar *MonthView;
    QLabel *lblHelp = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
