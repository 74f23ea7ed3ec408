/*
 * Tests that WriteListCsv turns a model into a spreadsheet-ready CSV file: a UTF-8 byte-order
 * mark, comma-separated CRLF lines, quoting, normalised dates and numbers, and an apostrophe
 * before formula-like text. Each test fills a QStandardItemModel with cells made by the helper
 * below, writes into a QTemporaryDir, and reads the bytes back. Failure cases check the returned
 * error text for a missing folder and for a full disk, and that a full disk leaves the target file
 * as it was.
 */
#include "FileSizeLimit.h"

#include "export/ListCsv.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// WriteListCsv receives these two roles as {tagRole, valueRole}, so it finds each cell's tag and
// typed value under them.
constexpr int tagRole = Qt::UserRole;
constexpr int valueRole = Qt::UserRole + 1;

// The model takes ownership of the new item when it is appended. The value is stored only when
// valid, so text-only cells carry no valueRole data at all.
QStandardItem *cell(const QString &text, const QString &tag, const QVariant &value = {})
{
    auto *item = new QStandardItem(text);
    item->setData(tag, tagRole);
    if (value.isValid())
        item->setData(value, valueRole);
    return item;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare the same.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ListCsvTest, TransactionRowsAsSpreadsheetsReadThem)
{
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels({QStringLiteral("日期"), QStringLiteral("金額"), QStringLiteral("說明"),
                                     QStringLiteral("帳戶")});
    // The typed values are what get written: QDate(2026,1,5) becomes 2026/01/05, and 1000.5
    // replaces the displayed "1,001".
    model.appendRow({cell(QStringLiteral("2026/1/5"), QStringLiteral("7"), QDate(2026, 1, 5)),
                     cell(QStringLiteral("1,001"), QStringLiteral("7"), 1000.5),
                     cell(QStringLiteral("午餐, \"便當\""), QStringLiteral("7")),
                     cell(QStringLiteral("=SUM(A1)"), QStringLiteral("7"))});
    // Every cell of this row is tagged Total, and the expected output has no line for it, so such
    // rows are left out.
    model.appendRow({cell(QStringLiteral("總金額"), QStringLiteral("Total")),
                     cell(QStringLiteral("1,001"), QStringLiteral("Total"), 1000.5), cell({}, QStringLiteral("Total")),
                     cell({}, QStringLiteral("Total"))});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QString error;
    ASSERT_TRUE(WriteListCsv(model, {tagRole, valueRole}, path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The comma and quotes in the third cell force quoting with doubled quotes, and the apostrophe
    // keeps =SUM(A1) from running.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("日期,金額,說明,帳戶\r\n"
                                                                         "2026/01/05,1000.5,\"午餐, \"\"便當\"\"\",'=SUM(A1)\r\n")
                                                               .toUtf8());
    // The parent folder "no" does not exist, so the write must fail with an explanation.
    EXPECT_FALSE(WriteListCsv(model, {tagRole, valueRole}, dir.filePath(QStringLiteral("no/such/folder.csv")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("資料夾不存在"))) << error.toStdString();
}

// A text whose first character that is not blank would start a formula is
// written after an apostrophe; numbers, negative ones too, stay numbers.
TEST(ListCsvTest, TextsThatWouldRunAsFormulasAreGuardedAndNumbersAreNot)
{
    const struct {
        QString text;
        QVariant value;
        QString written;
    } cases[] = {
        {QStringLiteral("=HYPERLINK(\"x\")"), {}, QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\"")},
        {QStringLiteral("+886"), {}, QStringLiteral("+886")},
        {QStringLiteral("@SUM(A1)"), {}, QStringLiteral("'@SUM(A1)")},
        {QStringLiteral("-1+2"), {}, QStringLiteral("'-1+2")},
        {QStringLiteral("\t=1+2"), {}, QStringLiteral("'\t=1+2")},
        {QStringLiteral("\r=1+2"), {}, QStringLiteral("\"'\r=1+2\"")},
        {QStringLiteral("\n-1+2"), {}, QStringLiteral("\"'\n-1+2\"")},
        {QStringLiteral(" \t@A1"), {}, QStringLiteral("' \t@A1")},
        {QStringLiteral("\u3000=1+2"), {}, QStringLiteral("'\u3000=1+2")},
        {QStringLiteral("-5"), {}, QStringLiteral("-5")},
        {QStringLiteral("-2,500"), -2500.0, QStringLiteral("-2500")},
        {QStringLiteral("-0.5"), -0.5, QStringLiteral("-0.5")},
        {QStringLiteral("午餐 =1"), {}, QStringLiteral("午餐 =1")},
    };
    QStandardItemModel model(0, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("=說明")});
    for (const auto &c : cases)
        model.appendRow(cell(c.text, QStringLiteral("7"), c.value));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QString error;
    ASSERT_TRUE(WriteListCsv(model, {tagRole, valueRole}, path, &error)) << error.toStdString();
    // mid(3) drops the three-byte mark before splitting.
    const QStringList lines = QString::fromUtf8(contentOf(path).mid(3)).split(QStringLiteral("\r\n"));
    // 13 cases plus the header, plus the empty piece after the final CRLF, make 15.
    ASSERT_EQ(lines.size(), int(std::size(cases)) + 2);
    EXPECT_EQ(lines[0], QStringLiteral("'=說明"));
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(lines[int(row) + 1], cases[row].written) << cases[row].text.toStdString();
}

// A disk that takes no more leaves the file the person named as it was, or
// not there at all, and says so in words a person reads.
TEST(ListCsvTest, AFullDiskKeepsTheOldFileAndSaysWhatBecameOfIt)
{
    QStandardItemModel model(0, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("說明")});
    // 200 rows of nine CJK characters come to about 200 × 29 = 5800 bytes in UTF-8, far more than
    // the limit allows.
    for (int row = 0; row < 200; ++row)
        model.appendRow(cell(QStringLiteral("一筆很長的說明文字"), QStringLiteral("7")));
    const struct {
        const char *file;
        const char *old;   // null: no file of that name before
        const char *said;
    } cases[] = {
        {"kept.csv", "old", "保持不變"},
        {"new.csv", nullptr, "沒有寫入"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(c.file));
        if (c.old) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.old);
        }
        QString error;
        bool written = true;
        {
            // The braces end nearlyFull's lifetime right after the write, so the checks below run
            // outside it.
            const FileSizeLimit nearlyFull(100);
            written = WriteListCsv(model, {tagRole, valueRole}, path, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.startsWith(QStringLiteral("磁碟空間不足"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("「") + path + QStringLiteral("」") + QString::fromUtf8(c.said)))
            << error.toStdString();
        // When there was no old file, contentOf gives an empty array, matching
        // QByteArray(nullptr).
        EXPECT_EQ(QFile::exists(path), c.old != nullptr);
        EXPECT_EQ(contentOf(path), QByteArray(c.old));
        // Hidden files are counted too, so a leftover partial file would raise the count.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.old ? 1 : 0)
            << "no part of the new file is left behind";
    }
}
