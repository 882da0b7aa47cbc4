// What one paint of the window makes of ActiveLayer, case by case: the value
// it leaves, the messages it gives, the overlay's values, the display axes'
// colour, the active-layer marker, the layers painted and whose selection shows.

#include "support/DocumentTestAccess.h"
#include "RenderFixture.h"

#include "render/AxesPainter.h"
#include "render/Labels.h"
#include "render/ScenePainter.h"

#include <climits>
#include <set>

namespace {

constexpr QRgb TopFace = 0xFFE3F43B;         // the top of style 9 at code 3
constexpr QRgb SelectedTopFace = 0xFF00C0F4; // the same, selected
constexpr QRgb DisplayCyan = 0xFF00EAF4;
constexpr QRgb DisplayGrey = 0xFF787878;
constexpr QRgb MarkerGrey = 0xFFBEBEBE;

// The slots that hold a brick; each brick lies 282 pixels right of the one
// before, so each is seen on its own.
constexpr int BrickSlots[] = {0, 1, 2, 48, 49};

class SceneActiveLayerTest : public RenderFixture {
protected:
    SceneActiveLayerTest() { Image = QImage(1300, 700, QImage::Format_ARGB32_Premultiplied); }

    // Slots 0 to 2, or all 50; levels 0 for slot 0 and 1 above it. Every
    // brick is selected, so the selection shows wherever it may.
    void BuildTable(bool full)
    {
        TestLayers(View).Clear();
        for (int slot = 0; slot < (full ? Layer::SlotCount : 3); ++slot)
            AddLayer(slot, slot == 0 ? 0 : 1);
        for (size_t i = 0; i < std::size(BrickSlots); ++i)
            if (DrawingLayer* layer = TestLayers(View).Slot(BrickSlots[i])) {
                const std::int32_t step = 200 * (std::int32_t(i) - 2);
                layer->Bricks = {PlacedBrick{.X = step, .Y = -step, .StyleId = 9, .Rotation = 3, .Selected = 1}};
            }
    }

    // The top face of the brick of BrickSlots[i], raised with its layer.
    QRgb TopOf(size_t i) const
    {
        const int slot = BrickSlots[i];
        return At(600 + 282 * (int(i) - 2), 270 - int(View.Layers().BaseOf(slot)));
    }

    // The overlay's value box at (350, y) reads `text`: it matches the same
    // label drawn alone on a black picture.
    bool LabelReads(int y, const QString& text)
    {
        QImage alone(Image.size(), Image.format());
        alone.fill(Qt::black);
        {
            QPainter painter(&alone);
            PaintContext ctx{painter, painter, alone.size(), View, Settings};
            DrawLabel(ctx, text, 350, y);
        }
        const QRect box(350, y, 120, LabelCellHeight);
        for (int py = box.top(); py <= box.bottom(); ++py)
            for (int px = box.left(); px <= box.right(); ++px)
                if (Image.pixel(px, py) != alone.pixel(px, py))
                    return false;
        return true;
    }

