/*
 * Imports transactions from a statement or invoice file into the book. The user picks a file, a
 * format, a date order, the expense and revenue accounts, an optional card, and optional column
 * roles, which can be saved under a mapping name. Preview reads the file through ImportReader,
 * with a progress bar and a stop button. Finished then leads to fileRead, which builds a plan with
 * PlanImport and shows its rows, refusals and counts. Any change to the file, format, accounts,
 * card, date order or column roles stops a running read and disables Import, so OK writes only a
 * plan previewed with the current choices. OK applies the plan, saves the mapping and raises
 * TransactionChanged.
 */
#include "ui/dialogs/frmImport.h"

#include "core/MessageBox.h"
#include "core/Settings.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/ImportReader.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Settings group for saved column mappings: each key is a mapping name and its value is the column
// text.
const QString mappingGroup = QStringLiteral("ImportColumns");

// A combo box entry and what choosing it means.
template <typename Value>
struct Choice {
    // The text is a UTF-16 literal, so the tables stay constexpr. The constructor converts each
    // one with QString::fromUtf16.
    const char16_t *text;
    Value value;
};

// The entries are added to the combo box in this order, so choices() looks up the combo box index
// directly in this table.
constexpr Choice<ImportFormat> formatChoices[] = {
    {u"自動判斷", ImportFormat::Detect},
    {u"CSV 文字檔", ImportFormat::Csv},
    {u"OFX／QFX", ImportFormat::Ofx},
    {u"QIF", ImportFormat::Qif},
    {u"電子發票載具匯出檔", ImportFormat::Einvoice},
};

constexpr Choice<DateOrder> orderChoices[] = {
    {u"年/月/日", DateOrder::YearFirst},
    {u"日/月/年", DateOrder::DayMonthYear},
    {u"月/日/年", DateOrder::MonthDayYear},
};

QComboBox *makeCombo(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // Long account names are shortened in the box; the list shows them whole.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Wide enough for 16 characters, which keeps the two columns of choices from growing with the
    // longest name.
    combo->setMinimumContentsLength(16);
    return combo;
}

void fillAccountCombo(QComboBox *combo, const QString &catalog, const QString &none)
{
    combo->clear();
    // The "none" entry has no item data, so chosenName returns an empty name for it. If the query
    // fails, this entry is the only one left and no message is shown.
    combo->addItem(none);
    RecordSet accounts;
    if (!RunSQL(SqlAccountsByCatalog(catalog), accounts))
        return;
    for (; !accounts.AtEOF(); accounts.MoveNext()) {
        const QString name = accounts.Fields(QStringLiteral("Name")).Value.toString();
        combo->addItem(name, name);
        // The full name is also used as the tooltip, because the box may shorten it.
        combo->setItemData(combo->count() - 1, name, Qt::ToolTipRole);
    }
}

QString chosenName(const QComboBox *combo)
{
    // Reads item data, not text, so the "none" entry counts as no account.
    return combo->currentData().toString();
}

} // namespace

