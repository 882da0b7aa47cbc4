#pragma once
// Where the group lies: its members layer by layer and the plan of its
// bricks' boxes, which the turns, mirrors and copies of the group work from.

#include "edit/BrickGroup.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class DrawingState;

// The members that name a brick, layer by layer, each layer's indices rising.
std::map<int, std::vector<std::size_t>> GroupBySlot(const Layer& layers, const BrickGroup& group);

// The plan of the group's boxes in drawing units (whole eighths, held exactly).
// A brick whose code is none of the 24 counts as its anchor point alone: a
// turn leaves its code as it is, so its box would not turn with it.
struct GroupPlan {
    bool Empty = true;
    double MinX = 0;
    double MaxX = 0;
    double MinY = 0;
    double MaxY = 0;
};
GroupPlan GroupPlanOf(const DrawingState& view, const BrickGroup& group);

// True when a position fits the 32-bit range a brick holds.
bool FitsPosition(std::int64_t value);
