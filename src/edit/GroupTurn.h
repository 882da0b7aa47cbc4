#pragma once
// Turn Left and Turn Right: the group turned a quarter about the vertical
// through its centre, positions and orientation codes together, as one step.
//
// A brick's anchor is the centre of its box, so turning the anchors about the
// centre and spinning each code turns every box. The centre is first moved to
// the nearest point about which a quarter turn keeps whole drawing units; the
// turned group's centre then lies nearest that same point, so four turns, or a
// turn and the turn back, give the very drawing they started from.

#include "edit/BrickGroup.h"

#include <cstdint>

class DrawingState;

// Left is anticlockwise on the screen, Right clockwise (the codes spin as
// SpinAntiClockwise and SpinClockwise turn them).
enum class GroupTurn { Left, Right };

// The point the group turns about, as S = x + y and T = y - x of it (both
// whole): the nearest such point to the plan's centre (s, t), ties settled the
// same way from every quarter turn of the group.
struct TurnPivot {
    std::int64_t S = 0;
    std::int64_t T = 0;
    friend bool operator==(const TurnPivot&, const TurnPivot&) = default;
};
TurnPivot PivotNear(double s, double t);

// Pushes "Turn Left" or "Turn Right"; the group keeps its members. Nothing
// when a position would pass the 32-bit range.
BrickGroup TurnGroup(DrawingState& view, const BrickGroup& group, GroupTurn way);
