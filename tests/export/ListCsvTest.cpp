#include "export/ListCsv.h"

#include <QDate>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int tagRole = Qt::UserRole;
constexpr int valueRole = Qt::UserRole + 1;

QStandardItem *cell(const QString &text, const QString &tag, const QVariant &value = {})
{
    auto *item = new QStandardItem(text);
    item->setData(tag, tagRole);
    if (value.isValid())
        item->setData(value, valueRole);
    return item;
}

} // namespace

TEST(ListCsvTest, TransactionRowsAsSpreadsheetsReadThem)
{
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels({QStringLiteral("日期"), QStringLiteral("金額"), QStringLiteral("說明"),
                                     QStringLiteral("帳戶")});
    model.appendRow({cell(QStringLiteral("2026/1/5"), QStringLiteral("7"), QDate(2026, 1, 5)),
                     cell(QStringLiteral("1,001"), QStringLiteral("7"), 1000.5),
                     cell(QStringLiteral("午餐, \"便當\""), QStringLiteral("7")),
                     cell(QStringLiteral("=SUM(A1)"), QStringLiteral("7"))});
    model.appendRow({cell(QStringLiteral("總金額"), QStringLiteral("Total")),
                     cell(QStringLiteral("1,001"), QStringLiteral("Total"), 1000.5), cell({}, QStringLiteral("Total")),
                     cell({}, QStringLiteral("Total"))});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QString error;
    ASSERT_TRUE(WriteListCsv(model, {tagRole, valueRole}, path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("日期,金額,說明,帳戶\r\n"
                                                                         "2026/01/05,1000.5,\"午餐, \"\"便當\"\"\",'=SUM(A1)\r\n")
                                                               .toUtf8());
    EXPECT_FALSE(WriteListCsv(model, {tagRole, valueRole}, dir.filePath(QStringLiteral("no/such/folder.csv")), &error));
    EXPECT_FALSE(error.isEmpty());
}
