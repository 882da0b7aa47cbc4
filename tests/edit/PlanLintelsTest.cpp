// The lintel over an opening: which catalogue style, its bearing and place.
#include "edit/PlanLintels.h"
#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

namespace {

PlanOpening Opening(std::int32_t width) { return {1, 1000, width, 900, 2100}; }

BrickStyle Style(std::int32_t id, const char* name, std::int32_t width, std::int32_t length)
{
    BrickStyle style;
    style.Id = id;
    style.Name = QString::fromLatin1(name);
    style.Width = width;
    style.Length = length;
    style.Height = 65;
    return style;
}

} // namespace

// The built-in lintels are 600 to 1,800 mm in steps of 300, 100 mm wide, on a
// 102 mm half-brick leaf: each needs width + 300 mm, and exactly that is enough.
TEST(PlanLintels, TheBuiltInCatalogueSpansUpTo1500)
{
    const struct {
        std::int32_t Width;
        std::int32_t Id; // -1: none
        std::int32_t Length;
    } cases[] = {
        {300, 12, 600}, {900, 14, 1200}, {901, 15, 1500}, {1200, 15, 1500},
        {1500, 16, 1800}, {1501, -1, 0}, {1800, -1, 0},
    };
    const BrickStyleList styles = BuiltInStyles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        const PlanLintel lintel = LintelOver(Opening(c.Width), 102, styles);
        if (c.Id < 0) {
            EXPECT_FALSE(lintel.StyleId);
            EXPECT_EQ(lintel.Said, QStringLiteral("No lintel in the catalogue spans the %1 mm opening on run 1 with "
                                                  "150 mm bearing: the longest is 1,800 mm")
                                       .arg(c.Width == 1501 ? "1,501" : "1,800"));
            continue;
        }
        ASSERT_TRUE(lintel.StyleId);
        EXPECT_EQ(*lintel.StyleId, c.Id);
        EXPECT_EQ(lintel.LengthMm, c.Length);
        EXPECT_DOUBLE_EQ(lintel.BearingMm, (c.Length - c.Width) / 2.0);
        EXPECT_GE(lintel.BearingMm, 150);
        // Centred: it starts a bearing before the opening and ends one after.
        EXPECT_DOUBLE_EQ(lintel.FromMm, 1000 - lintel.BearingMm);
        EXPECT_DOUBLE_EQ(lintel.FromMm + lintel.LengthMm, 1000 + c.Width + lintel.BearingMm);
        EXPECT_TRUE(lintel.Said.isEmpty());
    }
}

TEST(PlanLintels, TheWordingOfTheSummaryWithThousands)
{
    const PlanLintel lintel = LintelOver({1, 0, 1600, 0, 2100}, 102, BuiltInStyles());
    EXPECT_EQ(lintel.Said, QStringLiteral("No lintel in the catalogue spans the 1,600 mm opening on run 1 with 150 mm "
                                          "bearing: the longest is 1,800 mm"));
}

// A one-brick leaf is 215 mm: no 100 mm lintel sits on it, however long.
TEST(PlanLintels, ALeafWithNoLintelOfItsWidthHasNone)
{
    const PlanLintel lintel = LintelOver({2, 0, 600, 0, 2100}, 215, BuiltInStyles());
    EXPECT_FALSE(lintel.StyleId);
    EXPECT_EQ(lintel.Said,
              QStringLiteral("No lintel in the catalogue is as wide as the 215 mm leaf for the 600 mm opening on run 2"));
    // Within 5 mm of the leaf counts, beyond it does not.
    EXPECT_TRUE(LintelOver(Opening(600), 105, BuiltInStyles()).StyleId);
    EXPECT_FALSE(LintelOver(Opening(600), 106, BuiltInStyles()).StyleId);
}

// Only a style named a lintel counts: a long block of the leaf's width is no
// lintel, and a lintel listed later of the same length with a lower id wins.
TEST(PlanLintels, OfTwoLintelsOfOneLengthTheLowestIdIsLaidAndSaid)
{
    const BrickStyleList styles({Style(0, "Default brick", 102, 215), Style(3, "Concrete Block H215 W100 L1200", 100, 1200),
                                 Style(9, "Steel lintel 1200", 100, 1200), Style(4, "Concrete Lintel L1200", 100, 1200),
                                 Style(2, "Concrete Lintel L1500", 100, 1500)});
    const PlanLintel lintel = LintelOver(Opening(900), 102, styles);
    ASSERT_TRUE(lintel.StyleId);
    EXPECT_EQ(*lintel.StyleId, 4);
    EXPECT_EQ(lintel.LengthMm, 1200);
    EXPECT_EQ(lintel.Said,
              QStringLiteral("2 lintels of 1,200 mm span the 900 mm opening on run 1: style 4, the lowest id, is laid"));
    EXPECT_FALSE(IsLintel(styles.Styles()[1]));
    EXPECT_TRUE(IsLintel(styles.Styles()[2]));
}
