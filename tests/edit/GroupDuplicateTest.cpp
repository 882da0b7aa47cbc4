// Duplicate: copies one group width along, tiling, and the copies become the group.

#include "GroupDrawing.h"
#include "edit/GroupDuplicate.h"
#include "edit/GroupPlan.h"
#include "edit/Overlaps.h"

#include <cmath>
#include <gtest/gtest.h>

// Lays a wall along each axis in turn, duplicates it, then duplicates the copies, and compares the
// plans of the three groups. Passing the first result to the second call shows that the returned
// group names the copies and can be repeated from.
TEST(GroupDuplicate, CopiesLieOneWidthAlongTheLongerAxisAndTileWithoutOverlap)
{
    for (WallAxis along : {WallAxis::X, WallAxis::Y}) {
        GroupDrawing d;
        d.LayBond(Bond::English, 3, along);
        const BrickGroup wall = d.Everything();
        const GroupPlan plan = GroupPlanOf(d.View, wall);
        const QByteArray before = d.Bytes();

        const BrickGroup copies = DuplicateGroup(d.View, wall);
        const BrickGroup again = DuplicateGroup(d.View, copies);
        ASSERT_EQ(copies.Size(), wall.Size());
        const GroupPlan copied = GroupPlanOf(d.View, copies);
        const GroupPlan third = GroupPlanOf(d.View, again);
        const bool x = along == WallAxis::X;
        const double width = x ? plan.MaxX - plan.MinX : plan.MaxY - plan.MinY;
        // Brick positions are whole numbers, so a fractional width is rounded up; rounding down
        // would make the copies overlap the wall.
        EXPECT_EQ(x ? copied.MinX - plan.MinX : copied.MinY - plan.MinY, std::ceil(width));
        EXPECT_EQ(x ? copied.MinY : copied.MinX, x ? plan.MinY : plan.MinX);
        EXPECT_EQ(x ? third.MinX - copied.MinX : third.MinY - copied.MinY, std::ceil(width));
        EXPECT_TRUE(FindOverlaps(d.View.Layers(), d.View.TheBrickTypes).empty()) << "copies tile";
        for (const GroupMember& m : copies.All())
            EXPECT_FALSE(wall.Contains(m));
        EXPECT_EQ(d.Stack().undoText(), "Duplicate");
        // Each duplicate is its own step, so two undos lead back to the wall alone.
        d.Stack().undo();
        d.Stack().undo();
        EXPECT_EQ(d.Bytes(), before);
    }
}
