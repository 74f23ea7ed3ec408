/*
 * Builds the account dialog and, on OK, checks the typed name and budget before it inserts a new
 * Account row or updates the edited one. Init must run before the dialog is shown. It sets Mode
 * and AccountID, fills the catalog list and, in edit mode, loads the stored name and budget and
 * keeps the name in storedName. cmdOK_Click validates the input, asks checkName whether the name
 * may be used, then calls InsertAccount or UpdateAccount. Those two leave what changed in the
 * pending-change globals. A failure to read back a new account's ID ends the program.
 */
#include "ui/dialogs/frmNewAccount.h"

#include "core/MessageBox.h"
#include "core/ShowError.h"
#include "data/AccountNames.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "ui/dialogs/AccountNameBox.h"
#include "ui/dialogs/AccountNameCheck.h"
#include "ui/dialogs/DialogParts.h"
#include "core/EndProgram.h"
#include "ui/dialogs/EntryChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString moduleName = QStringLiteral("frmNewAccount");

} // namespace

frmNewAccount::frmNewAccount(QWidget *parent) : QDialog(parent)
{
    setObjectName(moduleName);
    setModal(true);

    cmbAccountType = new QComboBox(this);
    cmbAccountType->setObjectName(QStringLiteral("cmbAccountType"));
    txtAccountName = new QLineEdit(this);
    txtAccountName->setObjectName(QStringLiteral("txtAccountName"));
    // Called with no stored name here; Init calls it again with the edited account's name once
    // that is known.
    LimitAccountName(txtAccountName, QString());
    txtBudget = new QLineEdit(this);
    txtBudget->setObjectName(QStringLiteral("txtBudget"));

    auto *fields = new QGridLayout;
    fields->addWidget(MakeCaption(this, QStringLiteral("lblAccountType"), QStringLiteral("帳戶類型："), cmbAccountType), 0, 0);
    fields->addWidget(cmbAccountType, 0, 1);
    fields->addWidget(MakeCaption(this, QStringLiteral("lblAccountName"), QStringLiteral("帳戶名稱："), txtAccountName), 1, 0);
    fields->addWidget(txtAccountName, 1, 1);
    fields->addWidget(MakeCaption(this, QStringLiteral("lblBudget"), QStringLiteral("每月預算："), txtBudget), 2, 0);
    fields->addWidget(txtBudget, 2, 1);
    fields->addWidget(MakeCaption(this, QStringLiteral("Label1"), QStringLiteral("元"), nullptr), 2, 2);
    fields->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MakeBanner(this));
    layout->addLayout(fields);
    layout->addWidget(MakeHelpFrame(this, QStringLiteral("Frame1"), QStringLiteral(" 說明 "), &lblHelp));
    layout->addLayout(MakeOkCancelRow(this, &cmdOK, &cmdCancel));
    setMinimumWidth(420);
    FitToScreen(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmNewAccount::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmNewAccount::Init(const QString &Catalog, const QString &AccountID, const QString &Mode)
{
    const QString lineBreak = QStringLiteral("\r\n");
    lblHelp->setText(QStringLiteral("帳戶類型：分為『收入』、『支出』、『信用卡』三種") + lineBreak
                     + QStringLiteral("帳戶名稱：可自己定義，例如『食』或是『吃吃喝喝』") + lineBreak
                     + QStringLiteral("每月預算：您可以針對每個帳戶訂定每個月的預算"));
    // Both values are upper-cased so "Edit", "edit" and "EDIT" all match below. A mode other than
    // NEW or EDIT only sets the help text, and OK then just accepts.
    this->Mode = Mode.toUpper();
    this->AccountID = AccountID.toUpper();

    if (this->Mode == QLatin1String("NEW")) {
        setWindowTitle(QStringLiteral("新增帳戶"));
        InitAccountType(Catalog);
        txtAccountName->clear();
        txtBudget->setText(QStringLiteral("0"));
    } else if (this->Mode == QLatin1String("EDIT")) {
        setWindowTitle(QStringLiteral("修改帳戶"));
        RecordSet records;
        // The query runs only for an ID that IsRecordID accepts, so read is false both for a
        // refused ID and for a failed query.
        const bool read = IsRecordID(this->AccountID) && RunSQL(SqlAccountByID(this->AccountID), records);
        if (!read || records.AtEOF()) {
            InitAccountType(Catalog);
            cmbAccountType->setEnabled(false);
            // The message is left empty only when the ID was valid but the query itself failed. A
            // refused ID or a query that found no row gets the not-found text.
            RefuseMissingRecord(this, cmdOK, read || !IsRecordID(this->AccountID)
                                                 ? QStringLiteral("找不到這個帳戶，可能已經刪除！")
                                                 : QString());
            return;
        }
        // The catalog comes from the stored row, not from the Catalog argument. The list stays
        // disabled because UpdateAccount writes only the name and budget.
        InitAccountType(records.Fields(QStringLiteral("CatalogID")).Value.toString());
        cmbAccountType->setEnabled(false);
        const QString name = records.Fields(QStringLiteral("Name")).Value.toString();
        LimitAccountName(txtAccountName, name);
        txtAccountName->setText(name);
        storedName = name;
        txtBudget->setText(AmountText(records.Fields(QStringLiteral("Budget")).Value));
        records.Close();
    }
}

// Lists the catalogs in AccountCatalogs order and selects the one whose key matches. An empty or
// unknown key leaves the first entry selected.
void frmNewAccount::InitAccountType(const QString &catalog)
{
    cmbAccountType->clear();
    int selected = 0;
    for (int index = 0; index < int(std::size(AccountCatalogs)); ++index) {
        cmbAccountType->addItem(QString::fromUtf16(AccountCatalogs[index].text));
        if (catalog == QLatin1String(AccountCatalogs[index].key))
            selected = index;
    }
    cmbAccountType->setCurrentIndex(selected);
}

QString frmNewAccount::selectedCatalog() const
{
    // qMax turns the -1 of a list with no selection into 0, so the lookup never indexes before the
    // table.
    const int index = qMax(0, cmbAccountType->currentIndex());
    return QLatin1String(AccountCatalogs[index].key);
}

// Checks run in this order: a name is present, the budget parses, the mode is known, the name is
// allowed, and then the row is written.
void frmNewAccount::cmdOK_Click()
{
    if (accountName().isEmpty()) {
        ShowMessage(QStringLiteral("請輸入帳戶名稱"));
        return;
    }
    const std::optional<qint32> budget = ConvertToLong(txtBudget->text());
    // A budget of 0 passes. For "-5" ConvertToLong gives -5, which shows the amount message, and
    // "abc" gives nothing, which shows the invalid-budget message. Both cases reset the box to
    // "0".
    if (!budget || *budget < 0) {
        ShowMessage(budget ? QStringLiteral("金額需大於 0，請重新輸入！")
                           : QStringLiteral("預算不正確，請重新輸入！"));
        txtBudget->setText(QStringLiteral("0"));
        return;
    }
    const bool adding = Mode == QLatin1String("NEW");
    if (!adding && Mode != QLatin1String("EDIT")) {
        accept();
        return;
    }
    const NameCheck check = checkName();
    // checkName has already focused and selected the refused name, so OK simply returns and the
    // dialog stays open.
    if (check == NameCheck::Refused)
        return;
    // A name that could not be checked (Unread) is reported the same way as a failed write.
    if (check == NameCheck::Unread || !(adding ? InsertAccount() : UpdateAccount())) {
        ShowError(QStringLiteral("cmdOK_Click()"), moduleName, AppErrorNumber,
                  adding ? QStringLiteral("新增帳戶資料失敗！") : QStringLiteral("更新帳戶資料失敗！"));
        return;
    }
    accept();
}

QString frmNewAccount::accountName() const
{
    return PlainAccountName(txtAccountName->text());
}

NameCheck frmNewAccount::checkName()
{
    const QString name = accountName();
    // A book made before names had to differ may hold two alike; the budget
    // of either still changes as long as its name stays.
    const bool editing = Mode == QLatin1String("EDIT");
    if (editing && name == PlainAccountName(storedName))
        return NameCheck::Accepted;
    const NameCheck check = CheckAccountName(selectedCatalog(), name, editing ? AccountID.toLongLong() : 0,
                                             QStringLiteral("CheckAccountName()"), moduleName);
    if (check == NameCheck::Refused) {
        // Focusing and selecting the whole name lets the user type a replacement at once.
        txtAccountName->setFocus();
        txtAccountName->selectAll();
    }
    return check;
}

// Inserts the row and then reads the new ID back as the first row of SqlAccountIDsDescending.
bool frmNewAccount::InsertAccount()
{
    const QString name = accountName();
    const QString catalog = selectedCatalog();
    if (!DoSQL(SqlInsertAccount(catalog, name, StoredNumber(txtBudget->text())))) {
        ShowError(QStringLiteral("InsertAccount()"), moduleName, AppErrorNumber, QStringLiteral("新增帳戶失敗！"));
        return false;
    }
    RecordSet records;
    if (!RunSQL(SqlAccountIDsDescending(), records) || records.AtEOF()) {
        ShowError(QStringLiteral("InsertAccount()"), moduleName, AppErrorNumber, QStringLiteral("取得帳戶編號失敗！"));
        // The row is already written but its ID is unknown, so the program is ended. false is
        // still returned in case EndProgram comes back.
        EndProgram();
        return false;
    }
    // The caller reads these globals after the dialog is accepted.
    AccountAdded = true;
    ChangedAccountName = name;
    ChangedAccountCatalog = catalog;
    ChangedAccountID = records.Fields(QStringLiteral("Id")).Value.toString();
    records.Close();
    return true;
}

// Writes only the name and budget; the catalog is never changed by an edit.
bool frmNewAccount::UpdateAccount()
{
    const QString name = accountName();
    if (!DoSQL(SqlUpdateAccount(AccountID, name, StoredNumber(txtBudget->text())))) {
        ShowError(QStringLiteral("UpdateAccount()"), moduleName, AppErrorNumber, QStringLiteral("更新帳戶失敗！"));
        return false;
    }
    AccountUpdated = true;
    ChangedAccountName = name;
    return true;
}

void frmNewAccount::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The name field is focused and selected only on the first show. Later shows keep whatever
    // focus the user left.
    if (FirstPaintDone)
        return;
    txtAccountName->setFocus();
    txtAccountName->selectAll();
    FirstPaintDone = true;
}