frmImport::frmImport(QWidget *parent) : QDialog(parent), reader_(new ImportReader(this))
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("匯入"));
    setAccessibleName(windowTitle());
    setModal(true);

    txtFile = new QLineEdit(this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    cmdBrowse = MakeButton(this, QStringLiteral("cmdBrowse"), QStringLiteral("瀏覽…"), QStringLiteral("選擇檔案"));
    cmbFormat = makeCombo(this, "cmbFormat");
    for (const auto &choice : formatChoices)
        cmbFormat->addItem(QString::fromUtf16(choice.text));
    cmbExpenseAccount = makeCombo(this, "cmbExpenseAccount");
    cmbRevenueAccount = makeCombo(this, "cmbRevenueAccount");
    cmbCard = makeCombo(this, "cmbCard");
    cmbDateOrder = makeCombo(this, "cmbDateOrder");
    for (const auto &choice : orderChoices)
        cmbDateOrder->addItem(QString::fromUtf16(choice.text));
    cmbMapping = makeCombo(this, "cmbMapping");
    // Editable so that a new name can be typed, and OK then saves the column roles under that
    // name.
    cmbMapping->setEditable(true);
    txtColumns = new QLineEdit(this);
    txtColumns->setObjectName(QStringLiteral("txtColumns"));
    txtColumns->setPlaceholderText(QStringLiteral("例如：日期,說明,金額"));
    txtColumns->setToolTip(QStringLiteral("檔案沒有標題列時，依序寫出每一欄的意義：日期、金額、支出、存入、說明或略過"));
    cmdPreview = MakeButton(this, QStringLiteral("cmdPreview"), QStringLiteral("預覽"), QStringLiteral("預覽"));

    // Two columns of choices, so the window stays low enough for a small or
    // magnified screen and leaves the height to the preview.
    auto *fields = new QGridLayout;
    // Puts the caption in the given column and the field in the next one. For example, place(1, 2,
    // ...) puts the caption in column 2 and the field in column 3; a span of 3 makes a field reach
    // column 3 from column 1.
    auto place = [&](int row, int column, const char *name, const QString &caption, QWidget *field, int span = 1) {
        fields->addWidget(MakeCaption(this, QLatin1String(name), caption, field), row, column);
        fields->addWidget(field, row, column + 1, 1, span);
    };
    place(0, 0, "lblFile", QStringLiteral("檔　　案："), txtFile, 3);
    fields->addWidget(cmdBrowse, 0, 4);
    place(1, 0, "lblFormat", QStringLiteral("格　　式："), cmbFormat);
    place(1, 2, "lblDateOrder", QStringLiteral("日期順序："), cmbDateOrder);
    place(2, 0, "lblExpenseAccount", QStringLiteral("支出帳戶："), cmbExpenseAccount);
    place(2, 2, "lblRevenueAccount", QStringLiteral("收入帳戶："), cmbRevenueAccount);
    place(3, 0, "lblCard", QStringLiteral("信 用 卡："), cmbCard);
    place(3, 2, "lblMapping", QStringLiteral("欄位設定："), cmbMapping);
    place(4, 0, "lblColumns", QStringLiteral("各欄意義："), txtColumns, 3);
    fields->addWidget(cmdPreview, 4, 4);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    tblPreview = new QTableWidget(0, 4, this);
    tblPreview->setObjectName(QStringLiteral("tblPreview"));
    tblPreview->setAccessibleName(QStringLiteral("將匯入的交易"));
    tblPreview->setHorizontalHeaderLabels(
        {QStringLiteral("日期"), QStringLiteral("金額"), QStringLiteral("說明"), QStringLiteral("記入")});
    tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPreview->verticalHeader()->hide();
    tblPreview->horizontalHeader()->setStretchLastSection(true);
    tblPreview->setMinimumHeight(fontMetrics().height() * 5);
    lstRefusals = new QListWidget(this);
    lstRefusals->setObjectName(QStringLiteral("lstRefusals"));
    lstRefusals->setAccessibleName(QStringLiteral("無法匯入的資料"));
    lstRefusals->setMaximumHeight(fontMetrics().height() * 4);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);

    barReading = new QProgressBar(this);
    barReading->setObjectName(QStringLiteral("barReading"));
    barReading->setAccessibleName(QStringLiteral("讀取檔案的進度"));
    // Progressed values go straight to setValue, so they are read on this 0–1000 scale.
    barReading->setRange(0, 1000);
    barReading->setFormat(QStringLiteral("正在讀取檔案… %p%"));
    cmdStop = MakeButton(this, QStringLiteral("cmdStop"), QStringLiteral("取消"), QStringLiteral("停止讀取檔案"));
    auto *reading = new QHBoxLayout;
    reading->addWidget(barReading, 1);
    reading->addWidget(cmdStop);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(reading);
    layout->addWidget(tblPreview, 1);
    layout->addWidget(lstRefusals);
    layout->addWidget(lblSummary);
    layout->addLayout(MakeOkCancelRow(this, &cmdOK, &cmdCancel));
    cmdOK->setText(QStringLiteral("匯入"));
    cmdOK->setAccessibleName(cmdOK->text());
    // OK stays disabled until a preview produces at least one row. Preview is the default button,
    // so Enter previews.
    cmdOK->setEnabled(false);
    cmdPreview->setDefault(true);

    // The accounts and saved mappings are read once, when the dialog is built.
    fillAccounts();
    fillMappings();
    showReading(false);
    FitToScreen(this);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmImport::cmdBrowse_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmImport::cmdPreview_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmImport::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImport::reject);
    connect(cmdStop, &QPushButton::clicked, this, &frmImport::cmdStop_Click);
    connect(reader_, &ImportReader::Progressed, barReading, &QProgressBar::setValue);
    connect(reader_, &ImportReader::Finished, this, &frmImport::fileRead);
    // activated fires only on a user choice, so filling the list does not overwrite the column
    // text.
    connect(cmbMapping, &QComboBox::activated, this, &frmImport::cmbMapping_Activated);
    for (QLineEdit *box : {txtFile, txtColumns})
        connect(box, &QLineEdit::textChanged, this, &frmImport::choicesChanged);
    for (QComboBox *combo : {cmbFormat, cmbExpenseAccount, cmbRevenueAccount, cmbCard, cmbDateOrder})
        connect(combo, &QComboBox::currentIndexChanged, this, &frmImport::choicesChanged);
}

