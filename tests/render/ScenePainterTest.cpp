// The whole scene: background, markers, layers by view mode, the active
// layer's checks, the sample panel, the labels and the debug overlay.

#include "support/DocumentTestAccess.h"
#include "RenderFixture.h"

#include "render/AxesPainter.h"
#include "render/Labels.h"
#include "render/ScenePainter.h"
#include "render/ScenePoints.h"

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb BorderGrey = 0xFFBEBEBE;
constexpr QRgb DisplayCyan = 0xFF00EAF4;
constexpr QRgb DisplayGrey = 0xFF787878;
constexpr QRgb MarkerGrey = 0xFFBEBEBE;

class ScenePainterTest : public RenderFixture {
protected:
    int PaintNow()
    {
        return Paint([](PaintContext& ctx) { return PaintScene(ctx); });
    }

    std::vector<PlacedLabel> Overlay()
    {
        return Paint([](PaintContext& ctx) { return DebugOverlayLabels(ctx); });
    }

    QString OverlayValue(const QString& caption)
    {
        const std::vector<PlacedLabel> labels = Overlay();
        for (size_t i = 0; i + 1 < labels.size(); ++i)
            if (labels[i].Text == caption)
                return labels[i + 1].Text;
        return {};
    }

};

TEST_F(ScenePainterTest, FreshWindow)
{
    EXPECT_EQ(PaintNow(), 0);
    // Black client area inside a one-pixel grey border.
    for (QPoint p : {QPoint(0, 0), QPoint(999, 0), QPoint(0, 699), QPoint(999, 350), QPoint(500, 699),
                     QPoint(500, 0), QPoint(0, 350)})
        EXPECT_EQ(At(p.x(), p.y()), BorderGrey) << p.x() << "," << p.y();
    EXPECT_EQ(At(1, 1), Black);
    EXPECT_EQ(At(900, 100), Black);
    // The ground and display markers coincide at (600, 300); the display one is drawn last.
    EXPECT_EQ(At(600, 100), DisplayCyan);
    EXPECT_EQ(At(800, 500), DisplayCyan);
    EXPECT_EQ(At(400, 500), DisplayCyan);
    EXPECT_EQ(At(600, 301), Black);
    // Sample frame and cross-hair; the sample brick on its centre.
    EXPECT_EQ(At(16, 100), BorderGrey);
    EXPECT_EQ(At(204, 100), BorderGrey);
    EXPECT_EQ(At(110, 60), BorderGrey);
    EXPECT_EQ(At(60, 110), BorderGrey);
    EXPECT_EQ(At(110, 35), Black);
    // Sample code 3 of the default brick: +Y, top and +X faces around the centre.
    EXPECT_EQ(At(90, 128), 0xFFE3F43B);  // FaceColours[a = 0]
    EXPECT_EQ(At(110, 100), 0xFFA2920D); // FaceColours[b = 5]
    EXPECT_EQ(At(120, 115), 0xFF00A5C3); // sample +X for b = 5
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(ScenePainterTest, LabelsAreOpaqueAndInTheLabelFont)
{
    PaintNow();
    // The "Front 0" label's box starts at (15, 15) and is 24 pixels high.
    int background = 0, text = 0;
    for (int y = 15; y < 15 + LabelCellHeight; ++y)
        for (int x = 15; x < 60; ++x) {
            const QRgb c = At(x, y);
            background += c == qRgb(50, 50, 50);
            text += qRed(c) > 120;
        }
    EXPECT_GT(background, 300);
    EXPECT_GT(text, 20);
    EXPECT_NE(At(15, 15 + LabelCellHeight), qRgb(50, 50, 50));
    EXPECT_EQ(At(15, 15 + LabelCellHeight - 1), qRgb(50, 50, 50));
    EXPECT_EQ(QFontMetrics(LabelFont()).height(), LabelCellHeight);
    EXPECT_EQ(LabelFont().weight(), QFont::Normal);
    // The style label under the panel and the overlay captions.
    EXPECT_EQ(At(15, 215), qRgb(50, 50, 50));
    EXPECT_EQ(At(250, 20), qRgb(50, 50, 50));
}

TEST_F(ScenePainterTest, LabelTexts)
{
    EXPECT_EQ(FrontLabelText(0), QStringLiteral("Front 0"));
    EXPECT_EQ(FrontLabelText(-2147483647 - 1), QStringLiteral("Front -2147483648"));
    EXPECT_EQ(StyleLabelText(0, QStringLiteral("Default brick")), QStringLiteral("0:Default brick"));
    EXPECT_EQ(StyleLabelText(12, QString(300, QLatin1Char('n'))).size(), 159);
}

TEST_F(ScenePainterTest, ThreeLayersRaiseTheirOriginsAndTheActiveMarker)
{
    TestLayers(View).Clear();
    AddLayer(0, 0);
    AddLayer(1, 20);
    AddLayer(2, 20);
    Settings.SetActiveLayer(2);
    EXPECT_EQ(Paint([](PaintContext& ctx) { return ScreenLayerOrigin(ctx, 0); }), (ScenePoint{600, 300}));
    EXPECT_EQ(Paint([](PaintContext& ctx) { return ScreenLayerOrigin(ctx, 1); }), (ScenePoint{600, 280}));
    EXPECT_EQ(Paint([](PaintContext& ctx) { return ScreenLayerOrigin(ctx, 2); }), (ScenePoint{600, 260}));
    EXPECT_EQ(OverlayValue(QStringLiteral("Height = ")), QStringLiteral("40"));
    EXPECT_EQ(OverlayValue(QStringLiteral("Layer = ")), QStringLiteral("2"));

    EXPECT_EQ(PaintNow(), 0);
    // The dotted marker from (600, 260): along its +X axis some pixels are
    // grey and some left black by the dots.
    int grey = 0, gaps = 0;
    for (int t = 50; t < 350; ++t) {
        const QRgb c = At(600 + t, 260 + t);
        grey += c == MarkerGrey;
        gaps += c == Black;
    }
    EXPECT_GT(grey, 100);
    EXPECT_GT(gaps, 100);
    // The display marker turns grey while a layer above 0 is active.
    EXPECT_EQ(At(800, 500), DisplayGrey);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(ScenePainterTest, DisplayOffsetMovesDisplayMarkerAndLayersNotGround)
{
    Settings.SetDisplayOffsetY(-100);
    TestLayers(View).Slot(0)->Bricks = {PlacedBrick{.X = 0, .Y = 0, .StyleId = 9, .Rotation = 3}};
    PaintNow();
    // Ground marker stays at y 300 (its own cyan); display marker moves to y 200.
    EXPECT_EQ(At(800, 500), qRgb(0, 201, 241));
    EXPECT_EQ(At(800, 400), DisplayCyan);
    // The block now sits on (600, 200): its top at (600, 170), +Y side at (560, 235).
    EXPECT_EQ(At(600, 170), 0xFFE3F43B);
    EXPECT_EQ(At(560, 235), 0xFFA2920D);
    EXPECT_EQ(OverlayValue(QStringLiteral("Display Height = ")), QStringLiteral("100"));
}

TEST_F(ScenePainterTest, ViewModeChoosesTheLayers)
{
    // Three layers with a block each, placed apart so each can be seen.
    TestLayers(View).Clear();
    for (int i = 0; i < 3; ++i) {
        DrawingLayer& layer = AddLayer(i, 0);
        // X -200 i, Y 200 i moves the anchor 283 i pixels to the left.
        layer.Bricks = {PlacedBrick{.X = -200 * i, .Y = 200 * i, .StyleId = 9, .Rotation = 3}};
    }
    // A point on the top face of brick i.
    auto painted = [this](int i) { return At(600 - 282 * i, 270) == 0xFFE3F43B; };
    struct Case {
        std::int32_t viewMode, active;
        bool layer0, layer1, layer2;
    };
    const Case cases[] = {
        {0, 0, true, true, true},   {1, 2, false, false, true}, {2, 2, false, true, true},
        {3, 2, true, true, true},   {2, 0, true, false, false}, {1, 1, false, true, false},
    };
    for (const Case& c : cases) {
        Image.fill(0xFF404040);
        View.ViewMode = c.viewMode;
        Settings.SetActiveLayer(c.active);
        PaintNow();
        EXPECT_EQ(painted(0), c.layer0) << c.viewMode << "/" << c.active;
        EXPECT_EQ(painted(1), c.layer1) << c.viewMode << "/" << c.active;
        EXPECT_EQ(painted(2), c.layer2) << c.viewMode << "/" << c.active;
    }
}

TEST_F(ScenePainterTest, SelectionShowsOnTheActiveLayerOnly)
{
    TestLayers(View).Clear();
    for (int i = 0; i < 2; ++i)
        AddLayer(i, 0).Bricks = {PlacedBrick{.X = -200 * i, .Y = 200 * i, .StyleId = 9, .Rotation = 3, .Selected = 1}};
    Settings.SetActiveLayer(1);
    PaintNow();
    EXPECT_EQ(At(600, 270), 0xFFE3F43B);
    EXPECT_EQ(At(600 - 282, 270), 0xFF00C0F4);
}

TEST_F(ScenePainterTest, ActiveLayerNamingAnEmptySlotIsResetOnce)
{
    TestLayers(View).Clear();
    AddLayer(0, 0).Bricks = {PlacedBrick{.X = 0, .Y = 0, .StyleId = 9, .Rotation = 3, .Selected = 1}};
    AddLayer(1, 10);
    Settings.SetActiveLayer(3);
    View.ViewMode = 1;
    EXPECT_EQ(PaintNow(), 0);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0].Text, ActiveLayerResetText);
    EXPECT_EQ(Prompts.Messages[0].Icon, PromptIcon::Information);
    EXPECT_EQ(Settings.ActiveLayer(), 0);
    // Painted as for ActiveLayer 0: layer 0 alone, its selection showing.
    EXPECT_EQ(At(600, 270), 0xFF00C0F4);
    PaintNow();
    EXPECT_EQ(Prompts.Messages.size(), 1);
}

