// The projection: brick anchors, the anchor test, box extents and corners.

#include "render/Projection.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Pins the arithmetic that takes a brick to the screen, above all where it rounds. Each coordinate
// goes through ProjectAxis, two of those make an anchor, and BoxCorner moves a whole-pixel anchor
// by the half extents to reach a corner. The AnchorCase rows feed one parameterised test; the
// other tests call their functions directly and share no state.
struct AnchorCase {
    std::int32_t X, Y;
    int ExpectedX, ExpectedY;
};

class BrickAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(BrickAnchorTest, TruncatedAnchorFromLayerOrigin)
{
    const AnchorCase c = GetParam();
    // x adds the projected X and subtracts the projected Y, while y adds both. For (-100, 50) the
    // projections are -70.71 and 35.36, so the anchor (493.93, 264.64) truncates to (493, 264).
    const QPointF anchor = BrickAnchor(600, 300, c.X, c.Y);
    EXPECT_EQ(int(anchor.x()), c.ExpectedX);
    EXPECT_EQ(int(anchor.y()), c.ExpectedY);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, BrickAnchorTest,
                         ::testing::Values(AnchorCase{0, 0, 600, 300}, AnchorCase{100, 0, 670, 370},
                                           AnchorCase{0, 100, 529, 370}, AnchorCase{-100, 50, 493, 264},
                                           // 1 * 1 / 2 is 0 in integers; 3 * 3 / 2 is 4
                                           AnchorCase{1, 0, 600, 300}, AnchorCase{3, 0, 602, 302},
                                           AnchorCase{-1, -1, 600, 300}, AnchorCase{0, -3, 602, 298}));

TEST(ProjectAxisTest, IntegerSquareAndHalvingThenRoot)
{
    EXPECT_EQ(ProjectAxis(0), 0.0);
    EXPECT_EQ(ProjectAxis(1), 0.0);
    // The square loses the sign, so it is put back after the root. -0.0 compares equal to 0.0, so
    // either zero passes.
    EXPECT_EQ(ProjectAxis(-1), -0.0);
    EXPECT_EQ(ProjectAxis(3), 2.0);
    EXPECT_EQ(ProjectAxis(-3), -2.0);
    EXPECT_DOUBLE_EQ(ProjectAxis(100), std::sqrt(5000.0));
    // The largest value whose square fits 32 bits, and beyond it in 64 bits.
    EXPECT_DOUBLE_EQ(ProjectAxis(46340), std::sqrt(double(46340LL * 46340 / 2)));
    // 46341 squared is 2147488281, just past INT_MAX, so a 32-bit product would overflow here.
    EXPECT_DOUBLE_EQ(ProjectAxis(46341), std::sqrt(double(46341LL * 46341 / 2)));
    EXPECT_DOUBLE_EQ(ProjectAxis(INT_MIN), -std::sqrt(double(std::int64_t(INT_MIN) * INT_MIN / 2)));
    EXPECT_GT(ProjectAxis(INT_MAX), 1.5e9);
}

TEST(AnchorInClientTest, EdgesAreInsideAndOnePixelBeyondIsOut)
{
    struct Case {
        double x, y;
        bool inside;
    };
    // The far edges count as inside, so x may equal the width. The fractional anchor decides:
    // -0.0001 is out although truncation would make it 0.
    const Case cases[] = {
        {0, 0, true},          {1000, 700, true},      {1000.0001, 350, false}, {-0.0001, 350, false},
        {500, 700.5, false},   {500, -1, false},       {999.9, 699.9, true},    {-1, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnchorInClient({c.x, c.y}, 1000, 700), c.inside) << c.x << "," << c.y;
}

TEST(HalfExtentTest, QuarterRoundedToFloatThenHalved)
{
    EXPECT_EQ(HalfExtent(100), 12.5);
    EXPECT_EQ(HalfExtent(215), 26.875);
    EXPECT_EQ(HalfExtent(0), 0.0);
    EXPECT_EQ(HalfExtent(-8), -1.0);
    // 2^31 - 1 mm: the quarter rounds to the float 536870912, not 536870911.75.
    EXPECT_EQ(HalfExtent(INT_MAX), 268435456.0);
    // 67108869 mm: the quarter 16777217.25 becomes the float 16777218.
    EXPECT_EQ(HalfExtent(67108869), 8388609.0);
}

TEST(ExtentsOfTest, DimensionsFollowTheFacePair)
{
    const BrickStyle style{.Id = 9, .Width = 100, .Length = 440, .Height = 215};
    // Code 3 (0, 5): length along Y, height upright, width along X.
    EXPECT_EQ(ExtentsOf(&style, {0, 5}), (BoxExtents{12.5, 55, 26.875}));
    // (5, 1): height along Y, width upright, length along X.
    EXPECT_EQ(ExtentsOf(&style, {5, 1}), (BoxExtents{55, 26.875, 12.5}));
    EXPECT_EQ(ExtentsOf(nullptr, {0, 5}), BoxExtents{});
}

TEST(BoxCornerTest, SignsMoveRightDownLeftDownAndUp)
{
    const BoxExtents box{12.5, 55, 26.875};
    const QPoint anchor(600, 300);
    // Left by (12.5 + 55) * 0.7071 = 47.73 to 552.27; down by (55 - 12.5) * 0.7071 = 30.05 and up
    // by 26.875 to 303.18. The sum is truncated, not the offset: the next corner's x of 569.95
    // gives 569.
    EXPECT_EQ(BoxCorner(anchor, box, -1, +1, +1), QPoint(552, 303));
    EXPECT_EQ(BoxCorner(anchor, box, +1, +1, +1), QPoint(569, 320));
    EXPECT_EQ(BoxCorner(anchor, box, +1, -1, +1), QPoint(647, 243));
    EXPECT_EQ(BoxCorner(anchor, box, -1, -1, +1), QPoint(630, 225));
    EXPECT_EQ(BoxCorner(anchor, box, +1, +1, -1), QPoint(569, 374));
    // Truncation is toward zero on both sides of the origin.
    EXPECT_EQ(BoxCorner({0, 0}, {1, 0, 0}, -1, 0, 0), QPoint(0, 0));
    EXPECT_EQ(BoxCorner({0, 0}, {2, 0, 0}, -1, 0, 0), QPoint(-1, -1));
}

TEST(TruncateToIntTest, TowardZeroAndSaturating)
{
    EXPECT_EQ(TruncateToInt(2.9), 2);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    // A plain cast of these values to int is undefined in C++, so the results are fixed here: the
    // nearer limit, or 0 for NaN.
    EXPECT_EQ(TruncateToInt(1e12), INT_MAX);
    EXPECT_EQ(TruncateToInt(-1e12), INT_MIN);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

} // namespace
