/*
 * Drives the main window's program commands: switching to another book through the login dialog,
 * cancelling that login, and the About box. Login dialogs are answered by ModalStep handlers set
 * up before the command is triggered. Each test then checks the shared program state and the
 * window itself; that state is the connection, the book name, the recorded messages and the
 * launched addresses.
 */
#include "CommandsFixture.h"

#include "core/PasswordHash.h"
#include "core/Settings.h"
#include "ui/panes/BrowserPane.h"
#include "ui/main/ProductInfo.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

class ProgramCommandsTest : public CommandsFixture
{
protected:
    // Returns a handler that picks BOOK in the login's book list, types the initial password and
    // presses the login button, so ChangeDB goes on to that book.
    static ModalStep LogInto(const QString &book)
    {
        return ModalStep([book](QDialog *login) {
            login->findChild<QComboBox *>(QStringLiteral("cmbDB"))->setCurrentText(book);
            login->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(InitialPassword);
            login->findChild<QPushButton *>(QStringLiteral("cmdLogin"))->click();
        });
    }
};

} // namespace

TEST_F(ProgramCommandsTest, ACancelledLoginForAnotherBookEndsTheProgramWithoutAsking)
{
    Start();
    const ModalStep step([](QDialog *login) {
        login->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    });
    Trigger("ChangeDB");
    // The handler must have met the login form and no other dialog.
    EXPECT_EQ(step.Seen(), QStringLiteral("frmLogin"));
    EXPECT_EQ(programEnded, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(gConn, nullptr);
    EXPECT_FALSE(window->isVisible());
    // A cancelled change ends the program before the placement and period settings are written, so
    // none of these keys exist afterwards.
    for (const char *key : {"PeriodMode", "WindowState", "TreeViewWidth"})
        EXPECT_FALSE(GetSetting(QLatin1String(key)).isValid()) << key;
}

TEST_F(ProgramCommandsTest, ChangingTheBookRebuildsTheTreeFromTheOtherBook)
{
    MakeBook(QStringLiteral("Shop"));
    Start();
    Select("Expense2");
    const ModalStep step = LogInto(QStringLiteral("Shop"));
    Trigger("ChangeDB");
    EXPECT_EQ(step.Seen(), QStringLiteral("frmLogin"));
    EXPECT_EQ(programEnded, 0);
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(gConn, nullptr);
    EXPECT_EQ(gDBName, QStringLiteral("Shop"));
    NavigationTree *tree = window->TreeView();
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Shop"));
    // Expense has no children in the new book, which shows the tree was rebuilt from Shop and did
    // not keep Expense2 from the old one.
    EXPECT_EQ(tree->Node(QStringLiteral("Expense"))->childCount(), 0);
    // The selection falls back to Today, both in the tree and in the remembered last node, because
    // Expense2 was selected before the change.
    EXPECT_EQ(tree->SelectedNode(), tree->Node(QStringLiteral("Today")));
    EXPECT_EQ(LastNodeKey, QStringLiteral("Today"));
    EXPECT_FALSE(window->IE()->isHidden());
    EXPECT_EQ(window->lblTitle(1)->text(), QStringLiteral(" 顯示交易期間： 全部"));
}

// While the main window is hidden the login is the only window on screen;
// closing it must not end the running program.
TEST_F(ProgramCommandsTest, TheRunningProgramOutlivesTheLoginOfAnotherBook)
{
    MakeBook(QStringLiteral("Shop"));
    Start();
    const ModalStep step = LogInto(QStringLiteral("Shop"));
    // The command runs from inside the event loop, so the login closes while exec is running. The
    // later timer then exits with 42, and exec returning 42 shows nothing else quit the loop
    // first.
    QTimer::singleShot(0, window.get(), [this] {
        Trigger("ChangeDB");
        QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(42); });
    });
    EXPECT_EQ(QApplication::exec(), 42);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ProgramCommandsTest, TheAboutBoxShowsBesideTheWindowAndItsAddressOpensInTheBrowser)
{
    Start();
    Trigger("About");
    auto *about = window->findChild<QDialog *>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // No modal widget is active, so the box is open without blocking the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("關於 Lumbrix"));
    EXPECT_EQ(about->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Lumbrix 1.1"));
    EXPECT_EQ(about->findChild<QLabel *>(QStringLiteral("lblDescription"))->text(),
              QStringLiteral("Build 2005.01.27.01\n\nDeveloped by Brenwhist.\n\n請加入 Lumbrix 官方網站分享使用心得！"));
    // Every named control of the box, except Qt's internal qt_ children, must carry an accessible
    // name.
    for (QWidget *control : about->findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"))) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }

    auto *address = about->findChild<QLabel *>(QStringLiteral("lblURL"));
    const QPointF at = address->rect().center();
    // A press and release at the centre of the address label stand for a click, and the launched
    // list records the address handed to the browser.
    QMouseEvent press(QEvent::MouseButtonPress, at, address->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, address->mapToGlobal(at), Qt::LeftButton, {}, {});
    QApplication::sendEvent(address, &press);
    QApplication::sendEvent(address, &release);
    EXPECT_EQ(launched, QList<QUrl>{QUrl(ProductWebAddress)});

    // A second opening replaces the first box.
    Trigger("About");
    // Delivers pending deferred deletions so that a box scheduled with deleteLater is destroyed
    // before the boxes are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->findChildren<QDialog *>(QStringLiteral("frmAbout")).size(), 1);
    about = window->findChild<QDialog *>(QStringLiteral("frmAbout"));
    about->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    EXPECT_FALSE(about->isVisible());
}
