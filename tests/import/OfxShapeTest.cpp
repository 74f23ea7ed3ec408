#include "import/OfxShape.h"

#include <gtest/gtest.h>

TEST(OfxShapeTest, LeavesLeftOpenCountUntilTheirAggregateCloses)
{
    const struct {
        const char *text;
        int depth;
        int tags;
    } cases[] = {
        // SGML: the leaves stay open until </A>.
        {"<OFX><A><B>1<C>2</A></OFX>", 4, 4},
        // XML: each leaf closes at once.
        {"<OFX><A><B>1</B><C>2</C></A></OFX>", 3, 4},
        {"<?xml version=\"1.0\"?><!-- <X> --><OFX><A><B>1</B></A></OFX>", 3, 3},
        // Aggregates never closed pile up.
        {"<OFX><X><X><X>", 4, 4},
        // Transactions closed one after the other stay at one depth.
        {"<OFX><L><STMTTRN><T>1<N>a</STMTTRN><STMTTRN><T>2</STMTTRN></L></OFX>", 5, 7},
        // A leaf's text with a tag libofx does not know nests all that follows.
        {"<OFX><A><NAME>a<X>1<X>2<X>3</A></OFX>", 6, 6},
    };
    for (const auto &c : cases) {
        const std::optional<OfxShape> shape = MeasureOfx(QByteArray(c.text), {});
        ASSERT_TRUE(shape) << c.text;
        EXPECT_EQ(shape->depth, c.depth) << c.text;
        EXPECT_EQ(shape->tags, c.tags) << c.text;
    }
    EXPECT_EQ(MeasureOfx("<OFX><L><STMTTRN><T>1</STMTTRN><STMTTRN></STMTTRN></L></OFX>", {})->transactions, 2);
}