    // The height of the dotted marker above the display origin, found by
    // its +X axis from (600, 300 - height); -1 when there is none.
    int MarkerHeight() const
    {
        for (int height = 0; height <= 60; ++height) {
            int lit = 0;
            for (int t = 50; t < 350; ++t)
                lit += At(600 + t, 300 - height + t) == MarkerGrey;
            if (lit > 100)
                return height;
        }
        return -1;
    }
};

TEST_F(SceneActiveLayerTest, EachStepSeesItsValueAndThePaintLeavesOne)
{
    struct Case {
        std::int32_t active;
        bool full;
        std::int32_t viewMode;
        std::int32_t after;
        bool reset;
        const char* layerLabel;
        const char* heightLabel;
        bool axesGrey;
        int markerHeight; // -1: no marker
        std::set<int> painted;
        int selected; // the slot whose selection shows, -1 for none
    };
    const Case cases[] = {
        // A negative value names no slot: the marker's walk resets it, after
        // the display axes took their colour from it.
        {-1, false, 0, 0, true, "0", "0", false, -1, {0, 1, 2}, 0},
        {-1, false, 2, 0, true, "0", "0", false, -1, {0}, 0},
        {-1, true, 1, 0, true, "0", "0", false, -1, {0}, 0},
        {INT_MIN, true, 3, 0, true, "0", "0", false, -1, {0}, 0},
        // 0 draws no marker at all.
        {0, false, 0, 0, false, "0", "0", false, -1, {0, 1, 2}, 0},
        {0, false, 3, 0, false, "0", "0", false, -1, {0}, 0},
        {0, true, 0, 0, false, "0", "0", false, -1, {0, 1, 2, 48, 49}, 0},
        // In range: the view mode's layers up to it.
        {2, false, 0, 2, false, "2", "2", true, 2, {0, 1, 2}, 2},
        {2, false, 1, 2, false, "2", "2", true, 2, {2}, 2},
        {2, false, 2, 2, false, "2", "2", true, 2, {1, 2}, 2},
        {2, false, 3, 2, false, "2", "2", true, 2, {0, 1, 2}, 2},
        {2, true, 0, 2, false, "2", "2", true, 2, {0, 1, 2, 48, 49}, 2},
        {49, true, 0, 49, false, "49", "49", true, 49, {0, 1, 2, 48, 49}, 49},
        {49, true, 2, 49, false, "49", "49", true, 49, {48, 49}, 49},
        // An empty slot up to it: grey axes (the value before the reset), no
        // marker, then painted as for 0.
        {3, false, 0, 0, true, "0", "0", true, -1, {0, 1, 2}, 0},
        {3, false, 1, 0, true, "0", "0", true, -1, {0}, 0},
        {50, false, 0, 0, true, "0", "0", true, -1, {0, 1, 2}, 0},
        {77, false, 2, 0, true, "0", "0", true, -1, {0}, 0},
        // All 50 slots in use: the walk stops at 49. With view mode 0 the
        // layers and the overlay's first row see the value itself and no
        // selection shows; the overlay then lowers it. A view mode lowers it
        // in the layer step, after counting its first slot from it.
        {50, true, 0, 49, false, "50", "49", true, 49, {0, 1, 2, 48, 49}, -1},
        {50, true, 1, 49, false, "49", "49", true, 49, {}, 49},
        {50, true, 2, 49, false, "49", "49", true, 49, {49}, 49},
        {50, true, 3, 49, false, "49", "49", true, 49, {48, 49}, 49},
        {77, true, 0, 49, false, "77", "49", true, 49, {0, 1, 2, 48, 49}, -1},
        {77, true, 3, 49, false, "49", "49", true, 49, {}, 49},
        {INT_MAX, true, 1, 49, false, "49", "49", true, 49, {}, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << (c.full ? ", 50 slots" : ", 3 slots")
                                        << ", view mode " << c.viewMode);
        BuildTable(c.full);
        // Worked out before the paint, from the table alone.
        const ActiveLayerSteps steps = ActiveLayerOfScene(View.Layers(), c.active, c.viewMode);
        EXPECT_EQ(steps.Reset, c.reset);
        EXPECT_EQ(steps.After, c.after);
        Settings.SetActiveLayer(c.active);
        View.ViewMode = c.viewMode;
        Prompts.Messages.clear();
        Image.fill(0xFF404040);
        EXPECT_EQ(Paint([](PaintContext& ctx) { return PaintScene(ctx); }), 0);

        EXPECT_EQ(Settings.ActiveLayer(), c.after);
        if (c.reset) {
            ASSERT_EQ(Prompts.Messages.size(), 1);
            EXPECT_EQ(Prompts.Messages[0].Text, ActiveLayerResetText);
            EXPECT_EQ(Prompts.Messages[0].Icon, PromptIcon::Information);
            EXPECT_EQ(Prompts.Messages[0].Buttons, PromptButtons::Ok);
        } else {
            EXPECT_TRUE(Prompts.Messages.isEmpty());
        }
        EXPECT_TRUE(LabelReads(20, QString::fromLatin1(c.layerLabel)));
        EXPECT_TRUE(LabelReads(45, QString::fromLatin1(c.heightLabel)));
        EXPECT_EQ(At(800, 500), c.axesGrey ? DisplayGrey : DisplayCyan);
        EXPECT_EQ(MarkerHeight(), c.markerHeight);
        for (size_t i = 0; i < std::size(BrickSlots); ++i) {
            const int slot = BrickSlots[i];
            const QRgb expected = !c.painted.count(slot) ? 0 : slot == c.selected ? SelectedTopFace : TopFace;
            const QRgb seen = TopOf(i);
            if (expected)
                EXPECT_EQ(seen, expected) << "slot " << slot;
            else
                EXPECT_TRUE(seen != TopFace && seen != SelectedTopFace) << "slot " << slot;
        }
    }
}

} // namespace
