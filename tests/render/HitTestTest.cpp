// Which brick a point of the window shows: the last painted whose faces hold
// it, among the layers the view mode shows. Each case is checked against the
// real picture too, so the points are where the bricks are actually drawn.

#include "support/DocumentTestAccess.h"
#include "RenderFixture.h"

#include "render/BrickIndex.h"
#include "render/FaceColours.h"
#include "render/FaceGeometry.h"
#include "render/HitTest.h"
#include "render/ScenePainter.h"

#include <optional>
#include <vector>

namespace {

constexpr QRgb OutlineBlack = 0xFF000000;

bool IsSelectedColour(QRgb c)
{
    return c == SelectedColourY || c == SelectedColourUp || c == SelectedColourX;
}

struct Brick {
    int Slot;
    std::int32_t X, Y;
    std::int32_t Rotation = 3;
    std::int32_t StyleId = 0;
};

class HitTestTest : public RenderFixture {
protected:
    // Layer 0 at level 0 and layer 1 raised 16 pixels, with `bricks` in order.
    void Lay(const std::vector<Brick>& bricks)
    {
        AddLayer(0, 0);
        AddLayer(1, 16);
        for (const Brick& b : bricks)
            TestLayers(View).Slot(b.Slot)->Bricks.push_back(
                {.X = b.X, .Y = b.Y, .StyleId = b.StyleId, .Rotation = b.Rotation});
    }

    std::optional<BrickHit> Pick(QPointF p) const { return TopmostBrickAt(View, Settings, Image.size(), p); }

    // Paints the scene with only `hit` selected on the active layer `hit.Slot`,
    // as a Ctrl+click leaves it; the view mode and offsets stay.
    void PaintSelected(BrickHit hit)
    {
        for (int slot = 0; slot < 2; ++slot)
            for (PlacedBrick& brick : TestLayers(View).Slot(slot)->Bricks)
                brick.Selected = 0;
        TestLayers(View).Slot(hit.Slot)->Bricks[hit.Index].Selected = 1;
        Settings.SetActiveLayer(hit.Slot);
        Paint([](PaintContext& ctx) { return PaintScene(ctx); });
    }
};

// Within one layer, brick 1 lies over brick 0 where they overlap on screen.
// Across layers, layer 1's brick lies over both of layer 0's.
const std::vector<Brick> Overlapping = {{0, 0, 0}, {0, 20, 0}, {1, 0, 0}};

struct PickCase {
    const char* What;
    QPointF Point;
    int ViewMode;
    int ActiveLayer;
    std::optional<BrickHit> Expected;
};

const PickCase PickCases[] = {
    // Layer 0 alone (layer 1 hidden): the later brick wins where they overlap.
    {"upper of one layer where both are under", {614.5, 300.5}, 1, 0, BrickHit{0, 1}},
    {"lower of one layer where only it is", {580.5, 295.5}, 1, 0, BrickHit{0, 0}},
    {"upper of one layer where only it is", {635.5, 315.5}, 1, 0, BrickHit{0, 1}},
    // Both layers shown: the higher layer covers the lower one.
    {"higher layer where both are under", {600.5, 300.5}, 0, 0, BrickHit{1, 0}},
    {"lower layer where only it is", {575.5, 318.5}, 0, 0, BrickHit{0, 0}},
    {"lower layer's later brick beside the higher layer", {635.5, 315.5}, 0, 1, BrickHit{0, 1}},
    {"active layer and the one below", {600.5, 300.5}, 2, 1, BrickHit{1, 0}},
    // A hidden layer is never picked, not even where nothing covers it.
    {"hidden layer below the active one", {575.5, 318.5}, 1, 1, std::nullopt},
    {"hidden layer above covers nothing", {590.5, 290.5}, 1, 0, BrickHit{0, 0}},
    {"no brick at all", {400.5, 500.5}, 0, 0, std::nullopt},
};

TEST_F(HitTestTest, TheTopmostShownBrickUnderThePointIsPicked)
{
    for (const PickCase& c : PickCases) {
        SCOPED_TRACE(c.What);
        Lay(Overlapping);
        View.ViewMode = c.ViewMode;
        Settings.SetActiveLayer(c.ActiveLayer);
        const std::optional<BrickHit> hit = Pick(c.Point);
        EXPECT_EQ(hit, c.Expected);
        if (!c.Expected)
            continue;
        // The picture agrees: the picked brick shows at the point, selected.
        PaintSelected(*c.Expected);
        EXPECT_TRUE(IsSelectedColour(At(int(c.Point.x()), int(c.Point.y()))));
        TestLayers(View).Clear();
    }
}

// Every pixel the picture shows in the selected colours is picked as the
// selected brick, and every pixel picked as it (away from its edges) shows it:
// the order, the culling and the faces match the painter's, for bricks of
// several turns over two layers. Asking the anchor index gives the same picks.
TEST_F(HitTestTest, PicksAgreeWithThePaintedPixels)
{
    const std::vector<Brick> scene = {{0, 0, 0, 3},    {0, 30, 0, 7},   {0, 0, 40, 0},   {0, -30, -10, 12},
                                      {1, 15, 15, 3},  {1, 50, -20, 19}, {1, -30, 50, 16}};
    Lay(scene);
    BrickIndex index;
    index.Prepare(View.Layers(), View.TheBrickTypes);
    ASSERT_TRUE(index.Ready(0, 4) && index.Ready(1, 3));
    const QRect region(480, 160, 260, 260);
    // Picks at every pixel centre of the region (and a one-pixel rim).
    const QRect rim = region.adjusted(-1, -1, 1, 1);
    const auto cell = [&](int x, int y) { return size_t((y - rim.top()) * rim.width() + (x - rim.left())); };
    std::vector<std::optional<BrickHit>> hits(size_t(rim.width() * rim.height()));
    int indexDisagrees = 0, selectionMatters = 0;
    for (int slot = 0; slot < 2; ++slot) {
        for (std::size_t i = 0; i < TestLayers(View).Slot(slot)->Bricks.size(); ++i) {
            const BrickHit brick{slot, i};
            SCOPED_TRACE(testing::Message() << "slot " << slot << " brick " << i);
            PaintSelected(brick);
            // The picks depend on the active layer, not on which brick is
            // selected: asked once for each layer, and again along a diagonal
            // for each brick to show that the selection changes none.
            if (i == 0) {
                for (int y = rim.top(); y <= rim.bottom(); ++y)
                    for (int x = rim.left(); x <= rim.right(); ++x) {
                        hits[cell(x, y)] = Pick({x + 0.5, y + 0.5});
                        indexDisagrees +=
                            hits[cell(x, y)] != TopmostBrickAt(View, Settings, Image.size(), {x + 0.5, y + 0.5}, &index);
                    }
            } else {
                for (int d = 0; d < rim.width(); ++d)
                    for (const QPoint at : {rim.topLeft() + QPoint(d, d), rim.topRight() + QPoint(-d, d)})
                        selectionMatters += hits[cell(at.x(), at.y())] != Pick({at.x() + 0.5, at.y() + 0.5});
            }
            auto pickedAt = [&](int x, int y) { return hits[cell(x, y)] == brick; };
            int shown = 0, mismatches = 0;
            for (int y = region.top(); y <= region.bottom(); ++y) {
                for (int x = region.left(); x <= region.right(); ++x) {
                    bool allPicked = true, anyShown = false, allShown = true;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            allPicked = allPicked && pickedAt(x + dx, y + dy);
                            const bool s = IsSelectedColour(At(x + dx, y + dy));
                            anyShown = anyShown || s;
                            allShown = allShown && s;
                        }
                    const QRgb colour = At(x, y);
                    shown += IsSelectedColour(colour);
                    // Inside what the picture shows of it: picked.
                    if (allShown && !pickedAt(x, y))
                        ++mismatches;
                    // Inside what is picked as it: its fill, or an outline running through it.
                    if (allPicked && !IsSelectedColour(colour) && !(colour == OutlineBlack && anyShown))
                        ++mismatches;
                }
            }
            EXPECT_GT(shown, 50); // every brick of the scene shows somewhere
            EXPECT_EQ(mismatches, 0);
        }
    }
    EXPECT_EQ(indexDisagrees, 0);
    EXPECT_EQ(selectionMatters, 0);
}

