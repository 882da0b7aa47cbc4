#pragma once
// The commands on the group of chosen bricks. Each pushes one undoable step
// named for its menu entry and returns the group as it stands afterwards (the
// same bricks where they now lie, or the new ones); an empty group pushes nothing.

#include "edit/BrickGroup.h"

#include <QString>
#include <cstdint>

class DrawingState;

// "Delete": the group's bricks go; the group is then empty. Cut names its step "Cut".
BrickGroup DeleteGroup(DrawingState& view, const BrickGroup& group, const QString& name = QStringLiteral("Delete"));

// Moves every brick of the group by (dx, dy) drawing units, as one step named
// `name` ("Move" for a drag and the arrow keys). Nothing when both are 0 or a
// position would pass the 32-bit range.
BrickGroup MoveGroupBy(DrawingState& view, const BrickGroup& group, std::int64_t dx, std::int64_t dy,
                       const QString& name = QStringLiteral("Move"));
