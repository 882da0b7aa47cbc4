// Choosing a group from the layers the view shows.

#include "edit/GroupChoice.h"

#include "edit/GroupPlan.h"
#include "model/ActiveLayer.h"
#include "model/DrawingState.h"

#include <set>

namespace {

// The shown bricks that `keep` lets through.
template <typename Keep>
BrickGroup ShownBricks(const DrawingState& view, std::int32_t activeLayer, Keep keep)
{
    const Layer& layers = view.Layers();
    // The slots as the next paint walks them, from the value it will see.
    const ActiveLayerSteps active = ActiveLayerOfScene(layers, activeLayer, view.ViewMode);
    const SlotRange shown = ViewModeSlots(view.ViewMode, active.Layers);
    std::vector<GroupMember> members;
    // Slots without a layer are skipped, and the walk goes up by slot and index, the order a group
    // keeps.
    for (int slot = shown.First; slot <= shown.Last; ++slot)
        if (const DrawingLayer* layer = layers.Slot(slot))
            for (std::size_t i = 0; i < layer->Bricks.size(); ++i)
                if (keep(GroupMember{slot, i}, layer->Bricks[i]))
                    members.push_back({slot, i});
    return BrickGroup(std::move(members));
}

} // namespace

BrickGroup AllShownBricks(const DrawingState& view, std::int32_t activeLayer)
{
    return ShownBricks(view, activeLayer, [](GroupMember, const PlacedBrick&) { return true; });
}

// Styles are gathered from the whole group, including members on layers not shown, but only shown
// bricks are returned. An empty group gives an empty result. The lookups are unchecked and rely on
// GroupBySlot to give only slots and indices that exist.
BrickGroup ShownBricksOfGroupStyles(const DrawingState& view, std::int32_t activeLayer, const BrickGroup& group)
{
    std::set<std::int32_t> styles;
    for (const auto& [slot, indices] : GroupBySlot(view.Layers(), group))
        for (std::size_t i : indices)
            styles.insert(view.Layers().Slot(slot)->Bricks[i].StyleId);
    return ShownBricks(view, activeLayer,
                       [&styles](GroupMember, const PlacedBrick& brick) { return styles.count(brick.StyleId) > 0; });
}

// Members on layers not shown are simply left behind, so inverting twice does not bring them back:
// with bricks A and B shown and a group of A and hidden C, the first pass gives B and the second
// A.
BrickGroup ShownBricksOutside(const DrawingState& view, std::int32_t activeLayer, const BrickGroup& group)
{
    return ShownBricks(view, activeLayer, [&group](GroupMember m, const PlacedBrick&) { return !group.Contains(m); });
}