TEST_F(HitTestTest, BricksThePaintLeavesOutAreNeverPicked)
{
    // The anchor one pixel left of the window: the faces reach in, but the
    // painter draws a brick only when its anchor lies in the client area.
    Lay({{0, 0, 0}});
    Settings.SetDisplayOffsetX(-601);
    EXPECT_EQ(Pick({10.5, 300.5}), std::nullopt);
    Settings.SetDisplayOffsetX(-600);
    EXPECT_EQ(Pick({10.5, 300.5}), (BrickHit{0, 0}));
    // A style the catalogue lacks paints nothing, so what lies under it is found.
    Settings.SetDisplayOffsetX(0);
    TestLayers(View).Slot(1)->Bricks.push_back({.X = 0, .Y = 0, .StyleId = 999, .Rotation = 3});
    EXPECT_EQ(Pick({600.5, 300.5}), (BrickHit{0, 0}));
}

TEST(FaceHolds, CountsTheEdgesAndTheFlatFaces)
{
    FaceGeometry square;
    square.Corners = {QPoint(0, 0), QPoint(10, 0), QPoint(10, 10), QPoint(0, 10)};
    EXPECT_TRUE(FaceHolds(square, {5, 5}));
    EXPECT_TRUE(FaceHolds(square, {10, 5}));  // on the right edge
    EXPECT_TRUE(FaceHolds(square, {10, 10})); // a corner
    EXPECT_FALSE(FaceHolds(square, {10.5, 5}));
    EXPECT_FALSE(FaceHolds(square, {5, -0.5}));
    // A face of no area still shows its outline.
    FaceGeometry flat;
    flat.Corners = {QPoint(0, 0), QPoint(8, 8), QPoint(8, 8), QPoint(0, 0)};
    EXPECT_TRUE(FaceHolds(flat, {4, 4}));
    EXPECT_FALSE(FaceHolds(flat, {4, 5}));
}

} // namespace
