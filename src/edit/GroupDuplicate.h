#pragma once
// Duplicate: a copy of the group laid beside it, one group width further
// along the axis its boxes spread most (X when they spread as far both ways),
// as one step; the copies become the group.
//
// The width is the plan's extent along that axis rounded up to a whole unit,
// so copy after copy tiles the row with no brick passing into the last.

#include "edit/BrickGroup.h"

#include <cstdint>

class DrawingState;

struct DuplicateOffset {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};
// How far the copy lies from the group; (0, 0) for a group of no bricks.
DuplicateOffset DuplicateOffsetOf(const DrawingState& view, const BrickGroup& group);

// Pushes "Duplicate" and returns the copies, each at the end of its layer's
// list (the copies are not selected). Nothing when a copy would pass the
// 32-bit range.
BrickGroup DuplicateGroup(DrawingState& view, const BrickGroup& group);
