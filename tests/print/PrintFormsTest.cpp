// The page forms: axes from the page centre, the active layer 5 pixels a
// level higher, and layers from the page origin without selection colours.

#include "render/RenderFixture.h"

#include "print/PrintForms.h"

namespace {

class PrintFormsTest : public RenderFixture {
protected:
    PrintFormsTest()
    {
        Image = QImage(800, 600, QImage::Format_ARGB32_Premultiplied);
        Image.fill(0xFF000000);
        Image.setDotsPerMeterY(int(200 / 0.0254 + 0.5)); // 200 dpi: the printed grid step is the screen's
    }
};

TEST_F(PrintFormsTest, SurfacePageIsTheClipBoxOrTheDevice)
{
    EXPECT_EQ(Paint([](PaintContext& ctx) { return SurfacePage(ctx.Surface); }), QRect(0, 0, 800, 600));
    EXPECT_EQ(Paint([](PaintContext& ctx) {
                  ctx.Surface.setClipRect(QRect(10, 20, 300, 200));
                  return SurfacePage(ctx.Surface);
              }),
              QRect(10, 20, 300, 200));
}

TEST_F(PrintFormsTest, AxesRunFromThePageCentreToItsEdges)
{
    struct Case {
        std::int32_t active;
        QRgb axes;
    };
    for (const Case c : {Case{0, qRgb(50, 50, 50)}, Case{1, qRgb(240, 240, 240)}}) {
        Settings.SetActiveLayer(c.active);
        Image.fill(0xFF000000);
        Paint([](PaintContext& ctx) {
            PrintAxes(ctx);
            return 0;
        });
        // Centre (400, 300); lines to (0, 700), (800, 700) and (400, 0).
        EXPECT_EQ(At(300, 400), c.axes);
        EXPECT_EQ(At(500, 400), c.axes);
        EXPECT_EQ(At(400, 10), c.axes);
        EXPECT_EQ(At(400, 310), 0xFF000000);
    }
}

TEST_F(PrintFormsTest, GridUsesThePrintedStepAndThePageBottom)
{
    Settings.SetShowGrid(true);
    Settings.SetGridWidth(115);
    Paint([](PaintContext& ctx) {
        PrintAxes(ctx);
        return 0;
    });
    // At 200 dpi the step is the screen's 20.33: the first line from (379, 320).
    EXPECT_EQ(Image.logicalDpiY(), 200);
    EXPECT_EQ(At(379, 320), qRgb(0, 234, 244));
    EXPECT_EQ(At(379 + 200, 520), qRgb(0, 234, 244));
}

TEST_F(PrintFormsTest, ActiveLayerAxesRiseFivePixelsALevel)
{
    AddLayer(1, 10);
    AddLayer(2, 4);
    Settings.SetActiveLayer(2);
    Paint([](PaintContext& ctx) {
        PrintActiveLayerAxes(ctx);
        return 0;
    });
    // cy' = 300 - 5 * 14 = 230; dotted lines to (0, 630) and (800, 630), no upright.
    int lit = 0;
    for (int t = 1; t < 200; ++t)
        lit += At(400 + t, 230 + t) == qRgb(190, 190, 190);
    EXPECT_GT(lit, 60);
    EXPECT_LT(lit, 140);
    for (int y = 0; y < 229; ++y)
        ASSERT_EQ(At(400, y), 0xFF000000) << y;
}

TEST_F(PrintFormsTest, LayersUseThePageOriginAndNoSelection)
{
    Settings.SetDisplayOffsetX(150);
    Settings.SetDisplayOffsetY(90);
    Settings.SetActiveLayer(1);
    AddLayer(1, 40).Bricks = {PlacedBrick{.X = 0, .Y = 0, .StyleId = 9, .Rotation = 3, .Selected = 1}};
    EXPECT_EQ(Paint([](PaintContext& ctx) { return PrintLayer(ctx, 1); }), 0);
    // The page origin ignores the display offsets: (600, 300 - 40), top face at y 230.
    EXPECT_EQ(At(600, 230), 0xFFE3F43B);
    EXPECT_EQ(Paint([](PaintContext& ctx) { return PrintLayer(ctx, 2); }), -1);
    EXPECT_EQ(Paint([](PaintContext& ctx) { return PrintLayer(ctx, 50); }), -1);
    EXPECT_EQ(Paint([](PaintContext& ctx) { return PrintLayer(ctx, -1); }), -1);
}

} // namespace
