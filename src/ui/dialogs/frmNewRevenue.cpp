/*
 * Gives the shared transaction dialog its revenue texts and its writes to the Revenue table, with
 * no extra fields. InsertRevenue and UpdateRevenue build the SQL from the base's selected account,
 * date, amount and description. On failure they report the error under frmNewRevenue and return
 * false.
 */
#include "ui/dialogs/frmNewRevenue.h"

#include "core/ShowError.h"
#include "data/modSQL.h"
#include "data/modSQLTableRevenue.h"

namespace {

const QString moduleName = QStringLiteral("frmNewRevenue");

// The texts are positional: each one fills the TransactionTexts member in declaration order, so
// this list must follow the same order as the expense table.
const TransactionTexts revenueTexts{
    moduleName,
    QStringLiteral("Revenue"),
    QStringLiteral("收入帳戶："),
    QStringLiteral("收入金額："),
    QStringLiteral("新增收入"),
    QStringLiteral("修改收入"),
    QStringLiteral("如果您不曉得要填什麼資料，請將滑鼠游標指到標題，如『收入帳戶』，在說明即會出現說明文字"),
    QStringLiteral("如果您不曉得要填什麼資料，請將滑鼠游標指到標題，如『收入帳戶』，在說明即會出現說明文字"),
    QStringLiteral("請選擇收入所屬帳戶！"),
    QStringLiteral("請輸入收入金額，收入金額需大於0！"),
    QStringLiteral("請輸入收入日期，例如 2003/01/01，或是按下按鈕選取日期！"),
    QStringLiteral("請輸入此收入的說明：\r\n例如『5月份薪資』！"),
    QStringLiteral("取得收入帳戶名稱資料失敗！"),
    QStringLiteral("新增收入資料失敗！"),
    QStringLiteral("更新收入資料失敗！"),
    QStringLiteral("尚未建立任何收入帳戶，請先新增收入帳戶！"),
    QStringLiteral("請選擇收入帳戶！"),
    QStringLiteral("找不到這筆收入資料，可能已經刪除！"),
    &SqlRevenueByID,
};

} // namespace

frmNewRevenue::frmNewRevenue(QWidget *parent) : TransactionDialog(revenueTexts, parent)
{
    setObjectName(moduleName);
}

bool frmNewRevenue::InsertRevenue()
{
    if (!DoSQL(SqlInsertRevenue(SelectedAccountID(), DateValue(), AmountValue(), DescriptionValue()))) {
        ShowError(QStringLiteral("InsertRevenue()"), moduleName, AppErrorNumber,
                  QStringLiteral("新增一筆收入資料失敗！"));
        return false;
    }
    return true;
}

bool frmNewRevenue::UpdateRevenue()
{
    // TransactionID identifies the stored revenue being edited.
    if (!DoSQL(SqlUpdateRevenue(TransactionID, SelectedAccountID(), DateValue(), AmountValue(), DescriptionValue()))) {
        ShowError(QStringLiteral("UpdateRevenue()"), moduleName, AppErrorNumber,
                  QStringLiteral("更新收入資料失敗！"));
        return false;
    }
    return true;
}
