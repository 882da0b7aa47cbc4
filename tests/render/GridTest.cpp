// The placement grid: its step, its two line families and their stop rules,
// and widths that would never end the loops.

#include "RenderFixture.h"

#include "render/GridPainter.h"
#include "render/ScenePainter.h"

#include <chrono>
#include <climits>
#include <cmath>

namespace {

const QRect Client(0, 0, 1000, 700);

TEST(GridStepTest, RootOfTheIntegerHalfSquareQuartered)
{
    struct Case {
        std::int32_t width;
        float step;
    };
    const Case cases[] = {
        {115, float(std::sqrt(6612.0) * 0.25)},
        {100, float(std::sqrt(5000.0) * 0.25)},
        {2, float(std::sqrt(2.0) * 0.25)},
        {3, float(std::sqrt(4.0) * 0.25)},
        {1, 0.0f},
        {0, 0.0f},
        {-1, 0.0f},
        {-115, float(std::sqrt(6612.0) * 0.25)},
        // The square no longer fits 32 bits; in 64 bits it is exact.
        {46341, float(std::sqrt(double(46341LL * 46341 / 2)) * 0.25)},
        {INT_MIN, float(std::sqrt(double(std::int64_t(INT_MIN) * INT_MIN / 2)) * 0.25)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridStep(c.width), c.step) << c.width;
    EXPECT_NEAR(GridStep(115), 20.33, 0.01);
    EXPECT_EQ(PrintedGridStep(115, 600), float(std::sqrt(6612.0) * 0.25 * 600 / 200));
}

TEST(GridStepTest, OnlyWidthsFromOneWithAPositiveStepAreDrawn)
{
    EXPECT_TRUE(GridDrawable(115, GridStep(115)));
    EXPECT_TRUE(GridDrawable(46341, GridStep(46341)));
    for (std::int32_t width : {1, 0, -1, -115, INT_MIN})
        EXPECT_FALSE(GridDrawable(width, GridStep(width))) << width;
}

TEST(GridLinesTest, FirstLinesOneStepFromTheMarkerRunDownToTheBottom)
{
    const float step = GridStep(115);
    const std::vector<QLineF> lines = GridLines(600, 300, step, Client);
    ASSERT_FALSE(lines.empty());
    // Constant Y first: from (600 - step, 300 + step), down to the right.
    const QLineF& first = lines.front();
    EXPECT_EQ(int(first.x1()), 579);
    EXPECT_EQ(int(first.y1()), 320);
    EXPECT_EQ(first.y2(), 700);
    EXPECT_DOUBLE_EQ(first.x2() - first.x1(), 700 - first.y1());

    // From (600, 300) both families stop once y reaches the bottom: 19 lines each.
    std::vector<QLineF> right, left;
    for (const QLineF& l : lines)
        (l.x2() > l.x1() ? right : left).push_back(l);
    EXPECT_EQ(right.size(), 19u);
    EXPECT_EQ(left.size(), 19u);
    EXPECT_EQ(lines.size(), right.size() + left.size());
    // Each family in order of k, the steps accumulated in floats.
    float offset = 0;
    for (size_t k = 0; k < left.size(); ++k) {
        offset += step;
        EXPECT_EQ(left[k].x1(), 600 + double(offset)) << k;
        EXPECT_EQ(left[k].x2(), left[k].x1() - (700 - left[k].y1())) << k;
    }
    // All constant-Y lines come before the constant-X ones.
    EXPECT_TRUE(std::is_partitioned(lines.begin(), lines.end(), [](const QLineF& l) { return l.x2() > l.x1(); }));
}

TEST(GridLinesTest, ConstantYLinesStopBeforeXTurnsNegative)
{
    const float step = GridStep(115);
    std::vector<QLineF> right;
    for (const QLineF& l : GridLines(100, 300, step, Client))
        if (l.x2() > l.x1())
            right.push_back(l);
    // 4 * 20.33 is within 100, 5 * 20.33 is not.
    ASSERT_EQ(right.size(), 4u);
    EXPECT_GE(right.back().x1(), 0);
}

TEST(GridLinesTest, MarkerLeftOfTheWindow)
{
    const float step = GridStep(115);
    // No constant-Y lines at all; constant-X lines only once x + step >= 0.
    EXPECT_TRUE(GridLines(-30, 300, step, Client).empty());
    const std::vector<QLineF> near = GridLines(-10, 300, step, Client);
    ASSERT_FALSE(near.empty());
    EXPECT_LT(near.front().x2(), near.front().x1());
    EXPECT_EQ(near.front().x1(), -10 + double(step));
}

TEST(GridLinesTest, MarkerBelowTheBottomDrawsNothing)
{
    EXPECT_TRUE(GridLines(600, 700, GridStep(115), Client).empty());
    EXPECT_TRUE(GridLines(600, 690, GridStep(115), Client).empty());
}

TEST(GridLinesTest, FarMarkersEndQuicklyAndKeepOnlyLinesThatCanShow)
{
    const auto start = std::chrono::steady_clock::now();
    struct Case {
        double x, y;
        float step;
    };
    const Case cases[] = {
        {600, -1e7, GridStep(115)}, {600, -1e11, GridStep(2)}, {1e9, 300, GridStep(2)},
        {600, -3e6, GridStep(2)},   {-1e9, -1e9, GridStep(115)},
    };
    for (const Case& c : cases) {
        for (const QLineF& l : GridLines(c.x, c.y, c.step, Client)) {
            // Every kept line crosses the window's rows within its columns,
            // give or take the margin: x at the top row and at the bottom.
            const double slope = l.x2() > l.x1() ? 1 : -1;
            const double xTop = l.x1() + slope * (std::max(0.0, l.y1()) - l.y1());
            ASSERT_GE(std::max(xTop, l.x2()), -5.0) << c.x << "," << c.y;
            ASSERT_LE(std::min(xTop, l.x2()), 1005.0) << c.x << "," << c.y;
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

class GridPaintTest : public RenderFixture {};

TEST_F(GridPaintTest, DegenerateWidthsNeverHang)
{
    Settings.SetShowGrid(true);
    for (std::int32_t width : {0, 1, -1, 46341, INT_MIN, INT_MAX, 2}) {
        Settings.SetGridWidth(width);
        EXPECT_EQ(Paint([](PaintContext& ctx) { return PaintScene(ctx); }), 0) << width;
    }
}

TEST_F(GridPaintTest, GroundGridPixelsOnTheFirstLine)
{
    Settings.SetShowGrid(true);
    Settings.SetGridWidth(115);
    Paint([](PaintContext& ctx) {
        PaintBackground(ctx);
        PaintGroundAxes(ctx, {600, 300});
        return 0;
    });
    // The first constant-Y line runs from (579, 320) at 45 degrees to the bottom.
    EXPECT_EQ(At(579, 320), qRgb(0, 13, 124));
    EXPECT_EQ(At(579 + 100, 420), qRgb(0, 13, 124));
    EXPECT_EQ(At(600, 320), 0xFF000000);
    // The axes themselves: +X down to the right, +Y down to the left, and up.
    EXPECT_EQ(At(700, 400), qRgb(0, 201, 241));
    EXPECT_EQ(At(500, 400), qRgb(0, 201, 241));
    EXPECT_EQ(At(600, 100), qRgb(0, 201, 241));
}

} // namespace
