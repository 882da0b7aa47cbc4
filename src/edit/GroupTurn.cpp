// The quarter turns of the group.

#include "edit/GroupTurn.h"

#include "edit/GroupPlan.h"
#include "edit/GroupStep.h"
#include "model/DrawingState.h"
#include "model/Orientation.h"

#include <cmath>

namespace {

bool IsHalf(double v) { return v - std::floor(v) == 0.5; }

} // namespace

TurnPivot PivotNear(double s, double t)
{
    // The points a quarter turn keeps on whole units are those with whole S
    // and T. Their cells are the unit squares about them in (s, t); a square's
    // edge goes to the point with S + T even (a whole-unit point), a corner to
    // the whole-unit point with S even: each point then keeps a cell that its
    // own quarter turns map onto itself.
    const std::int64_t s0 = std::int64_t(std::floor(s));
    const std::int64_t t0 = std::int64_t(std::floor(t));
    const bool tieS = IsHalf(s);
    const bool tieT = IsHalf(t);
    const auto even = [](std::int64_t v) { return v % 2 == 0; };
    if (!tieS && !tieT)
        return {std::int64_t(std::floor(s + 0.5)), std::int64_t(std::floor(t + 0.5))};
    if (tieS && !tieT) {
        const std::int64_t T = std::int64_t(std::floor(t + 0.5));
        return {even(s0 + T) ? s0 : s0 + 1, T};
    }
    if (!tieS && tieT) {
        const std::int64_t S = std::int64_t(std::floor(s + 0.5));
        return {S, even(S + t0) ? t0 : t0 + 1};
    }
    // A corner: of the two whole-unit points about it, the one with S even.
    if (even(s0 + t0))
        return even(s0) ? TurnPivot{s0, t0} : TurnPivot{s0 + 1, t0 + 1};
    return even(s0 + 1) ? TurnPivot{s0 + 1, t0} : TurnPivot{s0, t0 + 1};
}

BrickGroup TurnGroup(DrawingState& view, const BrickGroup& group, GroupTurn way)
{
    const GroupPlan plan = GroupPlanOf(view, group);
    if (plan.Empty)
        return group;
    const double cx = (plan.MinX + plan.MaxX) / 2;
    const double cy = (plan.MinY + plan.MaxY) / 2;
    const TurnPivot p = PivotNear(cx + cy, cy - cx);
    const bool left = way == GroupTurn::Left;
    std::vector<LayerSteps> layers;
    for (const auto& [slot, indices] : GroupBySlot(view.Layers(), group)) {
        const auto& bricks = view.Layers().Slot(slot)->Bricks;
        LayerSteps steps{slot, {}};
        for (std::size_t i : indices) {
            PlacedBrick turned = bricks[i];
            // About (px, py) with px + py = S and py - px = T.
            const std::int64_t x = left ? std::int64_t(turned.Y) - p.T : p.S - turned.Y;
            const std::int64_t y = left ? p.S - std::int64_t(turned.X) : p.T + turned.X;
            if (!FitsPosition(x) || !FitsPosition(y))
                return group;
            turned.X = std::int32_t(x);
            turned.Y = std::int32_t(y);
            turned.Rotation = ApplyTurn(left ? Turn::SpinAntiClockwise : Turn::SpinClockwise, turned.Rotation);
            steps.Steps.push_back({.What = BrickChange::Kind::Set, .Index = i, .Before = bricks[i], .After = turned});
        }
        layers.push_back(std::move(steps));
    }
    PushGroupStep(view, left ? QStringLiteral("Turn Left") : QStringLiteral("Turn Right"), std::move(layers));
    return group;
}
