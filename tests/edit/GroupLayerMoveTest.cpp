// Moving the group a layer up or down, making the layer above as Next Course
// would, and never past the table's ends.

#include "GroupDrawing.h"
#include "edit/GroupLayerMove.h"
#include "edit/NextCourse.h"

#include <gtest/gtest.h>

namespace {

// Moves groups of bricks a layer up or down through MoveGroupLayer and checks the layers, the
// returned group and the undo stack. The fixture fills layers 0 and 1 with three bricks each,
// whose style ids, 0 to 2 and 10 to 12, tell where a brick came from. A group member is a slot and
// an index, so after a move the next call needs the group that the move returned.
struct ThreeLayers : GroupDrawing {
    ThreeLayers()
    {
        Layer& table = TestLayers(View);
        table.InsertLayer(1, DrawingLayer(QStringLiteral("Course 1"), 19));
        for (int i = 0; i < 3; ++i) {
            Bricks(0).push_back({.X = 60 * i, .StyleId = i});
            Bricks(1).push_back({.X = 60 * i, .Y = 5, .StyleId = 10 + i});
        }
    }
};

} // namespace

TEST(GroupLayerMove, UpTakesEveryLayersBricksOneLayerUpAndMakesTheLayerAbove)
{
    ThreeLayers d;
    const QByteArray before = d.Bytes();
    const BrickGroup group({{0, 1}, {1, 0}, {1, 2}});
    // Worked out before the move, which takes bricks out of layer 1 and makes layer 2.
    const std::int64_t level = NextCourseLevel(d.View.Layers(), d.View.TheBrickTypes, 1, d.Bricks(1)[0], 10);

    const GroupLayerMove moved = MoveGroupLayer(d.View, group, LayerWay::Up, 10);
    ASSERT_TRUE(moved.Refusal.isEmpty()) << moved.Refusal.toStdString();
    ASSERT_EQ(d.View.Layers().LayerCount(), 3);
    const DrawingLayer& made = *d.View.Layers().Slot(2);
    EXPECT_EQ(made.Name(), "Layer (2)");
    EXPECT_EQ(made.Level, level);
    EXPECT_EQ(d.View.Layers().Slot(1)->Level, 19) << "levels are kept";
    EXPECT_EQ(d.Bricks(0), (std::vector<PlacedBrick>{{.X = 0, .StyleId = 0}, {.X = 120, .StyleId = 2}}));
    // Arriving bricks go behind those that stayed: style 11 slips from index 1 to 0, and style 1
    // from layer 0 lands at index 1.
    EXPECT_EQ(d.Bricks(1), (std::vector<PlacedBrick>{{.X = 60, .Y = 5, .StyleId = 11}, {.X = 60, .StyleId = 1}}));
    EXPECT_EQ(d.Bricks(2), (std::vector<PlacedBrick>{{.X = 0, .Y = 5, .StyleId = 10}, {.X = 120, .Y = 5, .StyleId = 12}}));
    EXPECT_EQ(moved.Group, BrickGroup({{1, 1}, {2, 0}, {2, 1}})) << "the group follows its bricks";

    EXPECT_EQ(d.Stack().count(), 1);
    EXPECT_EQ(d.Stack().undoText(), "Move Up a Layer");
    d.Stack().undo();
    EXPECT_EQ(d.Bytes(), before);
    EXPECT_EQ(d.View.Layers().LayerCount(), 2);

    // Down again, back where it was.
    d.Stack().redo();
    const GroupLayerMove down = MoveGroupLayer(d.View, moved.Group, LayerWay::Down, 10);
    ASSERT_TRUE(down.Refusal.isEmpty());
    EXPECT_EQ(d.Stack().undoText(), "Move Down a Layer");
    EXPECT_TRUE(d.Bricks(2).empty());
    EXPECT_EQ(d.Bricks(0).size(), 3u);
    EXPECT_EQ(d.Bricks(1).size(), 3u);
    // Style 1 returns to the end of layer 0, at index 2 and not its old 1: up and down restores
    // each brick's layer but not its index.
    EXPECT_EQ(down.Group, BrickGroup({{0, 2}, {1, 1}, {1, 2}}));
}

TEST(GroupLayerMove, NothingGoesBelowLayer0NorPastLayer49)
{
    ThreeLayers d;
    // One member on layer 0 stops the whole group from going down, though the other has a layer
    // below it.
    const BrickGroup low({{0, 0}, {1, 0}});
    EXPECT_FALSE(CanMoveGroupLayer(d.View.Layers(), low, LayerWay::Down));
    EXPECT_TRUE(CanMoveGroupLayer(d.View.Layers(), low, LayerWay::Up));
    EXPECT_FALSE(CanMoveGroupLayer(d.View.Layers(), BrickGroup(), LayerWay::Up));
    const GroupLayerMove refused = MoveGroupLayer(d.View, low, LayerWay::Down, 10);
    EXPECT_EQ(refused.Refusal, "The chosen bricks lie on layer 0: there is no layer below it");
    EXPECT_EQ(refused.Group, low);

    Layer& table = TestLayers(d.View);
    for (int slot = 2; slot < Layer::SlotCount; ++slot)
        table.InsertLayer(slot, DrawingLayer(QStringLiteral("L"), 20));
    table.Slot(49)->Bricks = {{.X = 1}};
    const BrickGroup top({{49, 0}});
    EXPECT_FALSE(CanMoveGroupLayer(d.View.Layers(), top, LayerWay::Up));
    EXPECT_EQ(MoveGroupLayer(d.View, top, LayerWay::Up, 10).Refusal,
              "The chosen bricks lie on the last layer, 49: there is no layer above it");
    // Neither refusal left an undo step, and layers put in through TestLayers leave none either.
    EXPECT_EQ(d.Stack().count(), 0);
    EXPECT_TRUE(MoveGroupLayer(d.View, top, LayerWay::Down, 10).Refusal.isEmpty());
    EXPECT_EQ(d.Bricks(48).size(), 1u);
}
