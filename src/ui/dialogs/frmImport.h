#pragma once
// The import window: which file, in which format, into which accounts; a
// preview of what would arrive, what is already there and what cannot go
// anywhere; then the whole file as one change.

#include "import/ImportFile.h"
#include "import/ImportPlan.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class ImportReader;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

class frmImport : public QDialog
{
    Q_OBJECT

public:
    explicit frmImport(QWidget *parent = nullptr);

    QLineEdit *txtFile;
    QPushButton *cmdBrowse;
    QComboBox *cmbFormat;
    QComboBox *cmbExpenseAccount;
    QComboBox *cmbRevenueAccount;
    QComboBox *cmbCard;
    QComboBox *cmbDateOrder;
    QComboBox *cmbMapping;
    QLineEdit *txtColumns;
    QPushButton *cmdPreview;
    QTableWidget *tblPreview;
    QListWidget *lstRefusals;
    QLabel *lblSummary;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    // Shown while a file is being read.
    QProgressBar *barReading;
    QPushButton *cmdStop;

    bool IsReading() const;
    // Closing the window stops a reading still going.
    void reject() override;

private:
    void fillAccounts();
    void fillMappings();
    void cmdBrowse_Click();
    void cmbMapping_Activated();
    void cmdPreview_Click();
    void cmdOK_Click();
    void choicesChanged();
    void cmdStop_Click();
    void fileRead(const ImportReading &reading);
    void showReading(bool reading);
    void showPlan();
    std::optional<ImportChoices> choices();

    ImportReader *reader_;
    ImportPlan plan_;
};
