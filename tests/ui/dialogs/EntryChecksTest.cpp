/*
 * Table-driven checks of the entry helpers the dialogs use. ConvertToLong reads an amount into
 * qint32 with round-half-to-even, and ConvertToDate reads a year/month/day text. StoredNumber and
 * StoredDate give the single written form of a checked value, or an empty string. OneMonthBefore
 * steps back a month, and AmountText turns a stored amount back into typed text. Each failing row
 * prints its input.
 */
#include "ui/dialogs/EntryChecks.h"

#include <gtest/gtest.h>

TEST(EntryChecks, AmountsRoundHalfToEvenWithinThirtyTwoBits)
{
    // "0.5" gives 0, "1.5" gives 2 and "2.5" gives 2, ties going to the even number, while
    // "2.50001" is past half and gives 3. "2147483647.5" would round to 2147483648, past the
    // qint32 maximum, so it is refused. "-2147483648.5" rounds to the even -2147483648, which
    // fits. A thousands group must have exactly three digits, and full-width digits are read while
    // Arabic-Indic ones are refused.
    const struct {
        const char *text;
        std::optional<qint32> value;
    } cases[] = {
        {"0", 0}, {"0.4", 0}, {"0.5", 0}, {"1.5", 2}, {"2.5", 2}, {"2.50001", 3}, {"12.6", 13},
        {"-5", -5}, {"-1.5", -2}, {"+7", 7}, {".5", 0}, {"5.", 5}, {"007", 7},
        {"2147483647", 2147483647}, {"2147483647.5", std::nullopt}, {"2147483648", std::nullopt},
        {"-2147483648", -2147483647 - 1}, {"-2147483648.5", -2147483647 - 1}, {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        // What people type: blanks around, thousands separators, full width.
        {" 100 ", 100}, {"\t1\n", 1}, {"1,000", 1000}, {"1,234,567.5", 1234568}, {"-1,000", -1000},
        {"１２３，４５６．５", 123456}, {"\u3000１２\u3000", 12}, {"－５", -5}, {"2,147,483,647", 2147483647},
        {"2,147,483,648", std::nullopt},
        // Anything else is refused rather than guessed at.
        {"", std::nullopt}, {"   ", std::nullopt}, {"1,00", std::nullopt}, {"1,0000", std::nullopt},
        {",100", std::nullopt}, {"1,,000", std::nullopt}, {"1,000,", std::nullopt}, {"1 000", std::nullopt},
        {"1.000,5", std::nullopt}, {"1,000.5,0", std::nullopt}, {"1e3", std::nullopt}, {"1'", std::nullopt},
        {"1); DELETE FROM Revenue", std::nullopt}, {"0x10", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt}, {"--5", std::nullopt}, {"１２x", std::nullopt}, {"\u0661\u0662", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConvertToLong(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(EntryChecks, DatesAreRealYearMonthDayTexts)
{
    // A date needs a four-digit year, at most two-digit months and days, one kind of separator,
    // and no time or compact form. 2100/2/29 is refused because 2100 is not a leap year.
    const struct {
        const char *text;
        QDate day;
    } cases[] = {
        {"2005/2/3", {2005, 2, 3}}, {"2005/02/03", {2005, 2, 3}}, {"2004/2/29", {2004, 2, 29}},
        {"2026-12-13", {2026, 12, 13}}, {" 2026/12/13 ", {2026, 12, 13}}, {"2026.12.13", {2026, 12, 13}},
        {"２０２６／１２／１３", {2026, 12, 13}}, {"２０２６－１－２", {2026, 1, 2}},
        {"2005/2/30", {}}, {"2005/2/29", {}}, {"2100/2/29", {}}, {"2005/13/1", {}}, {"2005/0/1", {}},
        {"05/2/3", {}}, {"2005-02/03", {}}, {"2005 /2/3", {}}, {"2005/002/03", {}}, {"", {}},
        {"2005/1/1' OR 1=1", {}}, {"2005/1/1 12:00", {}}, {"20050103", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConvertToDate(QString::fromUtf8(c.text)), c.day) << c.text;
    EXPECT_EQ(DateText(QDate(2005, 2, 3)), QStringLiteral("2005/02/03"));
}

// Only the program's own form of a checked value goes into a statement.
TEST(EntryChecks, CheckedValuesAreWrittenInOneForm)
{
    // StoredNumber keeps decimals, so "12.6" stays "12.6" although ConvertToLong rounds it to 13,
    // and a trailing zero is dropped from "５０". Text that fails a check gives an empty string for
    // that column.
    const struct {
        const char *typed;
        const char *number;
        const char *date;
    } cases[] = {
        {" 1,000 ", "1000", ""}, {"１２３，４５６．５０", "123456.5", ""}, {"12.6", "12.6", ""},
        {"2147483648", "", ""}, {"1'; --", "", ""},
        {" 2026-1-2 ", "", "2026/01/02"}, {"２００５．２．３", "", "2005/02/03"}, {"2005/2/30", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StoredNumber(QString::fromUtf8(c.typed)), QString::fromUtf8(c.number)) << c.typed;
        EXPECT_EQ(StoredDate(QString::fromUtf8(c.typed)), QString::fromUtf8(c.date)) << c.typed;
    }
}

TEST(EntryChecks, OneMonthBackKeepsTheDayOrTakesTheShorterMonthsEnd)
{
    // March 31 falls back to the end of the shorter February: the 28th in 2005 and the 29th in
    // leap year 2004. A January day crosses into the previous year.
    EXPECT_EQ(OneMonthBefore(QDate(2005, 3, 31)), QDate(2005, 2, 28));
    EXPECT_EQ(OneMonthBefore(QDate(2004, 3, 31)), QDate(2004, 2, 29));
    EXPECT_EQ(OneMonthBefore(QDate(2005, 1, 15)), QDate(2004, 12, 15));
}

TEST(EntryChecks, StoredAmountsReadBackAsTyped)
{
    // Whole numbers are written with no decimal part, 1500.0 gives "1500", and a null value gives
    // "0".
    EXPECT_EQ(AmountText(QVariant(qlonglong(3000))), QStringLiteral("3000"));
    EXPECT_EQ(AmountText(QVariant(12.6)), QStringLiteral("12.6"));
    EXPECT_EQ(AmountText(QVariant(1500.0)), QStringLiteral("1500"));
    EXPECT_EQ(AmountText(QVariant()), QStringLiteral("0"));
}
