/*
 * Adds a payment type list and a paid check box to the shared transaction dialog, and writes the
 * Expense table. cmbType's rows and TypeIDs run in parallel: row 0 is cash with ID "0", and each
 * later row is a credit-card account with its ID. So the current row index gives the type ID.
 * Through the overrides the shared dialog fills the list, selects a type for a new or stored
 * expense, and writes the row. The row's Paid flag is derived from the type and the check box.
 */
#include "ui/dialogs/frmNewExpense.h"

#include "core/ShowError.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"
#include "ui/dialogs/DialogParts.h"
#include "core/EndProgram.h"
#include "ui/dialogs/HoverHelp.h"
#include "ui/dialogs/NameComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString moduleName = QStringLiteral("frmNewTransaction");
const QString cashText = QStringLiteral("現金");

const TransactionTexts expenseTexts{
    moduleName,
    QStringLiteral("Expense"),
    QStringLiteral("支出帳戶："),
    QStringLiteral("支出金額："),
    QStringLiteral("新增支出"),
    QStringLiteral("修改支出"),
    QStringLiteral("如果您不曉得要填什麼資料，請將滑鼠游標指到標題，如『支出帳戶』，在說明即會出現說明文字"),
    QStringLiteral("如果您不曉得要填什麼資料，請將滑鼠游標指到標題，如『支出帳戶』，在說明即會出現說明文字。"),
    QStringLiteral("請選擇支出所屬帳戶！"),
    QStringLiteral("請輸入支出金額，支出金額需大於0！"),
    QStringLiteral("請輸入支出日期，例如 2003/01/01，或是按下按鈕選取日期！"),
    QStringLiteral("請輸入此支出的說明：\r\n例如『新光三越買一件衣服』！"),
    QStringLiteral("取得支出帳戶名稱資料失敗！"),
    QStringLiteral("新增支出資料失敗！"),
    QStringLiteral("更新支出資料失敗！"),
    QStringLiteral("尚未建立任何支出帳戶，請先新增支出帳戶！"),
    QStringLiteral("請選擇支出帳戶！"),
    QStringLiteral("找不到這筆支出資料，可能已經刪除！"),
    &SqlExpenseByID,
};

