/*
 * Drives the main window's import and export commands from start to finish. Each test registers a
 * ModalDriver callback that fills in the modal dialog, then triggers the command, then checks the
 * list on screen and the store through Count queries. An import is checked as one change that a
 * single Undo removes. An export is checked against the searched list and against the bytes
 * written to disk.
 */
#include "CommandsFixture.h"
#include "ModalDriver.h"

#include "ui/dialogs/frmImport.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ExchangeCommandsTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // Start comes after the fixture's own setup, so every test begins with the window open and
        // the sample rows loaded.
        Start();
    }
};

TEST_F(ExchangeCommandsTest, AnImportIsOneChangeTheListShowsAndOneUndoTakesBack)
{
    const QString statement = Folder() + QStringLiteral("/card.csv");
    {
        QFile file(statement);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The quoted "1,200" keeps its comma inside one field, so the statement holds a header
        // line and exactly two charges.
        file.write("消費日,消費明細,消費金額\n2005/01/20,書店,\"1,200\"\n2005/01/21,咖啡,80\n");
    }
    Select("Creditcard3");
    const int rows = ListRows();
    ModalDriver driver;
    driver.Then("frmImport", [&](QWidget *dialog) {
        auto *import = static_cast<frmImport *>(dialog);
        import->txtFile->setText(statement);
        import->cmbExpenseAccount->setCurrentText(QStringLiteral("食"));
        import->cmbCard->setCurrentText(QStringLiteral("卡A"));
        import->cmdPreview->click();
        // The preview is read while events run, so OK is pressed only after IsReading turns false.
        ASSERT_TRUE(WaitUntil([import] { return !import->IsReading(); }));
        import->cmdOK->click();
    });
    Trigger("Import");
    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(ListRows(), rows + 2) << "the card's list shows the two charges at once";
    // Before the import the card has one unpaid charge, the 2,501 dinner; the two imported charges
    // bring the count to three.
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Expense WHERE Type = 3 AND Paid = False")), 3);

    Trigger("Undo");
    // A single Undo removes both imported charges, leaving the card's two original charges.
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Expense WHERE Type = 3")), 2);
    EXPECT_EQ(ListRows(), rows);
}

TEST_F(ExchangeCommandsTest, TheShownListIsExportedAsSearched)
{
    Select("Expense");
    // The search text is set on the shown list's model, so the export sees only the rows that
    // contain it.
    window->ListView()->Model().SetSearchText(QStringLiteral("餐"));
    SelectRow(0);
    const QString path = Folder() + QStringLiteral("/meals.csv");
    ModalDriver driver;
    driver.Then("QFileDialog", [&](QWidget *dialog) {
        auto *files = static_cast<QFileDialog *>(dialog);
        files->selectFile(path);
        QMetaObject::invokeMethod(files, "accept");
    });
    Trigger("mnuPopupLVExport");
    ASSERT_TRUE(driver.Finished());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "spreadsheet programs read the Chinese only with the mark";
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    // The file carries the stored amount 2500.6, where the list shows it rounded as 2,501.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("2005/01/11,2500.6,")));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("公車")));
}

} // namespace
