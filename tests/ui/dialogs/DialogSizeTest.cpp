/*
 * Checks dialog geometry when account names are very long. Each dialog must stay within a width,
 * keep a small gap above OK, and fit on the available screen. Long names must be elided in their
 * combo boxes yet whole in tooltips and item data, and the drop-down lists must be no wider than
 * the dialog. A second test opens the revenue dialog's calendar and checks that the dialog grows
 * to hold it below the date box and shrinks back once a day is picked.
 */
#include "DialogTest.h"

#include "ui/dialogs/frmDate.h"
#include "ui/dialogs/frmNewExpense.h"
#include "ui/dialogs/frmNewRevenue.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QScreen>
#include <memory>

class DialogSizeTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // One account per catalog, each with the long name, so every account list the dialogs fill
        // holds it.
        for (const char *catalog : {"Revenue", "Expense", "Creditcard"})
            AddAccount(QLatin1String(catalog), longName);
    }

    // The space between the help frame and the OK row: a layout gap, not a band.
    static int GapAboveOk(const QWidget *dialog)
    {
        // QRect::bottom() is the last pixel row, so a help bottom of 300 and an OK top of 312 give
        // a gap of 12, which passes the check of 16 or less.
        const QRect help = Child<QGroupBox>(dialog, helpFrameOf(dialog))->geometry();
        return Child<QWidget>(dialog, QStringLiteral("cmdOK"))->geometry().top() - help.bottom();
    }

    static QString helpFrameOf(const QWidget *dialog)
    {
        // frmDate names its help frame Frame2; the other dialogs name theirs Frame1.
        return dialog->objectName() == QLatin1String("frmDate") ? QStringLiteral("Frame2") : QStringLiteral("Frame1");
    }

    // A 21-character phrase repeated to 84 characters and cut to 70.
    const QString longName = QStringLiteral("每月固定支出之房租水電瓦斯網路電話與管理費").repeated(4).left(70);
};

TEST_F(DialogSizeTest, DialogsFitTheirFieldsAndTheScreenWhateverTheNames)
{
    auto revenue = std::make_unique<frmNewRevenue>();
    revenue->Init(QStringLiteral("New"), longName, QStringLiteral("0"));
    auto expense = std::make_unique<frmNewExpense>();
    expense->Init(QStringLiteral("New"), longName, QStringLiteral("0"));
    auto period = std::make_unique<frmDate>();
    period->Init();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The account lists would make the transaction dialogs over 500 pixels wide.
    for (const auto &[dialog, widest] : {std::pair<QDialog *, int>{revenue.get(), 460}, {expense.get(), 460},
                                         {period.get(), 560}}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // Events are processed after show so that layout settles before sizes are read.
        dialog->show();
        QApplication::processEvents();
        EXPECT_LE(dialog->width(), widest);
        EXPECT_LE(GapAboveOk(dialog), 16);
        // frameGeometry includes the window frame, so the frame must fit on the screen as well.
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()));
        dialog->hide();
    }

    // Shortened where shown, whole on hover and in the list's own hints.
    for (const auto &[dialog, list] : {std::pair<QDialog *, const char *>{revenue.get(), "cmbAccountName"},
                                       {expense.get(), "cmbAccountName"}, {expense.get(), "cmbType"}}) {
        auto *names = Child<QComboBox>(dialog, QLatin1String(list));
        EXPECT_EQ(names->currentText(), longName) << list;
        EXPECT_EQ(names->toolTip(), longName) << list;
        EXPECT_EQ(names->itemData(names->currentIndex(), Qt::ToolTipRole).toString(), longName) << list;
        // The full name is held as the current text, but the box is narrower than that text's
        // advance, which shows it is elided on screen.
        EXPECT_LT(names->width(), names->fontMetrics().horizontalAdvance(longName)) << list;
        dialog->show();
        names->showPopup();
        EXPECT_LE(names->view()->window()->width(), dialog->width()) << list;
        names->hidePopup();
        dialog->hide();
    }
}

// The calendar floats below its date box; the dialog makes room for it
// rather than letting it cover OK, and gives the room back afterwards.
TEST_F(DialogSizeTest, TheCalendarKeepsClearOfTheOkRow)
{
    frmNewRevenue dialog;
    dialog.Init(QStringLiteral("New"), longName, QStringLiteral("0"));
    dialog.show();
    QApplication::processEvents();
    // The height is taken before the calendar opens, to compare both when it is open and after it
    // closes.
    const int height = dialog.height();
    Click(&dialog, QStringLiteral("cmdDate"));
    auto *calendar = Child<QCalendarWidget>(&dialog, QStringLiteral("MonthView"));
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_GT(dialog.height(), height);
    EXPECT_LT(calendar->geometry().bottom(), Child<QWidget>(&dialog, QStringLiteral("cmdOK"))->y());
    // The calendar starts one pixel below the date box, because bottom() is the box's last pixel
    // row.
    EXPECT_EQ(calendar->y(), Child<QWidget>(&dialog, QStringLiteral("txtDate"))->geometry().bottom() + 1);
    // Emitting clicked stands in for a mouse pick. The dialog must then hide the calendar, go back
    // to its height, and write the day as yyyy/MM/dd.
    emit calendar->clicked(QDate(2005, 2, 3));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(dialog.height(), height);
    EXPECT_EQ(Text(&dialog, QStringLiteral("txtDate")), QStringLiteral("2005/02/03"));
}
