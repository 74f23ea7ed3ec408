/*
 * Tests ReadImportFile, which turns a statement file into rows with a line, a day and signed
 * cents, together with per-line refusals, or fails as a whole with an error. The cases cover card
 * statements whose month-day rows take their year from the title, bank exports with separate money
 * columns, OFX with its transaction IDs, QIF with its own day order, e-invoice exports, and CSV
 * rows that do not fit their columns. They also cover days outside the book's range, files too big
 * or malformed to read, and progress reports that can stop a reading. Fixtures come from
 * LUMBRIX_IMPORT_FILES, and other inputs are written into a temporary folder.
 */
#include "import/ImportFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(LUMBRIX_IMPORT_FILES "/") + QString::fromUtf8(name);
}

// line is counted from 1, as the headerless file shows. cents is the signed amount times 100, so
// -65 is -6500.
struct Expected {
    int line;
    QDate day;
    qint64 cents;
    const char *description;
};

void expectRows(const ImportedFile &file, std::initializer_list<Expected> expected)
{
    // The count is asserted first, so the loop below never indexes past file.rows.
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

// The QFile closes when it goes out of scope, so the bytes are written before the caller reads the
// path. The path is returned even if opening failed.
QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    QFile file(dir.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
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
    // In a January statement, 12/28 comes before 01/03 and takes the year before, 2025.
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
    // Income comes out positive and spending negative, e.g. salary +5200000 and rent -1800000
    // cents; interest of 1234 cents is 12.34.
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
    // The file is semicolon separated with no header, so the columns come from choices.columns by
    // position.
    file.write("2026/3/1;Coffee;-65\n2026/3/2;Refund;65\n");
    file.close();
    ImportChoices choices;
    choices.columns = QStringList{QStringLiteral("date"), QStringLiteral("description"), QStringLiteral("amount")};
    const ImportReading reading = ReadImportFile(path, choices);
    ASSERT_TRUE(reading.ok);
    expectRows(reading.file, {{1, QDate(2026, 3, 1), -6500, "Coffee"}, {2, QDate(2026, 3, 2), 6500, "Refund"}});
    // Without given columns, a headerless file cannot be read.
    EXPECT_FALSE(ReadImportFile(path, {}).ok);
}

TEST(ImportReadTest, OfxStatementKeepsItsTransactionIDs)
{
    const ImportReading reading = ReadImportFile(fixture("bank-2026-02.ofx"), {});
    ASSERT_TRUE(reading.ok) << reading.error.toStdString();
    // -10 cents is a fee of 0.10.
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

    // ambiguous.qif cannot be read without a date order. Read as MonthDayYear, its second row
    // falls on 2026-03-04.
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
    auto write = [&dir](const char *name, const QByteArray &bytes) { return writeFile(dir, name, bytes); };
    QFile big(dir.filePath(QStringLiteral("huge.csv")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The file is one byte over MaxImportFileBytes; resize gives it that size without writing it
    // out.
    ASSERT_TRUE(big.resize(MaxImportFileBytes + 1));
    big.close();
    const QByteArray ofx = [] {
        QFile file(fixture("bank-2026-02.ofx"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    auto withinName = [&ofx](const QByteArray &inside) {
        QByteArray bytes = ofx;
        return bytes.replace("<NAME>Fee", "<NAME>Fee" + inside);
    };
    // One transaction more than an import takes, in a file small enough to be read.
    QByteArray manyTransactions = ofx;
    // The copies go before the first transaction. Their count is MaxImportRows + 1 minus the
    // fixture's own transactions, so the total is one over the limit however many the fixture
    // holds.
    manyTransactions.insert(ofx.indexOf("<STMTTRN>"),
                            QByteArray("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260202<TRNAMT>-1<FITID>X</STMTTRN>\n")
                                .repeated(MaxImportRows + 1 - ofx.count("<STMTTRN>")));
    // Each of these must fail as a whole, with an error and no rows. They are: elements too deep
    // or too many, one row over the limit, an empty or blank file, bytes that are not text, a
    // header without an amount column, a file over the size limit, a cut-off OFX and a path that
    // does not exist.
    const QString unreadable[] = {
        // Nesting and sizes no statement has, which libofx would take minutes over.
        write("nested.ofx", withinName(QByteArray("<X>").repeated(50000))),
        write("leaves.ofx", withinName(QByteArray("<X>1").repeated(4000))),
        write("many.ofx", manyTransactions),
        write("many.csv", "日期,金額,說明\n" + QByteArray("2026/01/02,-85,早餐\n").repeated(MaxImportRows + 1)),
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

TEST(ImportReadTest, CsvRowsMustFitTheirColumns)
{
    QTemporaryDir dir;
    const QString withHeader = writeFile(dir, "header.csv",
                                         "日期,金額,說明\n"
                                         "2026/12/02,-1,200,錯誤列\n"       // -1,200 and "錯誤列", or -1 and "200,錯誤列"
                                         "2026/12/03,-1200,咖啡,蛋糕\n"     // only the description can hold the comma
                                         "2026/12/04,\"-1,200\",正常\n"
                                         "2026/12/05,-80\n"
                                         "2026/12/06,-80,早餐,\n"           // a trailing separator is no field
                                         "2026/12/07,1,234,567,x\n");
    const ImportReading reading = ReadImportFile(withHeader, {});
    ASSERT_TRUE(reading.ok) << reading.error.toStdString();
    expectRows(reading.file, {{3, QDate(2026, 12, 3), -120000, "咖啡,蛋糕"},
                              {4, QDate(2026, 12, 4), -120000, "正常"},
                              {6, QDate(2026, 12, 6), -8000, "早餐"}});
    EXPECT_EQ(refusedLines(reading.file), (std::vector<int>{2, 5, 7}));
    EXPECT_TRUE(reading.file.refusals[0].reason.contains(QStringLiteral("4 欄")));

    // Without a header the columns are as many as most rows have.
    const QString plain = writeFile(dir, "plain.csv",
                                    "2026/12/01,-80,早餐\n2026/12/02,-1,200,錯誤列\n2026/12/03,-90,午餐\n");
    ImportChoices given;
    given.columns = QStringList{QStringLiteral("date"), QStringLiteral("amount"), QStringLiteral("description")};
    const ImportReading byPosition = ReadImportFile(plain, given);
    ASSERT_TRUE(byPosition.ok);
    EXPECT_EQ(byPosition.file.rows.size(), 2u);
    EXPECT_EQ(refusedLines(byPosition.file), (std::vector<int>{2}));
}

TEST(ImportReadTest, CardStatementTitleDatesItsMonthAndDayRows)
{
    // Each form of title must date the rows the same way: 12/28 in 2025 and 01/03 in 2026.
    const struct {
        const char *title;
        QDate december;
        QDate january;
    } cases[] = {
        {"2026/01信用卡對帳單", QDate(2025, 12, 28), QDate(2026, 1, 3)},
        {"115/01信用卡對帳單", QDate(2025, 12, 28), QDate(2026, 1, 3)},
        {"115年01月 信用卡帳單", QDate(2025, 12, 28), QDate(2026, 1, 3)},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = writeFile(dir, "card.csv",
                                       QByteArray(c.title) + "\n消費日,消費明細,消費金額\n12/28,全聯,100\n01/03,中油,200\n");
        ImportChoices choices;
        choices.cardStatement = true;
        const ImportReading reading = ReadImportFile(path, choices);
        ASSERT_TRUE(reading.ok) << c.title;
        ASSERT_EQ(reading.file.rows.size(), 2u) << c.title;
        EXPECT_EQ(reading.file.rows[0].day, c.december) << c.title;
        EXPECT_EQ(reading.file.rows[1].day, c.january) << c.title;
    }
}

// A day the book cannot hold refuses its own row, with its place, in every
// format; the rows around it still come in.
TEST(ImportReadTest, DaysOutsideTheBookAreRefusedOneByOne)
{
    QByteArray ofx = [] {
        QFile file(fixture("bank-2026-02.ofx"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    // The second OFX transaction gets year 0000, a day the book cannot hold.
    ofx.replace("<DTPOSTED>20260205120000", "<DTPOSTED>00000205120000");
    // refused is the line of the one bad row, e.g. 3 in early.csv, where 1899/12/31 follows the
    // header and one good row. Every reason must mention 1900/01/01.
    const struct {
        const char *name;
        QByteArray bytes;
        size_t kept;
        int refused;
    } cases[] = {
        {"early.csv", "日期,金額,說明\n2026/1/2,-10,a\n1899/12/31,-10,b\n", 1, 3},
        {"late.csv", "日期,金額,說明\n2200/01/01,-10,a\n2026/1/2,-10,b\n", 1, 2},
        {"year.qif", "!Type:Bank\nD2026/01/02\nT-10\n^\nD0099/01/02\nT-10\n^\n", 1, 5},
        {"fuzzed.ofx", ofx, 2, 2},
        {"einvoice.txt", "M|載具|1|18991231|12345678|全家|AB12345678|85|開立\n", 0, 1},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const ImportReading reading = ReadImportFile(writeFile(dir, c.name, c.bytes), {});
        ASSERT_TRUE(reading.ok) << c.name << reading.error.toStdString();
        EXPECT_EQ(reading.file.rows.size(), c.kept) << c.name;
        EXPECT_EQ(refusedLines(reading.file), std::vector<int>{c.refused}) << c.name;
        ASSERT_FALSE(reading.file.refusals.empty());
        EXPECT_TRUE(reading.file.refusals[0].reason.contains(QStringLiteral("1900/01/01"))) << c.name;
    }
}

TEST(ImportReadTest, AReadingStopsWhenAsked)
{
    QTemporaryDir dir;
    QByteArray csv = "日期,金額,說明\n";
    // The file holds exactly MaxImportRows rows, one fewer than many.csv above, so it must still
    // be read.
    for (int i = 0; i < MaxImportRows; ++i)
        csv += "2026/01/02,-10,早餐\n";
    for (const QString &path : {writeFile(dir, "long.csv", csv), fixture("bank-2026-02.ofx")}) {
        std::vector<double> told;
        // The callback returns true to go on. The reports must never decrease and must stay
        // between 0 and 1.
        const ImportReading read = ReadImportFile(path, {}, [&told](double done) {
            told.push_back(done);
            return true;
        });
        EXPECT_TRUE(read.ok) << path.toStdString();
        ASSERT_FALSE(told.empty());
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_GE(told.front(), 0.0);
        EXPECT_LE(told.back(), 1.0);

        // Returning false at the first report stops the reading: it is not ok, the error is
        // StoppedText, and no rows are kept.
        const ImportReading stopped = ReadImportFile(path, {}, [](double) { return false; });
        EXPECT_FALSE(stopped.ok);
        EXPECT_EQ(stopped.error, StoppedText());
        EXPECT_TRUE(stopped.file.rows.empty());
    }
}