void frmImport::fillAccounts()
{
    fillAccountCombo(cmbExpenseAccount, QStringLiteral("Expense"), QStringLiteral("（不匯入支出）"));
    fillAccountCombo(cmbRevenueAccount, QStringLiteral("Revenue"), QStringLiteral("（不匯入收入）"));
    fillAccountCombo(cmbCard, QStringLiteral("Creditcard"), QStringLiteral("（現金或銀行帳戶）"));
}

void frmImport::fillMappings()
{
    cmbMapping->clear();
    cmbMapping->addItems(SettingKeysUnder(mappingGroup));
    cmbMapping->setCurrentIndex(-1);
}

void frmImport::cmdBrowse_Click()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("選擇要匯入的檔案"), txtFile->text(),
        QStringLiteral("對帳單與發票 (*.csv *.txt *.ofx *.qfx *.qif);;所有檔案 (*)"));
    if (!path.isEmpty())
        txtFile->setText(path);
}

void frmImport::cmbMapping_Activated()
{
    txtColumns->setText(GetSetting(mappingGroup + QLatin1Char('/') + cmbMapping->currentText()).toString());
}

void frmImport::choicesChanged()
{
    // What was previewed, or is being read, is no longer what would be imported.
    if (reader_->IsReading()) {
        // A read in progress is stopped, because its result would no longer match the choices.
        reader_->Stop();
        showReading(false);
    }
    cmdOK->setEnabled(false);
    cmdPreview->setDefault(true);
}

std::optional<ImportChoices> frmImport::choices()
{
    ImportChoices chosen;
    // An index of -1 (nothing selected) falls back to the first entry in the table.
    chosen.format = formatChoices[std::max(0, cmbFormat->currentIndex())].value;
    chosen.dateOrder = orderChoices[std::max(0, cmbDateOrder->currentIndex())].value;
    chosen.cardStatement = !chosenName(cmbCard).isEmpty();
    // With empty column text, chosen.columns is left as it is. Text that ColumnRoles cannot parse
    // stops the preview before any reading starts.
    if (!txtColumns->text().trimmed().isEmpty()) {
        const std::optional<QStringList> roles = ColumnRoles(txtColumns->text());
        if (!roles) {
            ShowMessage(QStringLiteral("各欄意義只能填「日期」、「金額」、「支出」、「存入」、「說明」或「略過」，以逗號分開。"));
            txtColumns->setFocus();
            return std::nullopt;
        }
        chosen.columns = *roles;
    }
    return chosen;
}

void frmImport::cmdPreview_Click()
{
    const std::optional<ImportChoices> chosen = choices();
    if (!chosen)
        return;
    // Earlier results are cleared before reading starts, so a failed read leaves nothing stale on
    // screen.
    lblSummary->clear();
    tblPreview->setRowCount(0);
    lstRefusals->clear();
    showReading(true);
    reader_->Start(txtFile->text().trimmed(), *chosen);
}

void frmImport::cmdStop_Click()
{
    reader_->Stop();
    showReading(false);
    // Reading does not write to the book; only cmdOK_Click does.
    lblSummary->setText(QStringLiteral("已停止讀取檔案，帳本沒有任何改變。"));
}

bool frmImport::IsReading() const
{
    return reader_->IsReading();
}

