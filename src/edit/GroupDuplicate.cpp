// Laying a copy of the group beside it.

#include "edit/GroupDuplicate.h"

#include "edit/GroupPlan.h"
#include "edit/GroupStep.h"
#include "model/DrawingState.h"

#include <algorithm>
#include <cmath>

// The offset runs along one axis only. Extents of 40.25 along X and 16 along Y give (41, 0), while
// 16 by 48 gives (0, 48).
DuplicateOffset DuplicateOffsetOf(const DrawingState& view, const BrickGroup& group)
{
    const GroupPlan plan = GroupPlanOf(view, group);
    if (plan.Empty)
        return {};
    const double alongX = plan.MaxX - plan.MinX;
    const double alongY = plan.MaxY - plan.MinY;
    // A group of bare points (styles the catalogue lacks) still steps aside.
    const auto width = [](double extent) { return std::max<std::int64_t>(1, std::int64_t(std::ceil(extent))); };
    // The comparison is strict, so equal extents fall through to the X offset.
    if (alongY > alongX)
        return {0, width(alongY)};
    return {width(alongX), 0};
}

BrickGroup DuplicateGroup(DrawingState& view, const BrickGroup& group)
{
    const DuplicateOffset offset = DuplicateOffsetOf(view, group);
    std::vector<LayerSteps> layers;
    std::vector<GroupMember> copies;
    for (const auto& [slot, indices] : GroupBySlot(view.Layers(), group)) {
        const auto& bricks = view.Layers().Slot(slot)->Bricks;
        LayerSteps steps{slot, {}};
        // New indices count on from the end of the list as it stands, since the steps apply in
        // order: with 10 bricks in the layer, two copies get 10 and 11.
        std::size_t at = bricks.size();
        for (std::size_t i : indices) {
            PlacedBrick copy = bricks[i];
            const std::int64_t x = copy.X + offset.X;
            const std::int64_t y = copy.Y + offset.Y;
            // Nothing has been pushed yet, so one copy out of range leaves the drawing and the
            // group as they were.
            if (!FitsPosition(x) || !FitsPosition(y))
                return group;
            copy.X = std::int32_t(x);
            copy.Y = std::int32_t(y);
            copy.Selected = 0;
            copies.push_back({slot, at});
            steps.Steps.push_back({.What = BrickChange::Kind::Insert, .Index = at++, .After = copy});
        }
        layers.push_back(std::move(steps));
    }
    // Reached empty when no member names a brick; the caller then keeps its group.
    if (copies.empty())
        return group;
    PushGroupStep(view, QStringLiteral("Duplicate"), std::move(layers));
    return BrickGroup(std::move(copies));
}
