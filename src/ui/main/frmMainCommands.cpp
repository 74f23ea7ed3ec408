// The main window's commands: what the toolbar, the popup menus and the
// double-clicks do. The entry dialogs write the book themselves and leave
// their outcome in the pending-change state, which is applied as soon as
// they close.

#include "ui/main/frmMain.h"

#include "core/EndProgram.h"
#include "core/MessageBox.h"
#include "core/ShowError.h"
#include "app/login/frmLogin.h"
#include "backup/BookBackup.h"
#include "backup/BookCheck.h"
#include "data/Connection.h"
#include "data/ChangeGroup.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"
#include "ui/dialogs/frmDate.h"
#include "ui/dialogs/frmNewAccount.h"
#include "ui/dialogs/frmNewExpense.h"
#include "ui/dialogs/frmNewRevenue.h"
#include "ui/main/AccountName.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/ProductInfo.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmHelp.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <memory>

namespace {

const QString Module = QStringLiteral("frmMain");
const QString lineBreak = QStringLiteral("\r\n");

bool isTransactionRow(const QString &tag)
{
    return !tag.isEmpty() && tag != QLatin1String("Total");
}

// The selected node's text preselects the account of a new transaction.
QString nodeText(const QTreeWidgetItem *node)
{
    return node ? node->text(0) : QString();
}

// An account node's ID goes along with its text, so that the account the
// node stands for is preselected even where another one has its name.
QString nodeAccountID(const QTreeWidgetItem *node)
{
    if (NavigationTree::Tag(node) != QLatin1String("Account"))
        return {};
    return AccountIdOf(NavigationTree::Key(node), NavigationTree::ParentKey(node));
}

} // namespace

void frmMain::connectCommands()
{
    using Command = void (frmMain::*)();
    const struct {
        QMenu *menu;
        const char *item;
        Command command;
    } items[] = {
        {popupList_, "mnuPopupLVNewExpense", &frmMain::NewExpense},
        {popupList_, "mnuPopupLVUpdateExpense", &frmMain::EditTransaction},
        {popupList_, "mnuPopupLVDeleteExpense", &frmMain::DeleteExpense},
        {popupList_, "mnuPopupLVNewRevenue", &frmMain::NewRevenue},
        {popupList_, "mnuPopupLVUpdateRevenue", &frmMain::EditTransaction},
        {popupList_, "mnuPopupLVDeleteRevenue", &frmMain::DeleteRevenue},
        {popupList_, "mnuPopupLVSetPeriod", &frmMain::SetPeriod},
        {popupList_, "mnuPopupLVImport", &frmMain::ImportFile},
        {popupList_, "mnuPopupLVExport", &frmMain::ExportList},
        {popupTree_, "mnuPopupTVNewAccount", &frmMain::NewAccount},
        {popupTree_, "mnuPopupTVUpdateAccount", &frmMain::UpdateAccount},
        {popupTree_, "mnuPopupTVDeleteAccount", &frmMain::DeleteAccount},
        {popupTree_, "mnuPopupTVNewExpense", &frmMain::NewExpense},
        {popupTree_, "mnuPopupTVNewRevenue", &frmMain::NewRevenue},
    };
    for (const auto &item : items) {
        if (QAction *action = item.menu->findChild<QAction *>(QLatin1String(item.item)))
            connect(action, &QAction::triggered, this, [this, command = item.command] {
                const ReportScope operation;
                (this->*command)();
            });
    }
}

void frmMain::ToolBar_ButtonClick(const QString &key)
{
    const ReportScope operation;
    using Command = void (frmMain::*)();
    static const QHash<QString, Command> commands{
        {QStringLiteral("NewTransaction"), &frmMain::NewTransaction},
        {QStringLiteral("NewAccount"), &frmMain::NewAccount},
        {QStringLiteral("SetPeriod"), &frmMain::SetPeriod},
        {QStringLiteral("ChangeDB"), &frmMain::ChangeDataFile},
        {QStringLiteral("Exit"), &frmMain::mnuFileExit_Click},
        {QStringLiteral("Help"), &frmMain::ShowHelp},
        {QStringLiteral("About"), &frmMain::ShowAbout},
        {QStringLiteral("Undo"), &frmMain::UndoChange},
        {QStringLiteral("Redo"), &frmMain::RedoChange},
        {QStringLiteral("History"), &frmMain::ShowHistory},
        {QStringLiteral("Import"), &frmMain::ImportFile},
    };
    if (const auto command = commands.constFind(key); command != commands.constEnd()) {
        (this->**command)();
        return;
    }
    const QAction *button = toolBar_->findChild<QAction *>(key);
    ShowMessage(QStringLiteral("『") + (button ? button->toolTip() : key) + QStringLiteral("』功能尚未完成"), {},
                MsgIcon::Information);
}

