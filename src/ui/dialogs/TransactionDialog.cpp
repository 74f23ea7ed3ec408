/*
 * A modal dialog that adds or edits one transaction of an account; its captions, statements and
 * messages come from TransactionTexts. Init must run before the dialog is shown. It fills the
 * account list, keeping AccountIDs in the same order, then either fills in defaults for NEW or
 * reads the record for EDIT. On OK, checkAmountAndDate validates the fields and resets bad ones,
 * and an account must be chosen. The insert or update then runs before TransactionChanged is set
 * and the dialog is accepted.
 */
#include "ui/dialogs/TransactionDialog.h"

#include "core/MessageBox.h"
#include "core/ShowError.h"
#include "data/Clock.h"
#include "data/DayRange.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "ui/dialogs/DateCalendar.h"
#include "ui/dialogs/DialogParts.h"
#include "core/EndProgram.h"
#include "ui/dialogs/EntryChecks.h"
#include "ui/dialogs/HoverHelp.h"
#include "ui/dialogs/NameComboBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Joins an amount message and a date message into one message box.
const QString lineBreak = QStringLiteral("\r\n");
}

TransactionDialog::TransactionDialog(const TransactionTexts &texts, QWidget *parent)
    : QDialog(parent), texts_(texts)
{
    setModal(true);

    cmbAccountName = new NameComboBox(QStringLiteral("cmbAccountName"), this);
    txtAmount = new QLineEdit(this);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtDate = new QLineEdit(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    cmdDate = MakeButton(this, QStringLiteral("cmdDate"), QStringLiteral("日"), QStringLiteral("選取日期"));
    // The button never becomes the default when it gets focus, so Enter keeps pressing OK.
    cmdDate->setAutoDefault(false);
    txtDescription = new QLineEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));

    auto *lblAccountName = MakeCaption(this, QStringLiteral("lblAccountName"), texts.accountCaption, cmbAccountName);
    auto *lblAmount = MakeCaption(this, QStringLiteral("lblAmount"), texts.amountCaption, txtAmount);
    auto *lblDate = MakeCaption(this, QStringLiteral("lblDate"), QStringLiteral("日　　期："), txtDate);
    auto *lblDescription = MakeCaption(this, QStringLiteral("lblDescription"), QStringLiteral("說　　明："), txtDescription);

    fields_ = new QGridLayout;
    fields_->addWidget(lblAccountName, 0, 0);
    fields_->addWidget(cmbAccountName, 0, 1);
    fields_->addWidget(lblAmount, 1, 0);
    fields_->addWidget(txtAmount, 1, 1);
    // The unit label has no buddy, so it gives no field an accessible name.
    fields_->addWidget(MakeCaption(this, QStringLiteral("Label1"), QStringLiteral("元"), nullptr), 1, 2);
    fields_->addWidget(lblDate, 3, 0);
    fields_->addWidget(txtDate, 3, 1);
    fields_->addWidget(cmdDate, 3, 2);
    fields_->addWidget(lblDescription, 4, 0);
    fields_->addWidget(txtDescription, 4, 1, 1, 2);
    fields_->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MakeBanner(this));
    layout->addLayout(fields_);
    layout->addWidget(MakeHelpFrame(this, QStringLiteral("Frame1"), QStringLiteral(" 說明 "), &lblHelp));
    // Room the calendar may add below the fields goes above the buttons.
    layout->addStretch(1);
    layout->addLayout(MakeOkCancelRow(this, &cmdOK, &cmdCancel));
    lblHelp->setText(texts.openingHint);

    // Created last so that it floats above the fields it covers.
    MonthView = new DateCalendar(this);
    // Wide enough for a dozen characters of an account name; longer names
    // are shortened in the list instead of widening the dialog.
    setMinimumWidth(420);
    FitToScreen(this);

    help_ = new HoverHelp(lblHelp, this, texts.backgroundHint);
    help_->Add(lblAccountName, texts.accountHint);
    help_->Add(lblAmount, texts.amountHint);
    help_->Add(lblDate, texts.dateHint);
    help_->Add(lblDescription, texts.descriptionHint);
    help_->Add(cmdDate, QStringLiteral("點選按鈕開啟日期選取視窗，方便輸入日期！"));

    // Focus entering the amount or the account list hides an open calendar (see eventFilter).
    txtAmount->installEventFilter(this);
    cmbAccountName->installEventFilter(this);
    // A second press for the same box closes the calendar.
    connect(cmdDate, &QPushButton::clicked, this, [this] { MonthView->ToggleFor(txtDate); });
    connect(cmdOK, &QPushButton::clicked, this, &TransactionDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TransactionDialog::Init(const QString &Mode, const QString &AccountName, const QString &TransactionID,
                             const QString &AccountID)
{
    // Mode is compared without regard to case. Any mode other than NEW or EDIT sets no title and
    // fills no field.
    this->Mode = Mode;
    this->TransactionID = TransactionID;
    InitAccountName();
    InitExtraLists();

    if (Mode.toUpper() == QLatin1String("NEW")) {
        setWindowTitle(texts_.newTitle);
        // An ID takes precedence over the name. An ID not among the accounts leaves
        // InitAccountName's first account selected.
        if (AccountID.isEmpty())
            SelectAccountName(AccountName);
        else if (AccountIDs.contains(AccountID))
            selectAccountID(AccountID);
        txtAmount->setText(QStringLiteral("0"));
        txtDate->setText(DateText(Today()));
        txtDescription->clear();
        ShowNewExtras(AccountName, AccountID);
    } else if (IsEditMode()) {
        setWindowTitle(texts_.editTitle);
        RecordSet records;
        const bool validID = IsRecordID(TransactionID);
        // An ID that is not plain digits is never put into a statement.
        const bool read = validID && RunSQL(texts_.recordByID(TransactionID), records);
        if (!read || records.AtEOF()) {
            // A failed run gets no message here, since the runner has already reported it. A bad
            // ID or an empty result gets transactionMissing.
            RefuseMissingRecord(this, cmdOK, read || !validID ? texts_.transactionMissing : QString());
        } else {
            // By ID, not by name: two accounts may share a name, and an
            // account that is gone must leave no account chosen rather than
            // the first one.
            selectAccountID(records.Fields(QStringLiteral("AccountID")).Value.toString());
            txtAmount->setText(AmountText(records.Fields(QStringLiteral("Amount")).Value));
            txtDate->setText(DateText(records.Fields(QStringLiteral("Date")).Value.toDate()));
            txtDescription->setText(records.Fields(QStringLiteral("Description")).Value.toString());
            ShowRecordExtras(records);
            records.Close();
        }
    }
    // Also closes a calendar left open by an earlier Init of the same dialog.
    MonthView->hide();
}

void TransactionDialog::InitAccountName()
{
    cmbAccountName->clear();
    // AccountIDs[i] is the ID of combo row i, and every lookup relies on that order.
    AccountIDs.clear();
    RecordSet records;
    if (!RunSQL(SqlAccountsByCatalog(texts_.catalog), records)) {
        ShowError(QStringLiteral("InitAccountName()"), texts_.module, AppErrorNumber, texts_.accountsFailed);
        // Without an account list the program ends once the error has been shown.
        EndProgram();
        return;
    }
    for (; !records.AtEOF(); records.MoveNext()) {
        cmbAccountName->addItem(records.Fields(QStringLiteral("Name")).Value.toString());
        AccountIDs << records.Fields(QStringLiteral("Id")).Value.toString();
    }
    // Selects the first account, or none when the catalog has no accounts.
    cmbAccountName->setCurrentIndex(cmbAccountName->count() > 0 ? 0 : -1);
    records.Close();
}

void TransactionDialog::SelectAccountName(const QString &name)
{
    // There is no early exit: with repeated names the last match wins, and no match keeps the
    // current choice.
    for (int index = 0; index < cmbAccountName->count(); ++index) {
        if (cmbAccountName->itemText(index) == name)
            cmbAccountName->setCurrentIndex(index);
    }
}

void TransactionDialog::selectAccountID(const QString &id)
{
    // indexOf gives -1 for an unknown ID, which clears the choice.
    cmbAccountName->setCurrentIndex(AccountIDs.indexOf(id));
}

bool TransactionDialog::IsEditMode() const
{
    return Mode.toUpper() == QLatin1String("EDIT");
}

QString TransactionDialog::SelectedAccountID() const
{
    // Gives an empty text when nothing is chosen, because value returns a default-constructed
    // string for index -1.
    return AccountIDs.value(cmbAccountName->currentIndex());
}

QString TransactionDialog::AmountValue() const
{
    // Returns the canonical form of the typed text, not the rounded value that checkAmountAndDate
    // tested.
    return StoredNumber(txtAmount->text());
}

QString TransactionDialog::DateValue() const
{
    return StoredDate(txtDate->text());
}

QString TransactionDialog::DescriptionValue() const
{
    return txtDescription->text();
}

QString TransactionDialog::checkAmountAndDate()
{
    QString message;
    // Example: "0.5" rounds to 0 and is refused as not above 0, while "1.5" rounds to 2 and
    // passes.
    const std::optional<qint32> amount = ConvertToLong(txtAmount->text());
    if (!amount)
        message = QStringLiteral("金額不正確，請重新輸入！");
    else if (*amount < 1)
        message = QStringLiteral("金額需大於 0，請重新輸入！");
    if (!message.isEmpty())
        txtAmount->setText(QStringLiteral("0"));

    const QDate day = ConvertToDate(txtDate->text());
    // Both checks always run, so one message box can list both problems. A date that parses but
    // lies outside the book's range gets DayRangeMessage; any other failure gets the format
    // message. In either case the field goes back to today.
    if (!IsBookDay(day)) {
        const QString dateMessage = day.isValid() ? DayRangeMessage() : QStringLiteral("日期格式不正確，請重新輸入！");
        message = message.isEmpty() ? dateMessage : message + lineBreak + dateMessage;
        txtDate->setText(DateText(Today()));
    }
    return message;
}

void TransactionDialog::cmdOK_Click()
{
    const QString message = checkAmountAndDate();
    if (!message.isEmpty()) {
        ShowMessage(message);
        return;
    }
    // Only NEW and EDIT need an account.
    const bool writes = Mode.toUpper() == QLatin1String("NEW") || IsEditMode();
    if (writes && SelectedAccountID().isEmpty()) {
        // Tells an empty catalog apart from a list with nothing chosen.
        ShowMessage(AccountIDs.isEmpty() ? texts_.noAccounts : texts_.noAccountSelected);
        return;
    }
    // On a failed write the dialog stays open with its fields as typed.
    if (Mode.toUpper() == QLatin1String("NEW") && !InsertTransaction()) {
        ShowError(QStringLiteral("cmdOK_Click()"), texts_.module, AppErrorNumber, texts_.newFailed);
        return;
    }
    if (IsEditMode() && !UpdateTransaction()) {
        ShowError(QStringLiteral("cmdOK_Click()"), texts_.module, AppErrorNumber, texts_.editFailed);
        return;
    }
    TransactionChanged = true;
    accept();
}

bool TransactionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == txtAmount || watched == cmbAccountName))
        MonthView->hide();
    // The event still goes on to the watched widget.
    return QDialog::eventFilter(watched, event);
}

void TransactionDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus and selection are set only on the first show, so a later show keeps the user's place.
    if (FirstPaintDone)
        return;
    txtAmount->setFocus();
    txtAmount->selectAll();
    FirstPaintDone = true;
}
