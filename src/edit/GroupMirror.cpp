// Mirroring the group along X or Y.

#include "edit/GroupMirror.h"

#include "edit/GroupPlan.h"
#include "edit/GroupStep.h"
#include "model/DrawingState.h"

#include <cmath>

BrickGroup MirrorGroup(DrawingState& view, const BrickGroup& group, MirrorAxis axis)
{
    const GroupPlan plan = GroupPlanOf(view, group);
    if (plan.Empty)
        return group;
    const bool alongX = axis == MirrorAxis::X;
    // Twice the plane's place: a position p goes to sum - p. Ties to even keep
    // the mirrored group's sum, which lies as far the other side, on the same value.
    const double exact = alongX ? plan.MinX + plan.MaxX : plan.MinY + plan.MaxY;
    const double below = std::floor(exact);
    std::int64_t sum = std::int64_t(below);
    if (exact - below > 0.5 || (exact - below == 0.5 && sum % 2 != 0))
        ++sum;
    std::vector<LayerSteps> layers;
    for (const auto& [slot, indices] : GroupBySlot(view.Layers(), group)) {
        const auto& bricks = view.Layers().Slot(slot)->Bricks;
        LayerSteps steps{slot, {}};
        for (std::size_t i : indices) {
            PlacedBrick mirrored = bricks[i];
            std::int32_t& along = alongX ? mirrored.X : mirrored.Y;
            const std::int64_t moved = sum - along;
            if (!FitsPosition(moved))
                return group;
            along = std::int32_t(moved);
            steps.Steps.push_back({.What = BrickChange::Kind::Set, .Index = i, .Before = bricks[i], .After = mirrored});
        }
        layers.push_back(std::move(steps));
    }
    PushGroupStep(view, alongX ? QStringLiteral("Mirror Along X") : QStringLiteral("Mirror Along Y"),
                  std::move(layers));
    return group;
}
