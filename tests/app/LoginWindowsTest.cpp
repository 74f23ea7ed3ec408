/*
 * Checks the three login windows for screen-reader names and masked password entry, building each
 * window directly and finding its children by object name. One test walks a table that holds, for
 * each window, its expected caption and the accessible name of each named field. It then sweeps
 * every label, line edit, combo box and button for a non-empty name. The other test checks that
 * the password boxes mask their input with a star.
 */
#include "LumbrixTest.h"

#include "app/login/frmChangePwd.h"
#include "app/login/frmLogin.h"
#include "app/login/frmNewDB.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The fixture adds nothing to LumbrixTest; it only groups the tests below under one suite name.
class LoginWindowsTest : public LumbrixTest
{
};

// Every window and every control a user reaches is named for screen readers:
// a window by its caption, a field by the label beside it.
TEST_F(LoginWindowsTest, LoginWindowsNameEveryControl)
{
    // One window under test, owned here so it is destroyed with the case. Its caption is expected
    // both as the window title and as the accessible name.
    struct Case {
        std::unique_ptr<QWidget> window;
        QString caption;
        QList<QPair<QString, QString>> fields; // object name, accessible name
    };
    // frmChangePwd is expected to carry the same caption as frmLogin, while frmNewDB has its own.
    Case cases[] = {
        {std::make_unique<frmLogin>(), QStringLiteral("登入 Lumbrix"),
         {{"cmbDB", "帳戶"}, {"txtPassword", "密碼"}, {"cmdLogin", "登入"}, {"cmdChangePwd", "變更密碼"},
          {"cmdNewDB", "開新檔案"}, {"cmdCancel", "取消"}}},
        {std::make_unique<frmChangePwd>(), QStringLiteral("登入 Lumbrix"),
         {{"txtOldPassword", "舊密碼"}, {"txtNewPassword", "新密碼"}, {"txtConfirmNew", "確認新密碼"},
          {"cmdOK", "確定"}, {"cmdCancel", "取消"}}},
        {std::make_unique<frmNewDB>(), QStringLiteral("開新檔案"),
         {{"txtDBName", "帳戶"}, {"lblInitialPassword", "新帳本的初始密碼為 lumbrix，登入後請按「變更密碼」更改。"},
          {"cmdOK", "確定"}, {"cmdCancel", "取消"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(c.window->windowTitle(), c.caption);
        EXPECT_EQ(c.window->accessibleName(), c.caption);
        for (const auto &[object, name] : c.fields) {
            auto *field = c.window->findChild<QWidget *>(object);
            // ASSERT ends the test on a missing child, because dereferencing a null field on the
            // next line would crash.
            ASSERT_NE(field, nullptr) << object.toStdString();
            EXPECT_EQ(field->accessibleName(), name) << object.toStdString();
        }
        // findChildren searches recursively, so nested controls that the table does not list are
        // swept too.
        const QList<QWidget *> controls = c.window->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            // Only these four kinds must be named; other widgets, such as containers, are not
            // checked.
            if (qobject_cast<QLabel *>(control) || qobject_cast<QLineEdit *>(control)
                || qobject_cast<QComboBox *>(control) || qobject_cast<QPushButton *>(control)) {
                EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
            }
        }
    }
}

TEST_F(LoginWindowsTest, PasswordBoxesShowAStarForEachCharacter)
{
    // frmChangePwd must hold exactly three line edits, and frmLogin adds only its password field,
    // so the total is four.
    frmChangePwd change;
    frmLogin login;
    QList<QLineEdit *> boxes = change.findChildren<QLineEdit *>();
    boxes << login.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    ASSERT_EQ(boxes.size(), 4);
    for (QLineEdit *box : boxes) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password) << box->objectName().toStdString();
        // The echo character of a password box comes from the style hint, so the star is asked of
        // the box's style.
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), u'*')
            << box->objectName().toStdString();
    }
}
