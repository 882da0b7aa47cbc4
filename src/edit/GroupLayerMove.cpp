// Moving the group a layer up or down.

#include "edit/GroupLayerMove.h"

#include "edit/GroupPlan.h"
#include "edit/GroupStep.h"
#include "edit/NextCourse.h"
#include "model/DrawingState.h"

#include <algorithm>
#include <limits>
#include <set>

// The map is ordered by slot, so only the outermost layer in the direction of travel needs
// testing: if it has somewhere to go, so have the others. Going up, that is the last entry; going
// down, the first.
bool CanMoveGroupLayer(const Layer& layers, const BrickGroup& group, LayerWay way)
{
    const auto bySlot = GroupBySlot(layers, group);
    if (bySlot.empty())
        return false;
    return way == LayerWay::Up ? bySlot.rbegin()->first + 1 < Layer::SlotCount : bySlot.begin()->first > 0;
}

GroupLayerMove MoveGroupLayer(DrawingState& view, const BrickGroup& group, LayerWay way, std::int32_t mortarWidthMm)
{
    const Layer& table = view.Layers();
    const auto bySlot = GroupBySlot(table, group);
    if (bySlot.empty())
        return {group, QStringLiteral("No brick is chosen")};
    const int step = way == LayerWay::Up ? 1 : -1;
    if (!CanMoveGroupLayer(table, group, way))
        return {group, way == LayerWay::Up
                           ? QStringLiteral("The chosen bricks lie on the last layer, %1: there is no layer above it")
                                 .arg(Layer::SlotCount - 1)
                           : QStringLiteral("The chosen bricks lie on layer 0: there is no layer below it")};

    std::vector<std::int32_t> newLevels;
    const int top = bySlot.rbegin()->first;
    // At most one layer is ever made, because the group rises by one and only its top layer can
    // pass the end of the table.
    if (way == LayerWay::Up && top + 1 >= table.LayerCount()) {
        // GroupBySlot makes an entry only when it has an index to put in it, so front() exists. It
        // is the chosen brick with the lowest index on the top layer, and the new level is worked
        // out from it.
        const PlacedBrick& first = table.Slot(top)->Bricks[bySlot.rbegin()->second.front()];
        const std::int64_t level = NextCourseLevel(table, view.TheBrickTypes, top, first, mortarWidthMm);
        // The level is worked out in 64 bits and held to the nearest 32-bit value rather than
        // refused.
        newLevels.push_back(std::int32_t(std::clamp<std::int64_t>(level, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max())));
    }

    // A set, so that a layer which both loses and gains bricks gets a single list of steps. A
    // group on layers 3 and 4 going up touches 3, 4 and 5, and 4 does both.
    std::set<int> touched;
    for (const auto& entry : bySlot) {
        touched.insert(entry.first);
        touched.insert(entry.first + step);
    }
    std::vector<LayerSteps> layers;
    std::vector<GroupMember> members;
    for (int slot : touched) {
        const DrawingLayer* layer = table.Slot(slot);
        // Stands in for the list of a layer that is made only when the step is pushed.
        const std::vector<PlacedBrick> none;
        const auto& bricks = layer ? layer->Bricks : none;
        LayerSteps steps{slot, {}};
        std::size_t size = bricks.size();
        // The group's own bricks leave first, from the top index down.
        if (const auto leaving = bySlot.find(slot); leaving != bySlot.end()) {
            for (auto i = leaving->second.rbegin(); i != leaving->second.rend(); ++i)
                steps.Steps.push_back({.What = BrickChange::Kind::Erase, .Index = *i, .Before = bricks[*i]});
            // Arrivals are numbered from the size left after the erases: with 10 bricks and 3
            // leaving, the first to come in gets index 7.
            size -= leaving->second.size();
        }
        if (const auto coming = bySlot.find(slot - step); coming != bySlot.end()) {
            // The table is unchanged until the push below, so these indices still name the bricks
            // to be moved, even though their own layer's erases may already be listed.
            const auto& from = table.Slot(slot - step)->Bricks;
            for (std::size_t i : coming->second) {
                members.push_back({slot, size});
                steps.Steps.push_back({.What = BrickChange::Kind::Insert, .Index = size++, .After = from[i]});
            }
        }
        layers.push_back(std::move(steps));
    }
    if (!PushGroupStep(view, way == LayerWay::Up ? QStringLiteral("Move Up a Layer") : QStringLiteral("Move Down a Layer"),
                       std::move(layers), newLevels))
        return {group, QStringLiteral("The layer table is full")};
    return {BrickGroup(std::move(members)), {}};
}
