// Painting placed bricks: the anchor test, the faces as pixels, the selection,
// and the reports of a missing style.

#include "support/DocumentTestAccess.h"
#include "RenderFixture.h"

#include "render/BrickPainter.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"

#include "model/BuiltInStyles.h"

namespace {

class BrickPainterTest : public RenderFixture {
protected:
    // Built-in style 9 is the worked example's block: 100 wide, 440 long, 215 high.
    static constexpr PlacedBrick Block{.X = 0, .Y = 0, .StyleId = 9, .Rotation = 3};
    // Points well inside each face of that block at anchor (600, 300).
    static constexpr QPoint InsideY{560, 335};
    static constexpr QPoint InsideUp{600, 270};
    static constexpr QPoint InsideX{615, 310};
};

TEST_F(BrickPainterTest, FacesAreFilledWithTheirColours)
{
    EXPECT_EQ(Paint([](PaintContext& ctx) { return PaintBrick(ctx, 600, 300, Block, false); }), 0);
    EXPECT_EQ(At(InsideY.x(), InsideY.y()), 0xFFA2920D);
    EXPECT_EQ(At(InsideUp.x(), InsideUp.y()), 0xFFE3F43B);
    EXPECT_EQ(At(InsideX.x(), InsideX.y()), 0xFFE3F49F);
    // The front vertical edge is outlined in black; the back corner is not drawn at all.
    EXPECT_EQ(At(569, 350), 0xFF000000);
    EXPECT_EQ(At(600, 230), 0xFF404040);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(LogAppends, 0);
}

TEST_F(BrickPainterTest, SelectionShowsOnlyWhenAllowedAndFlaggedOne)
{
    struct Case {
        std::int32_t flag;
        bool mayShow;
        QRgb y, up, x;
    };
    const Case cases[] = {
        {1, true, 0xFF0063B2, 0xFF00C0F4, 0xFF007EB1},
        {1, false, 0xFFA2920D, 0xFFE3F43B, 0xFFE3F49F},
        {2, true, 0xFFA2920D, 0xFFE3F43B, 0xFFE3F49F},
    };
    for (const Case& c : cases) {
        PlacedBrick brick = Block;
        brick.Selected = c.flag;
        Paint([&](PaintContext& ctx) { return PaintBrick(ctx, 600, 300, brick, c.mayShow); });
        EXPECT_EQ(At(InsideY.x(), InsideY.y()), c.y) << c.flag << c.mayShow;
        EXPECT_EQ(At(InsideUp.x(), InsideUp.y()), c.up) << c.flag << c.mayShow;
        EXPECT_EQ(At(InsideX.x(), InsideX.y()), c.x) << c.flag << c.mayShow;
    }
}

TEST_F(BrickPainterTest, OnlyTheAnchorDecidesWhetherABrickIsDrawn)
{
    struct Case {
        std::int64_t x0, y0;
        int result;
    };
    // The client area is 1000 x 700; brick (0, 0) is anchored on the layer origin.
    const Case cases[] = {
        {1000, 300, 0}, {1001, 300, -1}, {600, 700, 0}, {600, 701, -1},
        {0, 0, 0},      {-1, 300, -1},   {600, -1, -1}, {INT64_C(1) << 40, 300, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paint([&](PaintContext& ctx) { return PaintBrick(ctx, c.x0, c.y0, Block, false); }), c.result)
            << c.x0 << "," << c.y0;

    // One pixel outside on the left: nothing, although most of the top would show.
    Image.fill(0xFF404040);
    Paint([](PaintContext& ctx) { return PaintBrick(ctx, -1, 300, Block, false); });
    EXPECT_EQ(At(20, 270), 0xFF404040);
    // Exactly on the right edge: drawn, faces reaching past the edge.
    Paint([](PaintContext& ctx) { return PaintBrick(ctx, 1000, 300, Block, false); });
    EXPECT_EQ(At(960, 335), 0xFFA2920D);
}

TEST_F(BrickPainterTest, MissingIdLeavesThreeLogLinesAndNoTrace)
{
    PlacedBrick brick = Block;
    brick.StyleId = 999;
    EXPECT_EQ(Paint([&](PaintContext& ctx) { return PaintBrick(ctx, 600, 300, brick, false); }), 0);
    EXPECT_EQ(View.DebugLog.Lines(), QStringList(3, MissingStyleText));
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(At(InsideUp.x(), InsideUp.y()), 0xFF404040);
    EXPECT_EQ(At(569, 350), 0xFF404040);

    // Each face painter on its own reports too.
    EXPECT_EQ(Paint([](PaintContext& ctx) { return PaintFaceY(ctx, {600, 300}, 3, 999, 0); }), -1);
    EXPECT_EQ(Paint([](PaintContext& ctx) { return PaintFaceUp(ctx, {600, 300}, 3, 999, 0); }), -1);
    EXPECT_EQ(Paint([](PaintContext& ctx) { return PaintFaceX(ctx, {600, 300}, 3, 999, 0); }), -1);
    EXPECT_EQ(LogAppends, 6);
}

TEST_F(BrickPainterTest, FirstStyleWithTheIdWins)
{
    BrickStyle thin = *View.TheBrickTypes.Find(9);
    thin.Width = 4;
    View.TheBrickTypes.Prepend(thin);
    Paint([](PaintContext& ctx) { return PaintBrick(ctx, 600, 300, Block, false); });
    // Half a pixel of X extent each way: the +Y side shrinks to a sliver.
    EXPECT_EQ(At(555, 335), 0xFF404040);
    EXPECT_EQ(At(InsideX.x(), InsideX.y()), 0xFFE3F49F);
}

TEST_F(BrickPainterTest, EmptyCatalogueLogsTwoLinesPerBrickAndAsksOncePerPaint)
{
    View.TheBrickTypes.Clear();
    TestLayers(View).Slot(0)->Bricks = {Block, Block, Block};
    Paint([](PaintContext& ctx) { return PaintScene(ctx); });
    EXPECT_EQ(View.DebugLog.Lines(), QStringList(6, EmptyCatalogueText));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0].Text, EmptyCatalogueText);
    EXPECT_EQ(Prompts.Messages[0].Buttons, PromptButtons::Ok);