// Paid is handed to the SQL builders as the text True or False.
QString paidLiteral(bool paid)
{
    return paid ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

frmNewExpense::frmNewExpense(QWidget *parent) : TransactionDialog(expenseTexts, parent)
{
    setObjectName(QStringLiteral("frmNewExpense"));
    cmbType = new NameComboBox(QStringLiteral("cmbType"), this);
    chkPaid = new QCheckBox(QStringLiteral("已繳款"), this);
    chkPaid->setObjectName(QStringLiteral("chkPaid"));
    chkPaid->setAccessibleName(QStringLiteral("已繳款"));
    // Hidden until a card expense is being edited.
    chkPaid->hide();

    auto *lblType = MakeCaption(this, QStringLiteral("lblType"), QStringLiteral("類　　型："), cmbType);
    FieldGrid()->addWidget(lblType, 2, 0);
    FieldGrid()->addWidget(cmbType, 2, 1);
    FieldGrid()->addWidget(chkPaid, 2, 2);
    Help()->Add(lblType, QStringLiteral("請選擇支出類型：\r\n現金或是任一信用卡帳戶！"));
    // The amount field is found by its object name, and the type list and check box are placed
    // after it in tab order.
    setTabOrder(findChild<QLineEdit *>(QStringLiteral("txtAmount")), cmbType);
    setTabOrder(cmbType, chkPaid);

    connect(cmbType, &QComboBox::currentIndexChanged, this, &frmNewExpense::cmbType_Click);
}

void frmNewExpense::InitType()
{
    RecordSet records;
    // Without the card accounts the type list cannot be built, so the program is ended.
    if (!RunSQL(SqlAccountsByCatalog(QStringLiteral("Creditcard")), records)) {
        ShowError(QStringLiteral("InitType()"), moduleName, AppErrorNumber,
                  QStringLiteral("取得信用卡帳戶名稱資料失敗！"));
        EndProgram();
        return;
    }
    cmbType->clear();
    cmbType->addItem(cashText);
    // The list restarts with "0" for cash, so each TypeIDs index matches the combo row of the same
    // index.
    TypeIDs = QStringList{QStringLiteral("0")};
    for (; !records.AtEOF(); records.MoveNext()) {
        cmbType->addItem(records.Fields(QStringLiteral("Name")).Value.toString());
        TypeIDs << records.Fields(QStringLiteral("Id")).Value.toString();
    }
    records.Close();
    cmbType->setCurrentIndex(0);
}

void frmNewExpense::SelectTypeName(const QString &name)
{
    // The loop does not stop at a match, so with two equal names the last one is selected. With no
    // match the selection stays.
    for (int index = 0; index < cmbType->count(); ++index) {
        if (cmbType->itemText(index) == name)
            cmbType->setCurrentIndex(index);
    }
}

void frmNewExpense::SelectTypeID(qlonglong typeID)
{
    // ID 0 always means cash (row 0). An ID found in no row leaves the selection unchanged.
    if (typeID == 0) {
        cmbType->setCurrentIndex(0);
        return;
    }
    for (int index = 0; index < TypeIDs.size(); ++index) {
        if (TypeIDs[index].toLongLong() == typeID)
            cmbType->setCurrentIndex(index);
    }
}

void frmNewExpense::ShowNewExtras(const QString &accountName, const QString &accountID)
{
    // Account IDs are unique over all catalogs: an expense account's ID is
    // no card's, and the type stays cash.
    if (accountID.isEmpty())
        SelectTypeName(accountName);
    else
        SelectTypeID(accountID.toLongLong());
    chkPaid->hide();
}

void frmNewExpense::ShowRecordExtras(const RecordSet &record)
{
    // Selecting the type fires cmbType_Click, which resets the box. The check state is therefore
    // set only after the selection, from the stored Paid value.
    SelectTypeID(record.Fields(QStringLiteral("Type")).Value.toLongLong());
    chkPaid->setVisible(!isCash());
    chkPaid->setChecked(!isCash() && record.Fields(QStringLiteral("Paid")).Value.toBool());
}

void frmNewExpense::cmbType_Click()
{
    // Only edits show the box. A new expense takes its paid state from the type at insert time.
    if (!IsEditMode())
        return;
    // Cash is paid on the spot; a card charge starts out unpaid.
    chkPaid->setVisible(!isCash());
    // Cash turns the hidden box on; a card turns the visible box off.
    chkPaid->setChecked(isCash());
}

QString frmNewExpense::selectedTypeID() const
{
    // value() falls back to "0" for a -1 index, so a list with no selection counts as cash.
    return TypeIDs.value(cmbType->currentIndex(), QStringLiteral("0"));
}

bool frmNewExpense::isCash() const
{
    return selectedTypeID() == QLatin1String("0");
}

bool frmNewExpense::InsertExpense()
{
    const QString typeID = selectedTypeID();
    // A new expense is paid only when it is cash; a card charge is stored unpaid.
    if (!DoSQL(SqlInsertExpense(SelectedAccountID(), DateValue(), AmountValue(), DescriptionValue(),
                                typeID, paidLiteral(typeID == QLatin1String("0"))))) {
        ShowError(QStringLiteral("InsertExpense()"), moduleName, AppErrorNumber,
                  QStringLiteral("新增一筆支出資料失敗！"));
        return false;
    }
    return true;
}

bool frmNewExpense::UpdateExpense()
{
    if (!DoSQL(SqlUpdateExpense(TransactionID, SelectedAccountID(), DateValue(), AmountValue(),
                                DescriptionValue(), selectedTypeID(), paidLiteral(isCash() || chkPaid->isChecked())))) {
        ShowError(QStringLiteral("UpdateExpense()"), moduleName, AppErrorNumber,
                  QStringLiteral("更新支出資料失敗！"));
        return false;
    }
    return true;
}