void frmMain::mnuFileExit_Click()
{
    close();
}

void frmMain::ListView_DblClick()
{
    const ReportScope operation;
    EditTransaction();
}

void frmMain::runModal(QDialog &dialog)
{
    dialog.exec();
    // The window manager may or may not hand the activation back to this
    // window; what the dialog changed must show either way.
    Form_Activate();
}

void frmMain::openTransactionDialog(const QString &catalog, const QString &mode, const QString &accountName,
                                    const QString &transactionID, const QString &accountID)
{
    std::unique_ptr<TransactionDialog> dialog;
    if (catalog == QLatin1String("Revenue"))
        dialog = std::make_unique<frmNewRevenue>(this);
    else
        dialog = std::make_unique<frmNewExpense>(this);
    dialog->Init(mode, accountName, transactionID, accountID);
    runModal(*dialog);
}

void frmMain::openAccountDialog(const QString &catalog, const QString &accountID, const QString &mode)
{
    frmNewAccount dialog(this);
    dialog.Init(catalog, accountID, mode);
    runModal(dialog);
}

void frmMain::NewExpense()
{
    const QTreeWidgetItem *node = treeView_->SelectedNode();
    openTransactionDialog(QStringLiteral("Expense"), QStringLiteral("New"), nodeText(node), QStringLiteral("0"),
                          nodeAccountID(node));
}

void frmMain::NewRevenue()
{
    const QTreeWidgetItem *node = treeView_->SelectedNode();
    openTransactionDialog(QStringLiteral("Revenue"), QStringLiteral("New"), nodeText(node), QStringLiteral("0"),
                          nodeAccountID(node));
}

void frmMain::NewTransaction()
{
    if (NavigationTree::Key(treeView_->SelectedNode()) == QLatin1String("Lumbrix"))
        return;
    if (selectionIn({"Revenue"}))
        NewRevenue();
    else if (selectionIn({"Expense", "Creditcard"}))
        NewExpense();
}

void frmMain::EditTransaction()
{
    const QString row = listView_->SelectedTag();
    if (!isTransactionRow(row))
        return;
    const QString list = listView_->Model().ListTag();
    if (list == QLatin1String("Revenue") || list == QLatin1String("Expense") || list == QLatin1String("Creditcard"))
        openTransactionDialog(list, QStringLiteral("Edit"), QStringLiteral("none"), row);
}

void frmMain::deleteTransaction(const QString &procedure)
{
    const QString id = listView_->SelectedTag();
    if (!isTransactionRow(id))
        return;
    // The row is deleted from the table the list was filled from. The items
    // on offer follow the tree's selection, which an added account moves
    // without refilling the list, so an expense row may be offered for
    // deletion as a revenue: its ID must never reach the other table.
    const QString list = listView_->Model().ListTag();
    QString (*statement)(const QString &) = nullptr;
    if (list == QLatin1String("Revenue"))
        statement = SqlDeleteRevenue;
    else if (list == QLatin1String("Expense") || list == QLatin1String("Creditcard"))
        statement = SqlDeleteExpense;
    else
        return;
    if (ShowMessage(QStringLiteral("確定要刪除此筆交易？"), QStringLiteral("刪除交易"), MsgIcon::Question,
                    MsgButtons::OkCancel)
        != MsgAnswer::Ok)
        return;
    if (!DoSQL(statement(id)))
        ShowError(procedure, Module, AppErrorNumber, QStringLiteral("刪除交易失敗！"));
    TransactionChanged = true;
    Form_Activate();
    TransactionChanged = false;
}

void frmMain::DeleteExpense()
{
    deleteTransaction(QStringLiteral("mnuPopupLVDeleteExpense_Click()"));
}

