// Deleting and moving the group's bricks.

#include "edit/GroupEdits.h"

#include "edit/GroupStep.h"
#include "model/DrawingState.h"

#include <limits>
#include <map>

namespace {

// The group's members layer by layer, each layer's indices rising.
std::map<int, std::vector<std::size_t>> BySlot(const DrawingState& view, const BrickGroup& group)
{
    // Members whose slot or index names no brick are passed over, so callers can index the lists
    // unchecked. Nothing is sorted here: the rising order is that of All().
    std::map<int, std::vector<std::size_t>> perLayer;
    for (const GroupMember& m : group.All()) {
        const DrawingLayer* layer = view.Layers().Slot(m.Slot);
        if (layer && m.Index < layer->Bricks.size())
            perLayer[m.Slot].push_back(m.Index);
    }
    return perLayer;
}

// Takes 64 bits so that a sum can be tested before it is narrowed: 2147483640 moved by 10 is
// 2147483650, past the largest 32-bit value, 2147483647.
bool Fits(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

// Each Erase carries the brick it removes in Before. A group that names no brick leaves the list
// empty, and PushGroupStep then pushes nothing.
BrickGroup DeleteGroup(DrawingState& view, const BrickGroup& group, const QString& name)
{
    std::vector<LayerSteps> layers;
    for (const auto& [slot, indices] : BySlot(view, group)) {
        const auto& bricks = view.Layers().Slot(slot)->Bricks;
        LayerSteps steps{slot, {}};
        // From the top index down, so that each erase leaves the indices still to come in place.
        for (auto i = indices.rbegin(); i != indices.rend(); ++i)
            steps.Steps.push_back({.What = BrickChange::Kind::Erase, .Index = *i, .Before = bricks[*i]});
        layers.push_back(std::move(steps));
    }
    PushGroupStep(view, name, std::move(layers));
    return {};
}

BrickGroup MoveGroupBy(DrawingState& view, const BrickGroup& group, std::int64_t dx, std::int64_t dy,
                       const QString& name)
{
    if (dx == 0 && dy == 0)
        return group;
    std::vector<LayerSteps> layers;
    for (const auto& [slot, indices] : BySlot(view, group)) {
        const auto& bricks = view.Layers().Slot(slot)->Bricks;
        LayerSteps steps{slot, {}};
        // Steps are only gathered in this loop, so the early return for a single brick out of
        // range leaves every brick unmoved, including those already worked out.
        for (std::size_t i : indices) {
            PlacedBrick moved = bricks[i];
            const std::int64_t x = moved.X + dx;
            const std::int64_t y = moved.Y + dy;
            if (!Fits(x) || !Fits(y))
                return group;
            moved.X = std::int32_t(x);
            moved.Y = std::int32_t(y);
            // A Set replaces the brick at its own index, which is why the members stay valid and
            // the same group can be returned.
            steps.Steps.push_back({.What = BrickChange::Kind::Set, .Index = i, .Before = bricks[i], .After = moved});
        }
        layers.push_back(std::move(steps));
    }
    PushGroupStep(view, name, std::move(layers));
    return group;
}
