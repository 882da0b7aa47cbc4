// The group's delete and move: one step over every layer it spans, taken
// back whole by one undo.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "edit/GroupEdits.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <gtest/gtest.h>

namespace {

// Deletes and moves one group that spans two layers, checking the bricks, the returned group and
// the undo stack after each edit. Every brick has its own style number, so the tests can tell
// which ones survived whatever their index.
struct TwoLayers {
    NewWindowSettings Settings;
    DrawingState View;

    TwoLayers()
    {
        Layer& table = TestLayers(View);
        table.InsertLayer(1, DrawingLayer(QStringLiteral("Layer 1"), 19));
        for (int i = 0; i < 4; ++i) {
            table.Slot(0)->Bricks.push_back({.X = 60 * i, .Y = 0, .StyleId = i});
            table.Slot(1)->Bricks.push_back({.X = 60 * i, .Y = 30, .StyleId = 10 + i});
        }
    }
    // Returns a copy, so a list kept from before an edit stays as it was for the comparison.
    std::vector<PlacedBrick> Bricks(int slot) const { return View.Layers().Slot(slot)->Bricks; }
};

// Chosen and unchosen bricks alternate, so erasing index 1 first would shift the brick at 3 to 2
// and a delete that ignored this would take the wrong one.
const BrickGroup Chosen({{0, 1}, {0, 3}, {1, 0}, {1, 2}});

} // namespace

TEST(GroupEdits, DeleteTakesTheGroupFromEveryLayerInOneStep)
{
    TwoLayers d;
    const auto before0 = d.Bricks(0), before1 = d.Bricks(1);
    EXPECT_TRUE(DeleteGroup(d.View, Chosen).IsEmpty());
    ASSERT_EQ(d.Bricks(0).size(), 2u);
    EXPECT_EQ(d.Bricks(0)[0].StyleId, 0);
    EXPECT_EQ(d.Bricks(0)[1].StyleId, 2);
    ASSERT_EQ(d.Bricks(1).size(), 2u);
    EXPECT_EQ(d.Bricks(1)[0].StyleId, 11);
    EXPECT_EQ(d.Bricks(1)[1].StyleId, 13);
    QUndoStack& stack = d.View.Document.UndoStack();
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Delete");
    stack.undo();
    EXPECT_EQ(d.Bricks(0), before0);
    EXPECT_EQ(d.Bricks(1), before1);
    stack.redo();
    EXPECT_EQ(d.Bricks(0).size(), 2u);
}

TEST(GroupEdits, MoveShiftsOnlyTheGroupAndRefusesToLeaveTheRange)
{
    TwoLayers d;
    const BrickGroup after = MoveGroupBy(d.View, Chosen, 5, -7);
    // A move keeps each brick's slot and index, so the same members still name the group.
    EXPECT_EQ(after, Chosen);
    EXPECT_EQ(d.Bricks(0)[1].X, 65);
    EXPECT_EQ(d.Bricks(0)[1].Y, -7);
    EXPECT_EQ(d.Bricks(0)[0].X, 0);
    EXPECT_EQ(d.Bricks(1)[2].X, 125);
    EXPECT_EQ(d.Bricks(1)[2].Y, 23);
    EXPECT_EQ(d.View.Document.UndoStack().count(), 1);

    const auto before = d.Bricks(0);
    // The shift is passed as 64 bits because 2147483648 does not fit in 32. Neither this move nor
    // the one by zero may change a brick or add an undo step.
    MoveGroupBy(d.View, Chosen, std::int64_t(1) << 31, 0);
    MoveGroupBy(d.View, Chosen, 0, 0);
    EXPECT_EQ(d.Bricks(0), before);
    EXPECT_EQ(d.View.Document.UndoStack().count(), 1);
}