TEST_F(ScenePainterTest, ActiveLayerOutsideTheTable)
{
    struct Case {
        std::int32_t active, viewMode;
        bool fullTable;
        int messages;
        std::int32_t after;
    };
    const Case cases[] = {
        // With only slot 0 in use the marker's walk meets an empty slot.
        {50, 0, false, 1, 0},      {1000, 1, false, 1, 0}, {-1, 0, false, 1, 0},
        {-1, 2, false, 1, 0},      {INT_MIN, 3, false, 1, 0},
        // With all 50 slots in use the walk stops at 49; the layer step or the
        // overlay lowers the setting to 49.
        {50, 0, true, 0, 49},      {1000, 1, true, 0, 49}, {INT_MAX, 3, true, 0, 49},
    };
    for (const Case& c : cases) {
        TestLayers(View).ResetToLayer0();
        if (c.fullTable)
            for (int i = 1; i < Layer::SlotCount; ++i)
                AddLayer(i, 1);
        Prompts.Messages.clear();
        Settings.SetActiveLayer(c.active);
        View.ViewMode = c.viewMode;
        EXPECT_EQ(PaintNow(), 0) << c.active;
        EXPECT_EQ(Prompts.Messages.size(), c.messages) << c.active;
        EXPECT_EQ(Settings.ActiveLayer(), c.after) << c.active;
    }
}

