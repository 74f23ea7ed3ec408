/*
 * Checks the text-entry helpers. CanonicalNumber turns every accepted way of typing a number
 * (padding, leading zeros, a plus sign, negative zero, a bare point, grouping commas, full-width
 * digits and ideographic spaces) into one plain decimal string, and gives nullopt for anything
 * else. HalfWidth and TypedDay map full-width characters to plain ones.
 */
#include "data/InputText.h"

#include <gtest/gtest.h>

// One canonical text for every way of typing the same number; the rounding
// and range rules are the entry checks' (tests/ui/dialogs/EntryChecksTest).
TEST(InputText, NumbersTakeOnePlainDecimalForm)
{
    // Grouping commas pass only in threes, so "1,000" passes and "1,00" does not. A twenty-digit
    // value keeps every digit.
    const struct {
        const char *typed;
        std::optional<QString> canonical;
    } cases[] = {
        {"100", "100"}, {" 100 ", "100"}, {"007", "7"}, {"+7", "7"}, {"-0", "0"}, {"-0.0", "0"},
        {"5.", "5"}, {".5", "0.5"}, {"-.5", "-0.5"}, {"12.50", "12.5"}, {"1,000", "1000"},
        {"-1,234,567.890", "-1234567.89"}, {"１２３，４５６．５", "123456.5"}, {"\u3000－１\u3000", "-1"},
        {"99999999999999999999", "99999999999999999999"},
        {"", std::nullopt}, {"1,00", std::nullopt}, {"1 000", std::nullopt}, {"1e3", std::nullopt},
        {"1.2.3", std::nullopt}, {"1)", std::nullopt}, {"１２３４５６７８９０ab", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CanonicalNumber(QString::fromUtf8(c.typed)), c.canonical) << c.typed;
}

TEST(InputText, FullWidthFormsBecomePlain)
{
    EXPECT_EQ(HalfWidth(QStringLiteral("２０２６／１２／１３　ＡＢｃ！～")), QStringLiteral("2026/12/13 ABc!~"));
    EXPECT_EQ(HalfWidth(QStringLiteral("薪資１月")), QStringLiteral("薪資1月"));
    EXPECT_EQ(TypedDay(QStringLiteral(" ２０２６．１２．１３ ")), QDate(2026, 12, 13));
}
