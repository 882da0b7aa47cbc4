// The group follows the drawing's changes: members stay on their bricks,
// and a member whose brick went, or that could name another brick, goes.

#include "edit/GroupFollow.h"
#include "model/DrawingChange.h"

#include <gtest/gtest.h>

namespace {

using K = BrickChange::Kind;

// Builds drawing changes by hand and applies them to a group, with no drawing behind them, to
// check how member indices shift. The steps are listed in the order they were done, and each index
// counts in the list as the steps before it left it. The undone flag keeps that same list and asks
// for it to be read backwards.
DrawingChange BrickSteps(int slot, std::vector<std::pair<K, std::size_t>> steps, bool undone = false)
{
    DrawingChange change{.What = DrawingChange::Scope::Bricks, .Slot = slot, .Undone = undone};
    for (const auto& [kind, index] : steps)
        change.Changes.push_back({.What = kind, .Index = index});
    return change;
}

struct FollowCase {
    const char* What;
    DrawingChange Change;
    std::vector<GroupMember> After;
};

TEST(GroupFollowTest, MembersKeepTheirBricksThroughEveryKindOfChange)
{
    // Bricks 1, 3 and 5 of layer 0 and brick 2 of layer 1.
    const std::vector<GroupMember> before{{0, 1}, {0, 3}, {0, 5}, {1, 2}};
    // In the case of two erasures, erasing 4 turns member 5 into 4, then erasing 0 turns 1, 3 and
    // 4 into 0, 2 and 3.
    const FollowCase cases[] = {
        {"moved in place", BrickSteps(0, {{K::Set, 1}, {K::Set, 3}}), before},
        {"a brick laid at the end", BrickSteps(0, {{K::Insert, 6}}), before},
        {"a brick inserted in front", BrickSteps(0, {{K::Insert, 2}}), {{0, 1}, {0, 4}, {0, 6}, {1, 2}}},
        {"a member erased", BrickSteps(0, {{K::Erase, 3}}), {{0, 1}, {0, 4}, {1, 2}}},
        {"two erased, the later first", BrickSteps(0, {{K::Erase, 4}, {K::Erase, 0}}), {{0, 0}, {0, 2}, {0, 3}, {1, 2}}},
        {"the undo of an insert in front", BrickSteps(0, {{K::Insert, 0}}, true), {{0, 0}, {0, 2}, {0, 4}, {1, 2}}},
        {"the undo of an erase in front", BrickSteps(0, {{K::Erase, 0}}, true), {{0, 2}, {0, 4}, {0, 6}, {1, 2}}},
        {"another layer's bricks", BrickSteps(2, {{K::Erase, 0}}), before},
        {"a layer renamed", DrawingChange{.What = DrawingChange::Scope::Layer, .Slot = 0}, before},
        {"layers from slot 1 up", DrawingChange{.What = DrawingChange::Scope::LayerTable, .Slot = 1},
         {{0, 1}, {0, 3}, {0, 5}}},
        {"a new drawing", DrawingChange{.What = DrawingChange::Scope::Everything}, {}},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.What);
        BrickGroup group(before);
        const bool changed = FollowDrawingChange(group, c.Change);
        EXPECT_EQ(group.All(), c.After);
        // The result must tell whether the group differs, not whether the drawing did: a brick
        // moved in place reports false.
        EXPECT_EQ(changed, c.After != before);
    }
}

TEST(GroupFollowTest, AStepAndItsUndoLeaveTheGroupAsItWas)
{
    const BrickGroup before({{0, 0}, {0, 2}, {0, 7}});
    // The members go from 0, 2, 7 to 0, 3, 8, then 0, 3, 7, then 1, 4, 8. The erasure at 5 falls
    // between members, so none is lost.
    const DrawingChange step = BrickSteps(0, {{K::Insert, 1}, {K::Erase, 5}, {K::Insert, 0}});
    BrickGroup group = before;
    FollowDrawingChange(group, step);
    EXPECT_EQ(group.All(), (std::vector<GroupMember>{{0, 1}, {0, 4}, {0, 8}}));
    DrawingChange undo = step;
    undo.Undone = true;
    // Taking the steps back in their first order would begin by erasing index 1, which is now a
    // member.
    FollowDrawingChange(group, undo);
    EXPECT_EQ(group, before);
}

} // namespace