    // The next paint asks again, once.
    Paint([](PaintContext& ctx) { return PaintScene(ctx); });
    EXPECT_EQ(Prompts.Messages.size(), 2);
    EXPECT_EQ(LogAppends, 12);

    // The top-face painter alone asks once per context.
    Paint([](PaintContext& ctx) {
        EXPECT_EQ(PaintFaceUp(ctx, {600, 300}, 3, 9, 0), -1);
        EXPECT_EQ(PaintFaceUp(ctx, {600, 300}, 3, 9, 0), -1);
        EXPECT_TRUE(ctx.EmptyCatalogueReported);
        return 0;
    });
    EXPECT_EQ(Prompts.Messages.size(), 3);
    EXPECT_EQ(LogAppends, 12);
}

TEST_F(BrickPainterTest, PainterStateIsGivenBack)
{
    Paint([](PaintContext& ctx) {
        const QPen pen(QColor(1, 2, 3), 5);
        const QBrush brush(QColor(4, 5, 6), Qt::Dense3Pattern);
        ctx.Surface.setPen(pen);
        ctx.Surface.setBrush(brush);
        ctx.Surface.setRenderHint(QPainter::Antialiasing, true);
        PaintBrick(ctx, 600, 300, Block, false);
        PaintFaceX(ctx, {600, 300}, 3, 9, 1);
        PaintScene(ctx);
        EXPECT_EQ(ctx.Surface.pen(), pen);
        EXPECT_EQ(ctx.Surface.brush(), brush);
        EXPECT_TRUE(ctx.Surface.testRenderHint(QPainter::Antialiasing));
        EXPECT_EQ(ctx.Tools, nullptr);
        EXPECT_EQ(ctx.Styles, nullptr);
        return 0;
    });
}

TEST_F(BrickPainterTest, AntialiasingIsOffWhilePainting)
{
    Paint([](PaintContext& ctx) {
        ctx.Surface.setRenderHint(QPainter::Antialiasing, true);
        return PaintBrick(ctx, 600, 300, Block, false);
    });
    // Every pixel of the drawn brick is one of its exact colours or black.
    const QList<QRgb> allowed{0xFF404040, 0xFFA2920D, 0xFFE3F43B, 0xFFE3F49F, 0xFF000000};
    for (int y = 220; y < 380; ++y)
        for (int x = 545; x < 655; ++x)
            ASSERT_TRUE(allowed.contains(At(x, y))) << x << "," << y << " " << std::hex << At(x, y);
}

TEST_F(BrickPainterTest, HugeStyleDimensionsPaintWithoutFault)
{
    View.TheBrickTypes.Append({.Id = 77, .Width = INT_MAX, .Length = INT_MIN, .Height = INT_MAX});
    PlacedBrick brick = Block;
    brick.StyleId = 77;
    for (int code = 0; code < 24; ++code) {
        brick.Rotation = code;
        EXPECT_EQ(Paint([&](PaintContext& ctx) { return PaintBrick(ctx, 600, 300, brick, false); }), 0);
    }
}

} // namespace
