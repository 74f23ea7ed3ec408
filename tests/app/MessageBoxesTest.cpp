/*
 * Checks that the installed message boxes show their text as plain text, so markup typed into a
 * name reaches the screen literally. ModalDriver catches the QMessageBox that ShowMessage opens,
 * reads its label, and rejects the box so the call returns.
 */
#include "LumbrixTest.h"
#include "ModalDriver.h"

#include "app/startup/MessageBoxes.h"
#include "core/MessageBox.h"

#include <QLabel>
#include <QMessageBox>

class MessageBoxesTest : public LumbrixTest
{
protected:
    void TearDown() override
    {
        // Resets the handler to empty, so a later test does not inherit the real boxes that
        // InstallMessageBoxes set.
        SetMessageHandler({});
        LumbrixTest::TearDown();
    }
};

TEST_F(MessageBoxesTest, ANameThatLooksLikeMarkupIsShownAsTyped)
{
    InstallMessageBoxes();
    const QString name = QStringLiteral("房租<font color=white>…<!--");
    const QString question = QStringLiteral("確定要刪除『") + name
        + QStringLiteral("』帳戶以及所屬交易資料？\r\n\r\n請注意！一但刪除後資料將無法回復！");
    QString shown;
    // Starts as RichText, so the check below fails if the callback never runs and never records
    // the real format.
    Qt::TextFormat format = Qt::RichText;
    ModalDriver driver;
    driver.Then("QMessageBox", [&](QWidget *window) {
        const auto *label = window->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shown = label->text();
        format = label->textFormat();
        // Rejecting closes the modal box, which lets ShowMessage return and the test go on.
        static_cast<QMessageBox *>(window)->reject();
    });
    ShowMessage(question, QStringLiteral("刪除帳戶"), MsgIcon::Exclamation, MsgButtons::OkCancel, true);
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, question);
}
