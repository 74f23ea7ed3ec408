/*
 * Table-driven checks of the import text helpers. ParseCents turns statement amount text into
 * whole cents, ParseDay reads a date in the order the caller names, DecodeFileText yields UTF-8 or
 * Big5 text or nothing for binary, and CentsText writes cents back out. Each failing row prints
 * its input.
 */
#include "import/ImportText.h"

#include <gtest/gtest.h>

// "(18,000)" counts as negative: -18000 × 100 = -1800000 cents. "1.234" is refused because a third
// decimal would fall below a cent, and "12,34" because a thousands group needs three digits.
// "99999999999999999" × 100 would pass the qint64 maximum of 9223372036854775807, so it is
// refused, while "9999999999999999.99" just fits.
TEST(ImportTextTest, AmountsAreExactCents)
{
    const struct {
        const char *text;
        std::optional<qint64> cents;
    } cases[] = {
        {"1,280", 128000},          {"\"1,000.50\"", std::nullopt}, {"1,000.50", 100050},
        {"(18,000)", -1800000},     {"-280", -28000},               {"１２３，４５６．５", 12345650},
        {"  12.34 ", 1234},         {"0.1", 10},                    {"NT$1,200", 120000},
        {"−45", -4500},             {"－", std::nullopt},           {"", std::nullopt},
        {"1.234", std::nullopt},    {"12,34", std::nullopt},        {"1e308", std::nullopt},
        {"99999999999999999", std::nullopt}, {"9999999999999999.99", 999999999999999999},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseCents(QString::fromUtf8(c.text)), c.cents) << c.text;
}

// A three-digit leading year is counted from 1911, so "113/05/03" gives 113 + 1911 = 2024. A
// two-digit trailing year such as "26" gives 2026. An order that does not match the text, mixed
// separators, or a day the month lacks all give an invalid QDate.
TEST(ImportTextTest, DaysInEveryWrittenForm)
{
    const struct {
        const char *text;
        DateOrder order;
        QDate day;
    } cases[] = {
        {"2026/01/05", DateOrder::YearFirst, QDate(2026, 1, 5)},
        {"2026-1-5", DateOrder::YearFirst, QDate(2026, 1, 5)},
        {"2026.01.05", DateOrder::YearFirst, QDate(2026, 1, 5)},
        {"20260105", DateOrder::YearFirst, QDate(2026, 1, 5)},
        {"113/05/03", DateOrder::YearFirst, QDate(2024, 5, 3)},
        {"２０２６／０１／０５", DateOrder::YearFirst, QDate(2026, 1, 5)},
        {"05/03/2026", DateOrder::DayMonthYear, QDate(2026, 3, 5)},
        {"05/03/2026", DateOrder::MonthDayYear, QDate(2026, 5, 3)},
        {"05/03/26", DateOrder::DayMonthYear, QDate(2026, 3, 5)},
        {"05/03/2026", DateOrder::YearFirst, QDate()},
        {"2026/02/30", DateOrder::YearFirst, QDate()},
        {"2026/01-05", DateOrder::YearFirst, QDate()},
        {"", DateOrder::YearFirst, QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseDay(QString::fromUtf8(c.text), c.order), c.day) << c.text;
}

TEST(ImportTextTest, TextIsUtf8OrBig5AndNeverBinary)
{
    const QString words = QStringLiteral("全聯福利中心 85");
    EXPECT_EQ(DecodeFileText(words.toUtf8()), words);
    EXPECT_EQ(DecodeFileText(QByteArray("\xEF\xBB\xBF") + words.toUtf8()), words);
    // "全聯" in Big5.
    EXPECT_EQ(DecodeFileText(QByteArray("\xa5\xfe\xc1\x70")), QStringLiteral("全聯"));
    // The explicit length 6 keeps the two zero bytes, which a plain C string would cut off.
    EXPECT_EQ(DecodeFileText(QByteArray("PK\x03\x04\x00\x00", 6)), std::nullopt);
    // CentsText drops trailing zeros and keeps the sign: 100050 becomes "1000.5" and 5 becomes
    // "0.05".
    EXPECT_EQ(CentsText(-28000), QStringLiteral("-280"));
    EXPECT_EQ(CentsText(100050), QStringLiteral("1000.5"));
    EXPECT_EQ(CentsText(5), QStringLiteral("0.05"));
}
