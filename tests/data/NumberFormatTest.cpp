#include "data/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// Amounts far beyond any real one (a book edited with another tool) are
// written out digit for digit; nothing is converted to an integer that
// cannot hold it.
TEST(NumberFormatTest, AmountsOfAnySizeAreWrittenOut)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {-0.4, "0"},
        {2.5, "3"},
        {-2.5, "-3"},
        {1234567.49, "1,234,567"},
        {-9223372036854775808.0, "-9,223,372,036,854,775,808"},
        {1e20, "100,000,000,000,000,000,000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatAmount(c.value), QLatin1String(c.text)) << c.value;
    const QString huge = FormatAmount(1e308);
    EXPECT_TRUE(huge.startsWith(QLatin1String("100,000,000,000,000,00"))) << huge.toStdString();
    EXPECT_EQ(huge.count(QLatin1Char(',')), 102);
    EXPECT_FALSE(FormatAmount(std::numeric_limits<double>::infinity()).isEmpty());
    EXPECT_FALSE(FormatAmount(std::nan("")).isEmpty());
}
