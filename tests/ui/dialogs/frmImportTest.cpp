#include "DialogTest.h"

#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "ui/dialogs/frmImport.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

class frmImportTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        for (const auto &[catalog, name] : {std::pair{"Expense", "日常"}, {"Creditcard", "玉山卡"}})
            ASSERT_TRUE(DoSQL(SqlInsertAccount(QString::fromUtf8(catalog), QString::fromUtf8(name), QStringLiteral("0"))));
        statement_ = Folder() + QStringLiteral("/statement.csv");
        QFile file(statement_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("2026/3/1,Coffee,120\n2026/3/2,Books,\"1,200\"\n2026/3/3,Fee,-\n");
    }

    static int expenseCount()
    {
        RecordSet count;
        EXPECT_TRUE(RunSQL(QStringLiteral("SELECT count(*) AS n FROM Expense"), count));
        return count.Fields(QStringLiteral("n")).Value.toInt();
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

    window.cmdPreview->click();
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
    window.cmdPreview->click();
    window.cmdOK->click();
    EXPECT_EQ(expenseCount(), 2);
    EXPECT_TRUE(TransactionChanged);
    EXPECT_EQ(messages.Texts().back(), QStringLiteral("已匯入 2 筆，略過重複 0 筆，無法匯入 1 筆"));

    // The column meanings are remembered under the name given.
    frmImport again;
    again.cmbMapping->setCurrentIndex(again.cmbMapping->findText(QStringLiteral("我的卡")));
    emit again.cmbMapping->activated(again.cmbMapping->currentIndex());
    EXPECT_EQ(again.txtColumns->text(), QStringLiteral("日期,說明,金額"));
}

TEST_F(frmImportTest, UnreadableFileOrWords)
{
    frmImport window;
    window.txtFile->setText(Folder() + QStringLiteral("/missing.csv"));
    window.cmdPreview->click();
    window.txtFile->setText(statement_);
    window.txtColumns->setText(QStringLiteral("日期,價錢"));
    window.cmdPreview->click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("無法開啟")));
    EXPECT_TRUE(messages.shown[1].text.startsWith(QStringLiteral("各欄意義")));
    EXPECT_FALSE(window.cmdOK->isEnabled());
    EXPECT_EQ(expenseCount(), 0);
}
