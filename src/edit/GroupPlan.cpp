// The group's members by layer and the plan of its boxes.

#include "edit/GroupPlan.h"

#include "model/BrickBox.h"
#include "model/DrawingState.h"
#include "model/Orientation.h"

#include <algorithm>
#include <limits>

// An entry is created only along with its first index, so no list in the result is empty and
// callers may take front() or the first and last slots of a map that has entries.
std::map<int, std::vector<std::size_t>> GroupBySlot(const Layer& layers, const BrickGroup& group)
{
    std::map<int, std::vector<std::size_t>> perLayer;
    for (const GroupMember& m : group.All()) {
        const DrawingLayer* layer = layers.Slot(m.Slot);
        if (layer && m.Index < layer->Bricks.size())
            perLayer[m.Slot].push_back(m.Index);
    }
    return perLayer;
}

GroupPlan GroupPlanOf(const DrawingState& view, const BrickGroup& group)
{
    GroupPlan plan;
    for (const auto& [slot, indices] : GroupBySlot(view.Layers(), group)) {
        const auto& bricks = view.Layers().Slot(slot)->Bricks;
        for (std::size_t i : indices) {
            const PlacedBrick& brick = bricks[i];
            // The code is tested before the box is asked for; a brick at (30, 8) with an unknown
            // code adds only that point to the plan.
            const bool known = brick.Rotation >= 0 && brick.Rotation < RotationCount;
            const BrickBox box = known ? BrickBoxOf(view.TheBrickTypes, brick, 0)
                                       : BrickBox{double(brick.X), double(brick.X), double(brick.Y), double(brick.Y)};
            // The first box replaces the starting zeros instead of being merged with them;
            // otherwise a group from X 100 to 140 would get a MinX of 0.
            if (plan.Empty) {
                plan = {false, box.MinX, box.MaxX, box.MinY, box.MaxY};
                continue;
            }
            plan.MinX = std::min(plan.MinX, box.MinX);
            plan.MaxX = std::max(plan.MaxX, box.MaxX);
            plan.MinY = std::min(plan.MinY, box.MinY);
            plan.MaxY = std::max(plan.MaxY, box.MaxY);
        }
    }
    // Empty is still true if no member named a brick, and the extents then mean nothing.
    return plan;
}

bool FitsPosition(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}
