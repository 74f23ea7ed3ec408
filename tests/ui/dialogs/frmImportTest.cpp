/*
 * Tests the statement import dialog on a small CSV file. Preview reads the file while the event
 * loop keeps running, then fills tblPreview, lstRefusals and lblSummary. Only a finished preview
 * enables OK, which writes the previewed rows to the Expense table. The tests set the window's
 * public widgets directly, starting from the expense and credit-card accounts that SetUp adds.
 */
#include "DialogTest.h"
#include "ModalDriver.h"

#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "ui/dialogs/frmImport.h"

#include "FileSizeLimit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

class frmImportTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Adds one Expense and one Creditcard account for the two account lists to offer.
        for (const auto &[catalog, name] : {std::pair{"Expense", "日常"}, {"Creditcard", "玉山卡"}})
            ASSERT_TRUE(DoSQL(SqlInsertAccount(QString::fromUtf8(catalog), QString::fromUtf8(name), QStringLiteral("0"))));
        statement_ = Folder() + QStringLiteral("/statement.csv");
        QFile file(statement_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Three rows: a plain amount, an amount quoted because its thousands comma would otherwise
        // split the field, and a row whose amount is a lone dash, which the previews refuse.
        file.write("2026/3/1,Coffee,120\n2026/3/2,Books,\"1,200\"\n2026/3/3,Fee,-\n");
    }

    // Counts the Expense rows, to show that Preview writes nothing and OK writes only the accepted
    // rows.
    static int expenseCount()
    {
        RecordSet count;
        EXPECT_TRUE(RunSQL(QStringLiteral("SELECT count(*) AS n FROM Expense"), count));
        return count.Fields(QStringLiteral("n")).Value.toInt();
    }

    // Reads the file as the button does and waits for the reading to end.
    static void preview(frmImport &window)
    {
        window.cmdPreview->click();
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(WaitUntil([&window] { return !window.IsReading(); }));
    }

    QString statement_;
};

TEST_F(frmImportTest, PreviewThenImportAsOneChange)
{
    frmImport window;
    window.txtFile->setText(statement_);
    window.cmbExpenseAccount->setCurrentText(QStringLiteral("日常"));
    window.cmbCard->setCurrentText(QStringLiteral("玉山卡"));
    window.cmbMapping->setCurrentText(QStringLiteral("我的卡"));
    window.txtColumns->setText(QStringLiteral("日期,說明,金額"));
    EXPECT_FALSE(window.cmdOK->isEnabled());

    preview(window);
    // The dash row is refused, so two rows remain, and the quoted 1,200 shows as 1200.
    EXPECT_EQ(window.tblPreview->rowCount(), 2);
    EXPECT_EQ(window.tblPreview->item(1, 1)->text(), QStringLiteral("1200"));
    EXPECT_EQ(window.lstRefusals->count(), 1);
    EXPECT_EQ(window.lblSummary->text(), QStringLiteral("將匯入 2 筆，略過重複 0 筆，無法匯入 1 筆"));
    EXPECT_EQ(expenseCount(), 0);
    ASSERT_TRUE(window.cmdOK->isEnabled());

    // A change after the preview asks for a new one before anything is written.
    window.cmbCard->setCurrentIndex(0);
    EXPECT_FALSE(window.cmdOK->isEnabled());
    window.cmbCard->setCurrentText(QStringLiteral("玉山卡"));
    preview(window);
    window.cmdOK->click();
    EXPECT_EQ(expenseCount(), 2);
    EXPECT_TRUE(TransactionChanged);
    EXPECT_EQ(messages.Texts().back(), QStringLiteral("已匯入 2 筆，略過重複 0 筆，無法匯入 1 筆"));

    // The column meanings are remembered under the name given.
    frmImport again;
    // setCurrentIndex does not emit activated, which QComboBox sends only for a user's choice, so
    // the test emits it to make the window load the saved mapping.
    again.cmbMapping->setCurrentIndex(again.cmbMapping->findText(QStringLiteral("我的卡")));
    emit again.cmbMapping->activated(again.cmbMapping->currentIndex());
    EXPECT_EQ(again.txtColumns->text(), QStringLiteral("日期,說明,金額"));
}

