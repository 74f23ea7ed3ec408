#include "import/ImportFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(LUMBRIX_IMPORT_FILES "/") + QString::fromUtf8(name);
}

struct Expected {
    int line;
    QDate day;
    qint64 cents;
    const char *description;
};

void expectRows(const ImportedFile &file, std::initializer_list<Expected> expected)
{
    ASSERT_EQ(file.rows.size(), expected.size());
    size_t i = 0;
    for (const Expected &row : expected) {
        const ImportRow &read = file.rows[i++];
        EXPECT_EQ(read.line, row.line);
        EXPECT_EQ(read.day, row.day) << row.description;
        EXPECT_EQ(read.cents, row.cents) << row.description;
        EXPECT_EQ(read.description, QString::fromUtf8(row.description));
    }
}

std::vector<int> refusedLines(const ImportedFile &file)
{
    std::vector<int> lines;
    for (const ImportRefusal &refusal : file.refusals)
        lines.push_back(refusal.line);
    return lines;
}

} // namespace

TEST(ImportReadTest, Big5CardStatementWithMonthDayRowsAcrossTheYear)
{
    ImportChoices choices;
    choices.cardStatement = true;
    const ImportReading reading = ReadImportFile(fixture("card-2026-01.csv"), choices);
    ASSERT_TRUE(reading.ok) << reading.error.toStdString();
    expectRows(reading.file, {{3, QDate(2025, 12, 28), -128000, "全聯福利中心"},
                              {4, QDate(2025, 12, 31), -8500, "ABC超商"},
                              {5, QDate(2026, 1, 3), -100050, "中油加油站"},
                              {6, QDate(2026, 1, 4), 28000, "退貨 全聯福利中心"}});
    // The annual fee shown as "－" and the total line have nothing to import.
    EXPECT_EQ(refusedLines(reading.file), (std::vector<int>{7, 8}));
}

TEST(ImportReadTest, BankExportWithRocYearsAndSeparateMoneyColumns)
{
    const ImportReading reading = ReadImportFile(fixture("bank-2026-01.csv"), {});
    ASSERT_TRUE(reading.ok) << reading.error.toStdString();
    expectRows(reading.file, {{2, QDate(2026, 1, 5), 5200000, "薪資 一月"},
                              {3, QDate(2026, 1, 6), -1800000, "房租"},
                              {4, QDate(2026, 1, 7), -300000, "ATM 提款"},
                              {5, QDate(2026, 1, 8), 1234, "利息"}});
    EXPECT_EQ(refusedLines(reading.file), (std::vector<int>{6}));
}

TEST(ImportReadTest, ColumnsGivenByPositionWhenTheFileHasNoHeader)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2026/3/1;Coffee;-65\n2026/3/2;Refund;65\n");
    file.close();
    ImportChoices choices;
    choices.columns = QStringList{QStringLiteral("date"), QStringLiteral("description"), QStringLiteral("amount")};
    const ImportReading reading = ReadImportFile(path, choices);
    ASSERT_TRUE(reading.ok);
    expectRows(reading.file, {{1, QDate(2026, 3, 1), -6500, "Coffee"}, {2, QDate(2026, 3, 2), 6500, "Refund"}});
    EXPECT_FALSE(ReadImportFile(path, {}).ok);
}

TEST(ImportReadTest, OfxStatementKeepsItsTransactionIDs)
{
    const ImportReading reading = ReadImportFile(fixture("bank-2026-02.ofx"), {});
    ASSERT_TRUE(reading.ok) << reading.error.toStdString();
    expectRows(reading.file, {{1, QDate(2026, 2, 2), -123456, "Electric bill February"},
                              {2, QDate(2026, 2, 5), 4500000, "Salary"},
                              {3, QDate(2026, 2, 7), -10, "Fee"}});
    // IDs are unique within one account of one bank.
    EXPECT_TRUE(reading.file.idKind.startsWith(QStringLiteral("ofx:8120000")));
    EXPECT_TRUE(reading.file.idKind.endsWith(QStringLiteral("0123456789")));
    EXPECT_EQ(reading.file.rows[0].externalID, QStringLiteral("T20260202001"));
}

TEST(ImportReadTest, QifCardWithApostropheYearsAndItsOwnDayOrder)
{
    const ImportReading reading = ReadImportFile(fixture("card.qif"), {});
    ASSERT_TRUE(reading.ok) << reading.error.toStdString();
    // 13/01/2026 shows the file writes the day first.
    expectRows(reading.file, {{2, QDate(2026, 5, 1), -125000, "Bookstore Novels"},
                              {7, QDate(2026, 1, 13), -8000, "Bakery"},
                              {11, QDate(2026, 1, 20), 30000, "Refund bookstore"}});

    EXPECT_FALSE(ReadImportFile(fixture("ambiguous.qif"), {}).ok);
    ImportChoices monthFirst;
    monthFirst.dateOrder = DateOrder::MonthDayYear;
    const ImportReading ordered = ReadImportFile(fixture("ambiguous.qif"), monthFirst);
    ASSERT_TRUE(ordered.ok);
    EXPECT_EQ(ordered.file.rows[1].day, QDate(2026, 3, 4));
}

TEST(ImportReadTest, EinvoiceExportSkipsVoidedInvoices)
{
    const ImportReading reading = ReadImportFile(fixture("einvoice-big5.txt"), {});
    ASSERT_TRUE(reading.ok) << reading.error.toStdString();
    expectRows(reading.file, {{2, QDate(2026, 1, 10), -8500, "全家便利商店：鮮奶、御飯糰"},
                              {7, QDate(2026, 1, 12), -120000, "誠品書店：書籍"}});
    EXPECT_EQ(reading.file.rows[1].externalID, QStringLiteral("EF11223344"));
    EXPECT_TRUE(reading.file.refusals.empty());
}

TEST(ImportReadTest, FilesThatCannotBeReadSayWhy)
{
    QTemporaryDir dir;
    auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QFile big(dir.filePath(QStringLiteral("huge.csv")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(MaxImportFileBytes + 1));
    big.close();
    const QString unreadable[] = {
        write("empty.csv", {}),
        write("blank.csv", "\n \r\n"),
        write("photo.csv", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16)),
        write("columns.csv", "日期,說明\n2026/1/1,coffee\n"),
        big.fileName(),
        fixture("truncated.ofx"),
        dir.filePath(QStringLiteral("missing.csv")),
    };
    for (const QString &path : unreadable) {
        const ImportReading reading = ReadImportFile(path, {});
        EXPECT_FALSE(reading.ok) << path.toStdString();
        EXPECT_FALSE(reading.error.isEmpty());
        EXPECT_TRUE(reading.file.rows.empty());
    }
}