TEST_F(ScenePainterTest, OverlayShowsTheUnloweredLayerThenClamps)
{
    for (int i = 1; i < Layer::SlotCount; ++i)
        AddLayer(i, 2);
    Settings.SetActiveLayer(1000);
    Settings.SetDisplayOffsetX(-7);
    Settings.SetDisplayOffsetY(-2147483647 - 1);
    const std::vector<PlacedLabel> labels = Overlay();
    ASSERT_EQ(labels.size(), 8u);
    const std::pair<QString, QPoint> expected[] = {
        {"Layer = ", {250, 20}},          {"1000", {350, 20}},       {"Height = ", {250, 45}},
        {"98", {350, 45}},                {"Display Height = ", {250, 70}}, {"2147483648", {420, 70}},
        {"Display X offset = ", {250, 95}}, {"-7", {420, 95}},
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].Text, expected[i].first) << i;
        EXPECT_EQ(labels[i].At, expected[i].second) << i;
    }
    EXPECT_EQ(Settings.ActiveLayer(), 49);
}

TEST_F(ScenePainterTest, ActiveLayerHeightWalk)
{
    TestLayers(View).Clear();
    AddLayer(0, 5);
    AddLayer(1, 20);
    AddLayer(2, 20);
    EXPECT_EQ(ActiveLayerHeight(TestLayers(View), 0), 5);
    EXPECT_EQ(ActiveLayerHeight(TestLayers(View), 2), 45);
    EXPECT_EQ(ActiveLayerHeight(TestLayers(View), 3), std::nullopt);
    EXPECT_EQ(ActiveLayerHeight(TestLayers(View), -1), std::nullopt);
}

TEST_F(ScenePainterTest, NoClearLeavesThePreviousPicture)
{
    View.ClearBackground = false;
    PaintNow();
    EXPECT_EQ(At(900, 100), 0xFF404040);
    EXPECT_EQ(At(0, 0), 0xFF404040);
}

TEST_F(ScenePainterTest, ViewBackgroundIsBackgroundAndFrameOnly)
{
    TestLayers(View).Slot(0)->Bricks = {PlacedBrick{.X = 0, .Y = 0, .StyleId = 9, .Rotation = 3}};
    Paint([](PaintContext& ctx) {
        PaintViewBackground(ctx);
        return 0;
    });
    EXPECT_EQ(At(0, 0), BorderGrey);
    EXPECT_EQ(At(16, 100), BorderGrey);
    EXPECT_EQ(At(600, 270), Black);
    EXPECT_EQ(At(800, 500), Black);
    EXPECT_EQ(At(110, 100), Black);
}

} // namespace