TEST_F(frmImportTest, UnreadableFileOrWords)
{
    frmImport window;
    // A missing file and then a column list with an unknown word each give one message. The second
    // message arrives before its click returns, so no wait is needed.
    window.txtFile->setText(Folder() + QStringLiteral("/missing.csv"));
    preview(window);
    window.txtFile->setText(statement_);
    window.txtColumns->setText(QStringLiteral("日期,價錢"));
    window.cmdPreview->click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("無法開啟")));
    EXPECT_TRUE(messages.shown[1].text.startsWith(QStringLiteral("各欄意義")));
    EXPECT_FALSE(window.cmdOK->isEnabled());
    EXPECT_EQ(expenseCount(), 0);
}

TEST_F(frmImportTest, ReadingShowsItsProgressAndStopsWithoutTouchingTheBook)
{
    frmImport window;
    window.txtFile->setText(statement_);
    window.cmbExpenseAccount->setCurrentText(QStringLiteral("日常"));
    window.cmbCard->setCurrentText(QStringLiteral("玉山卡"));
    window.txtColumns->setText(QStringLiteral("日期,說明,金額"));
    window.show();
    EXPECT_FALSE(window.barReading->isVisible());

    // The click returns while reading still runs: the bar and Stop show, and Preview stays
    // disabled until the reading ends.
    window.cmdPreview->click();
    EXPECT_TRUE(window.IsReading());
    EXPECT_TRUE(window.barReading->isVisible());
    EXPECT_TRUE(window.cmdStop->isVisible());
    EXPECT_FALSE(window.cmdPreview->isEnabled());
    // Stop ends the reading at once, shows no message and leaves no partial preview.
    window.cmdStop->click();
    EXPECT_FALSE(window.IsReading());
    EXPECT_FALSE(window.barReading->isVisible());
    EXPECT_TRUE(window.cmdPreview->isEnabled());
    EXPECT_FALSE(window.cmdOK->isEnabled());
    EXPECT_EQ(window.tblPreview->rowCount(), 0);
    EXPECT_TRUE(messages.shown.empty());

    // A reading that is let run ends in a preview as before.
    preview(window);
    EXPECT_EQ(window.tblPreview->rowCount(), 2);
    // The bar ends at 1000 after a full reading.
    EXPECT_EQ(window.barReading->value(), 1000);
    EXPECT_EQ(expenseCount(), 0);
}

TEST_F(frmImportTest, AFullDiskNamesTheBookThatWasKept)
{
    // Enough rows that the book has to grow.
    QFile file(statement_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The 3000 rows cycle over the days of 2026, and the running number keeps each description
    // distinct.
    for (int day = 0; day < 3000; ++day)
        file.write(QStringLiteral("%1,早餐 %2,-85\n").arg(QDate(2026, 1, 1).addDays(day % 365).toString(QStringLiteral("yyyy/MM/dd"))).arg(day).toUtf8());
    file.close();
    frmImport window;
    window.txtFile->setText(statement_);
    window.cmbExpenseAccount->setCurrentText(QStringLiteral("日常"));
    window.txtColumns->setText(QStringLiteral("日期,說明,金額"));
    preview(window);
    ASSERT_TRUE(window.cmdOK->isEnabled());
    {
        // While this limit lives, the book file may not grow past its present size, so the
        // import's write fails; the limit ends at the closing brace.
        const FileSizeLimit full(QFileInfo(BookPath()).size());
        window.cmdOK->click();
    }
    // None of the rows stays written, and the last message names the disk and the book's path in
    // native form.
    EXPECT_EQ(expenseCount(), 0);
    ASSERT_FALSE(messages.shown.empty());
    const QString told = messages.Texts().back();
    EXPECT_TRUE(told.contains(QStringLiteral("磁碟"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(BookPath()))) << told.toStdString();
    EXPECT_NE(window.result(), QDialog::Accepted);
}