void frmMain::DeleteRevenue()
{
    deleteTransaction(QStringLiteral("mnuPopupLVDeleteRevenue_Click()"));
}

void frmMain::NewAccount()
{
    if (NavigationTree::Key(treeView_->SelectedNode()) == QLatin1String("Lumbrix"))
        return;
    QString catalog;
    for (const char *key : {"Revenue", "Expense", "Creditcard"}) {
        if (selectionIn({key})) {
            catalog = QLatin1String(key);
            break;
        }
    }
    openAccountDialog(catalog, QStringLiteral("0"), QStringLiteral("New"));
}

void frmMain::UpdateAccount()
{
    const QTreeWidgetItem *selected = treeView_->SelectedNode();
    const QString catalog = NavigationTree::ParentKey(selected);
    openAccountDialog(catalog, AccountIdOf(NavigationTree::Key(selected), catalog), QStringLiteral("Edit"));
}

void frmMain::DeleteAccount()
{
    const QTreeWidgetItem *selected = treeView_->SelectedNode();
    if (!selected)
        return;
    const QString question = QStringLiteral("確定要刪除『") + nodeText(selected)
        + QStringLiteral("』帳戶以及所屬交易資料？") + lineBreak + lineBreak
        + QStringLiteral("請注意！一但刪除後資料將無法回復！");
    const QString title = QStringLiteral("刪除帳戶");
    if (ShowMessage(question, title, MsgIcon::Exclamation, MsgButtons::OkCancel, true) != MsgAnswer::Ok)
        return;
    const QString catalog = NavigationTree::ParentKey(selected);
    const QString id = AccountIdOf(NavigationTree::Key(selected), catalog);
    const QString procedure = QStringLiteral("mnuPopupTVDeleteAccount_Click()");
    // An account the book still holds keeps its transactions and its node.
    // The two statements are one change: undone together, and kept together
    // before the user is told.
    bool transactionsDeleted = false;
    {
        ChangeGroup group(title);
        if (!DoSQL(SqlDeleteAccount(id))) {
            ShowError(procedure, Module, AppErrorNumber, QStringLiteral("刪除帳戶失敗！"));
            return;
        }
        transactionsDeleted = DoSQL(SqlDeleteAccountTransactions(catalog, id));
        StoreError error;
        if (!group.Close(&error)) {
            ShowError(procedure, Module, QString::number(error.number), error.description);
            return;
        }
    }
    if (transactionsDeleted)
        ShowMessage(QStringLiteral("資料已刪除！"), title, MsgIcon::Information);
    else
        ShowError(procedure, Module, AppErrorNumber, QStringLiteral("刪除交易所屬交易失敗！"));
    TransactionChanged = true;
    AccountDeleted = true;
    Form_Activate();
}

void frmMain::SetPeriod()
{
    frmDate dialog(this);
    dialog.Init();
    dialog.exec();
    SetListViewTitle();
    Form_Activate();
}

void frmMain::ChangeDataFile()
{
    // While this window is hidden the login is the program's only window;
    // closing it must not count as closing the program.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const auto restoreQuit = qScopeGuard([quitOnLastWindow] {
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    });

    hide();
    BackupOpenBookIfChanged();
    CheckOpenBookForNextLogin();
    CloseConnection();
    {
        frmLogin login;
        login.Init();
        login.exec();
    }
    // No book to go on with: the program ends without asking and without
    // saving anything.
    if (!gLoginOK) {
        EndProgram();
        return;
    }
    CreateConnection();
    LastNodeKey.clear();
    InitTreeView();
    SetListViewTitle();
    show();
    raise();
    activateWindow();
}

void frmMain::ShowHelp()
{
    // An install without its manual leaves the button without effect. A
    // window already open keeps the page its reader is on.
    const QString manual = ManualFile();
    if (!QFileInfo::exists(manual))
        return;
    if (!help_) {
        help_ = new frmHelp(this);
        help_->setAttribute(Qt::WA_DeleteOnClose);
        help_->Init(QUrl::fromLocalFile(manual));
    }
    help_->setWindowState(help_->windowState() & ~Qt::WindowMinimized);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void frmMain::ShowAbout()
{
    if (about_)
        about_->close();
    about_ = new frmAbout(this);
    about_->setAttribute(Qt::WA_DeleteOnClose);
    about_->show();
}
