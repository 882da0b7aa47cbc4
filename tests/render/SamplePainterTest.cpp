// The sample brick: which style it shows, its collapse with no styles, and
// the style label under its panel.

#include "RenderFixture.h"

#include "render/SamplePainter.h"
#include "render/ScenePainter.h"

namespace {

class SamplePainterTest : public RenderFixture {};

TEST_F(SamplePainterTest, StyleIsCurrentThenFirstThenNone)
{
    BrickStyleList styles({BrickStyle{.Id = 4, .Name = "four"}, BrickStyle{.Id = 7, .Name = "seven"},
                           BrickStyle{.Id = 7, .Name = "second seven"}});
    EXPECT_EQ(SampleStyle(styles, 7)->Name, QStringLiteral("seven"));
    EXPECT_EQ(SampleStyle(styles, 4)->Name, QStringLiteral("four"));
    EXPECT_EQ(SampleStyle(styles, 99)->Name, QStringLiteral("four"));
    EXPECT_EQ(SampleStyle(BrickStyleList(), 0), nullptr);
}

TEST_F(SamplePainterTest, EmptyCatalogueCollapsesTheSampleSilently)
{
    View.TheBrickTypes.Clear();
    EXPECT_EQ(Paint([](PaintContext& ctx) { return SampleExtents(ctx); }), BoxExtents{});
    Paint([](PaintContext& ctx) { return PaintScene(ctx); });
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(LogAppends, 0);
    // Nothing of the sample around the centre, and no style label.
    for (QPoint p : {QPoint(110, 100), QPoint(90, 128), QPoint(120, 115), QPoint(15, 215)})
        EXPECT_EQ(At(p.x(), p.y()), 0xFF000000) << p.x() << "," << p.y();
}

TEST_F(SamplePainterTest, MissingCurrentStyleShowsTheFirstStyleWithoutLabel)
{
    Settings.SetCurrentStyle(999);
    Paint([](PaintContext& ctx) { return PaintScene(ctx); });
    // Style 0, the default brick, as in a fresh window.
    EXPECT_EQ(At(110, 100), 0xFFA2920D);
    EXPECT_EQ(At(15, 215), 0xFF000000);
}

TEST_F(SamplePainterTest, FacesFollowTheSamplePair)
{
    // (4, 0): height along Y, length upright; the +X side takes 0xFF2882C8.
    View.SetSampleFaces({4, 0});
    Paint([](PaintContext& ctx) {
        PaintSampleFaceY(ctx);
        PaintSampleFaceUp(ctx);
        PaintSampleFaceX(ctx);
        return 0;
    });
    EXPECT_EQ(At(100, 115), 0xFF8E5528); // FaceColours[4]
    EXPECT_EQ(At(110, 83), 0xFFE3F43B);  // FaceColours[0], the top raised by half the length
    EXPECT_EQ(At(120, 115), 0xFF2882C8);
}

} // namespace
