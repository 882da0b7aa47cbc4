// The preview frame's shape, the preview page scale, margins and the drawing's extents.

#include "print/PageLayout.h"

#include "model/Layer.h"

#include <gtest/gtest.h>

// Checks the arithmetic that places a drawing on a sheet. PreviewFrameSize fits the paper's shape
// into 420 by 250, PreviewPageScale corrects a scale by the paper's size against A4, MarginOf
// turns a negative margin into 0, and MeasureDrawing walks the layers to find how far the bricks
// reach. The first two return an optional that is empty when a side they need is zero or negative.
// The functions are called with plain values and the tests share no state.
TEST(PageLayout, PreviewFrameFollowsThePapersShape)
{
    struct Case {
        const char* Paper;
        double Width, Height;
        bool Portrait;
        QSize Frame;
    };
    // The frame starts 250 high and takes its width from the paper, cut to a whole number: A4
    // portrait gives 250 x 2100 / 2970 = 176. Where that width passes 420, it becomes 420 and the
    // height follows: the envelope in landscape would be 575 wide, so its height is 420 x 1048 /
    // 2413 = 182. The ratio of the sides decides, not their unit.
    const Case cases[] = {
        {"A4", 2100, 2970, true, {176, 250}},
        {"A4", 2100, 2970, false, {353, 250}},
        {"Letter", 2159, 2794, true, {193, 250}},
        {"Letter", 2159, 2794, false, {323, 250}},
        {"#10 Envelope", 1048, 2413, false, {420, 182}},
        {"#10 Envelope", 1048, 2413, true, {108, 250}},
        {"custom 500 by 200 mm", 500, 200, true, {420, 168}},
        {"custom 500 by 200 mm", 500, 200, false, {100, 250}},
        {"square", 2200, 2200, true, {250, 250}},
        // Exactly 420 wide is not capped.
        {"420 by 250", 420, 250, true, {420, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Paper << (c.Portrait ? " portrait" : " landscape"));
        const std::optional<QSize> frame = PreviewFrameSize(c.Width, c.Height, c.Portrait);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(*frame, c.Frame);
    }
}

TEST(PageLayout, APaperWithoutWidthOrHeightHasNoFrame)
{
    const double sides[][2] = {{0, 200}, {500, 0}, {0, 0}, {-10, 200}, {500, -1}};
    for (const auto& s : sides)
        for (bool portrait : {true, false})
            EXPECT_FALSE(PreviewFrameSize(s[0], s[1], portrait).has_value())
                << s[0] << " by " << s[1] << (portrait ? " portrait" : " landscape");
}

TEST(PageLayout, PreviewPageScaleAgainstA4)
{
    const float step5 = 0.12400927f;
    EXPECT_EQ(PreviewPageScale(step5, 2100, 2970, true), step5);
    EXPECT_EQ(PreviewPageScale(step5, 2100, 2970, false), step5);
    EXPECT_FLOAT_EQ(*PreviewPageScale(step5, 2159, 2794, true), float(step5 * 2100.0 / 2159.0));
    EXPECT_FLOAT_EQ(*PreviewPageScale(step5, 2159, 2794, false), float(step5 * 2970.0 / 2794.0));
    // Portrait goes by the width alone, landscape by the height alone.
    EXPECT_EQ(PreviewPageScale(step5, 4200, 1, true), step5 / 2);
    EXPECT_EQ(PreviewPageScale(step5, 1, 5940, false), step5 / 2);
    // Custom sizes come in as millimetres times 10.
    EXPECT_FLOAT_EQ(*PreviewPageScale(step5, 5000, 2000, true), step5 * 0.42f);
}

// Portrait needs a width above 0 and landscape a height above 0; the other side may be 0, as the
// last two lines show.
TEST(PageLayout, PreviewPageScaleWithoutTheSideItDividesBy)
{
    EXPECT_FALSE(PreviewPageScale(0.1f, 0, 2970, true).has_value());
    EXPECT_FALSE(PreviewPageScale(0.1f, 2100, 0, false).has_value());
    EXPECT_FALSE(PreviewPageScale(0.1f, -5, 2970, true).has_value());
    EXPECT_TRUE(PreviewPageScale(0.1f, 2100, 0, true).has_value());
    EXPECT_TRUE(PreviewPageScale(0.1f, 0, 2970, false).has_value());
}

TEST(PageLayout, NegativeMarginsCountAsNothing)
{
    EXPECT_EQ(MarginOf(-1), 0.0f);
    EXPECT_EQ(MarginOf(-600), 0.0f);
    EXPECT_EQ(MarginOf(0), 0.0f);
    EXPECT_EQ(MarginOf(600), 600.0f);
    EXPECT_EQ(MarginOf(1), 1.0f);
}

TEST(PageLayout, AnEmptyDrawingKeepsTheStartValues)
{
    Layer layers;
    layers.ResetToLayer0();
    // The minimum starts high and the maximum low, so that the first brick replaces both. With no
    // brick they stay crossed, which a caller has to expect.
    const DrawingExtents e = MeasureDrawing(layers);
    EXPECT_EQ(e.LayerCount, 1);
    EXPECT_EQ(e.MinX, 32000);
    EXPECT_EQ(e.MinY, 32000);
    EXPECT_EQ(e.MaxX, -32000);
    EXPECT_EQ(e.MaxY, -32000);
    EXPECT_EQ(e.PixelMinX, 32000);
    EXPECT_EQ(e.PixelMinY, 32000);
    EXPECT_EQ(e.PixelMaxX, -32000);
    EXPECT_EQ(e.PixelMaxY, -32000);

    EXPECT_EQ(MeasureDrawing(Layer{}).LayerCount, 0);
}

TEST(PageLayout, ExtentsOfASmallDrawingWithLevels)
{
    Layer layers;
    auto& layer0 = layers.LayerSlots[0].emplace(QStringLiteral("Layer 0"), 5);
    layer0.Bricks = {{100, 0, 1, 3, 0}, {-100, 50, 1, 3, 0}};
    auto& layer1 = layers.LayerSlots[1].emplace(QStringLiteral("Layer 1"), 20);
    layer1.Bricks = {{0, 100, 1, 3, 0}};
    // Beyond the first empty slot nothing is walked.
    layers.LayerSlots[3].emplace(QStringLiteral("Layer 3"), 0).Bricks = {{5000, -5000, 1, 3, 0}};

    // Slot 2 is empty, so the walk ends after two layers and the brick at 5000 in slot 3 must not
    // show in the extents.
    const DrawingExtents e = MeasureDrawing(layers);
    EXPECT_EQ(e.LayerCount, 2);
    EXPECT_EQ(e.MinX, -100);
    EXPECT_EQ(e.MaxX, 100);
    EXPECT_EQ(e.MinY, 0);
    EXPECT_EQ(e.MaxY, 100);
    // c x 100 is 70 and c x 50 is 35; layer 0's level counts in the running
    // total (5), layer 1 adds 20.
    //   (100, 0):  70 - 0, 70 + 0 - 5       -> (70, 65)
    //   (-100, 50): -70 - 35, -70 + 35 - 5  -> (-105, -40)
    //   (0, 100):  0 - 70, 0 + 70 - 25      -> (-70, 45)
    EXPECT_EQ(e.PixelMinX, -105);
    EXPECT_EQ(e.PixelMaxX, 70);
    EXPECT_EQ(e.PixelMinY, -40);
    EXPECT_EQ(e.PixelMaxY, 65);
}

TEST(PageLayout, ExtentsOfAFullTable)
{
    Layer layers;
    for (int i = 0; i < Layer::SlotCount; ++i)
        layers.LayerSlots[size_t(i)].emplace(QStringLiteral("L"), 1).Bricks = {{i, -i, 1, 3, 0}};
    // With each slot filled there is no empty one to stop at, so the walk has to end at SlotCount.
    const DrawingExtents e = MeasureDrawing(layers);
    EXPECT_EQ(e.LayerCount, 50);
    EXPECT_EQ(e.MaxX, 49);
    EXPECT_EQ(e.MinY, -49);
    // (0, 0) on layer 0 lies one level up; (49, -49) on layer 49 at 34 + 34
    // across and 50 levels up.
    EXPECT_EQ(e.PixelMinX, 0);
    // Each product is cut before the two are added: 0.7071 x 49 is 34.6, so 34 + 34 = 68, where
    // cutting the sum of 69.3 would give 69.
    EXPECT_EQ(e.PixelMaxX, 68);
    EXPECT_EQ(e.PixelMaxY, -1);
    EXPECT_EQ(e.PixelMinY, -50);
}