void frmImport::reject()
{
    // Also runs on Esc and Cancel, so a read never continues after the dialog is gone.
    reader_->Stop();
    QDialog::reject();
}

void frmImport::showReading(bool reading)
{
    // Starting a read resets the bar, disables Preview and OK, and moves focus to Stop. Ending a
    // read only hides the bar and Stop, and leaves OK as it was.
    if (reading)
        barReading->setValue(0);
    barReading->setVisible(reading);
    cmdStop->setVisible(reading);
    cmdPreview->setEnabled(!reading);
    if (reading) {
        cmdOK->setEnabled(false);
        cmdStop->setFocus();
    }
}

void frmImport::fileRead(const ImportReading &reading)
{
    showReading(false);
    if (!reading.ok) {
        ShowMessage(reading.error, QStringLiteral("無法匯入"));
        return;
    }
    // Each account comes as a name, which is empty when "none" is chosen.
    plan_ = PlanImport(reading.file, {chosenName(cmbExpenseAccount), chosenName(cmbRevenueAccount), chosenName(cmbCard)});
    if (!plan_.ok) {
        ShowMessage(plan_.error, QStringLiteral("無法匯入"));
        return;
    }
    showPlan();
    // OK is enabled, and made the default, only when the plan has rows to write.
    cmdOK->setEnabled(!plan_.rows.empty());
    if (cmdOK->isEnabled())
        cmdOK->setDefault(true);
}

void frmImport::showPlan()
{
    tblPreview->setRowCount(static_cast<int>(plan_.rows.size()));
    int row = 0;
    for (const PlannedRow &planned : plan_.rows) {
        // An expense row of type "0" goes to the expense account alone. Any other type shows as
        // the expense account / card. Revenue rows go to the revenue account.
        const QString target = planned.isExpense
            ? (planned.type == QLatin1String("0") ? chosenName(cmbExpenseAccount)
                                                  : chosenName(cmbExpenseAccount) + QStringLiteral("／") + chosenName(cmbCard))
            : chosenName(cmbRevenueAccount);
        const QString cells[] = {planned.day, planned.amount, planned.description, target};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // The full text goes into the tooltip because cells may be narrower than their text.
            item->setToolTip(cells[column]);
            if (column == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblPreview->setItem(row, column, item);
        }
        ++row;
    }
    tblPreview->resizeColumnsToContents();
    lstRefusals->clear();
    for (const ImportRefusal &refusal : plan_.refusals)
        lstRefusals->addItem(RefusalText(plan_, refusal));
    lblSummary->setText(QStringLiteral("將匯入 %1 筆，略過重複 %2 筆，無法匯入 %3 筆")
                            .arg(plan_.rows.size())
                            .arg(plan_.duplicates)
                            .arg(plan_.refusals.size()));
}

void frmImport::cmdOK_Click()
{
    QString why;
    // A long file takes seconds to write: the window says how far it has
    // come and may stop it, which takes back every row written so far.
    QProgressDialog writing(QStringLiteral("正在寫入帳本…"), QStringLiteral("取消"), 0, 1000, this);
    writing.setWindowTitle(QStringLiteral("匯入"));
    writing.setWindowModality(Qt::WindowModal);
    // The progress dialog appears only if writing lasts longer than half a second.
    writing.setMinimumDuration(500);
    // The callback receives the fraction done, scaled to the dialog's 0–1000 range; 0.25 becomes
    // 250. It returns false once Cancel has been pressed, which asks ApplyImport to stop.
    const bool written = ApplyImport(plan_, &why, [&writing](double done) {
        writing.setValue(static_cast<int>(done * 1000));
        return !writing.wasCanceled();
    });
    writing.reset();
    // On failure the mapping is not saved and the import dialog stays open.
    if (!written) {
        ShowMessage(why, QStringLiteral("無法匯入"));
        return;
    }
    const QString mapping = cmbMapping->currentText().trimmed();
    // A mapping is saved only when both a name and column roles are given.
    if (!mapping.isEmpty() && !txtColumns->text().trimmed().isEmpty())
        SaveSetting(mappingGroup + QLatin1Char('/') + mapping, txtColumns->text().trimmed());
    TransactionChanged = true;
    ShowMessage(ImportSummary(plan_), QStringLiteral("匯入完成"), MsgIcon::Information);
    accept();
}
