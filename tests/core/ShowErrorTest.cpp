/*
 * Tests the text and form of error boxes, and how ReportScope limits them to one per operation.
 * ErrorMessageText builds four labelled lines, and ShowError shows them in a critical box. Each
 * test reads the shown boxes back from the fixture's messages record.
 */
#include "LumbrixTest.h"

#include "core/ShowError.h"

#include <QEventLoop>
#include <QTimer>

namespace {
// Text expected after the description when the error number is "339".
const QString advice = QStringLiteral(
    "\r\n\r\n請至 Lumbrix 官方網站下載區下載「Microsoft Office XP Web 元件」安裝後即可解決此問題！！");
}

class ShowErrorTest : public LumbrixTest
{
};

TEST_F(ShowErrorTest, ShowsFourLabelledLinesInACriticalBox)
{
    ShowError(QStringLiteral("DoSQL()"), QStringLiteral("modSQL"), QStringLiteral("1"), QStringLiteral("near x"));
    ASSERT_EQ(messages.shown.size(), 1u);
    const MessageRequest &box = messages.shown[0];
    // The lines are split by a blank line, which is CR LF twice.
    EXPECT_EQ(box.text, QStringLiteral("錯誤函數：DoSQL()\r\n\r\n錯誤來源：modSQL\r\n\r\n錯誤代碼：1\r\n\r\n錯誤描述：near x"));
    EXPECT_EQ(box.title, QStringLiteral("Lumbrix"));
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
}

TEST_F(ShowErrorTest, AdviceFollowsOnlyTheExactNumber339)
{
    const auto text = [](const char *number) {
        return ErrorMessageText(QStringLiteral("P()"), QStringLiteral("M"), QString::fromLatin1(number), QStringLiteral("D"));
    };
    EXPECT_TRUE(text("339").endsWith(QStringLiteral("錯誤描述：D") + advice));
    // The number is matched as text, so a leading zero, a sign, an extra digit or a space each
    // miss.
    for (const char *other : {"0339", "-339", "3390", " 339"})
        EXPECT_TRUE(text(other).endsWith(QStringLiteral("錯誤描述：D"))) << other;
}

TEST_F(ShowErrorTest, OneOperationReportsOnlyItsFirstFailure)
{
    const auto report = [](const char *procedure) {
        ShowError(QLatin1String(procedure), QStringLiteral("M"), AppErrorNumber, QStringLiteral("D"));
    };
    {
        const ReportScope operation;
        report("First()");
        {
            // A nested scope joins the outer operation, so its report is dropped, and so is
            // Later().
            const ReportScope joined;
            report("Inner()");
        }
        report("Later()");
        // A modal window's own event loop runs operations of its own.
        QEventLoop dialog;
        // Runs once the loop below starts. The nested event loop counts as a new operation, so
        // InDialog() is shown, while AfterDialog() is back in the first one.
        QTimer::singleShot(0, &dialog, [&] {
            report("InDialog()");
            dialog.quit();
        });
        dialog.exec();
        report("AfterDialog()");
    }
    report("NextOperation()");
    QStringList procedures;
    for (const MessageRequest &box : messages.shown)
        procedures << box.text.section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(procedures, (QStringList{QStringLiteral("錯誤函數：First()"), QStringLiteral("錯誤函數：InDialog()"),
                                       QStringLiteral("錯誤函數：NextOperation()")}));
}
