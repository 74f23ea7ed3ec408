// Files in and out of the main window: the import window, and the shown list
// (as searched) written as CSV.

#include "ui/main/frmMain.h"

#include "core/MessageBox.h"
#include "export/ListCsv.h"
#include "ui/dialogs/frmImport.h"
#include "ui/main/TransactionListView.h"

#include <QDir>
#include <QFileDialog>

void frmMain::ImportFile()
{
    frmImport dialog(this);
    dialog.exec();
    Form_Activate();
}

void frmMain::ExportList()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("匯出清單"),
                                                      QDir::home().filePath(QStringLiteral("清單.csv")),
                                                      QStringLiteral("CSV 檔 (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteListCsv(listView_->Model(), {TransactionListModel::TagRole, TransactionListModel::ValueRole}, path,
                      &error))
        ShowMessage(QStringLiteral("無法匯出清單。\r\n") + error);
}
