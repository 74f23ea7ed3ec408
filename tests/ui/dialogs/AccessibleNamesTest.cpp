/*
 * Checks that four entry dialogs, once Init has run, carry an accessible name equal to their
 * non-empty window title. It also checks that every control with a name of its own has an
 * accessible name. The dialogs are never shown, so only the properties set by construction and
 * Init are read. Two controls are checked against their exact names.
 */
#include "DialogTest.h"

#include "ui/dialogs/frmDate.h"
#include "ui/dialogs/frmNewAccount.h"
#include "ui/dialogs/frmNewExpense.h"
#include "ui/dialogs/frmNewRevenue.h"

#include <memory>

using AccessibleNamesTest = DialogTest;

TEST_F(AccessibleNamesTest, EveryDialogAndEachOfItsControlsIsNamed)
{
    auto account = std::make_unique<frmNewAccount>();
    account->Init(QStringLiteral("Expense"), QStringLiteral("0"), QStringLiteral("New"));
    auto revenue = std::make_unique<frmNewRevenue>();
    revenue->Init(QStringLiteral("New"), QString(), QStringLiteral("0"));
    auto expense = std::make_unique<frmNewExpense>();
    expense->Init(QStringLiteral("New"), QString(), QStringLiteral("0"));
    auto period = std::make_unique<frmDate>();
    period->Init();

    // A list of base pointers lets one loop cover dialogs of different classes.
    for (QDialog *dialog : std::initializer_list<QDialog *>{account.get(), revenue.get(), expense.get(), period.get()}) {
        EXPECT_EQ(dialog->accessibleName(), dialog->windowTitle());
        EXPECT_FALSE(dialog->windowTitle().isEmpty());
        // findChildren searches the whole tree, so nested controls are checked too. Widgets
        // without an object name are skipped.
        for (QWidget *control : dialog->findChildren<QWidget *>()) {
            // Qt's own inner parts of a control carry "qt_" names.
            if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"))) {
                EXPECT_FALSE(control->accessibleName().isEmpty())
                    << dialog->objectName().toStdString() << "." << control->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(Child<QLineEdit>(revenue.get(), QStringLiteral("txtAmount"))->accessibleName(), QStringLiteral("收入金額"));
    EXPECT_EQ(Child<QComboBox>(expense.get(), QStringLiteral("cmbType"))->accessibleName(), QStringLiteral("類型"));
}
