#pragma once
// The group kept true to the drawing: after any change, by whatever means
// (the group's own steps, their undo, a key, a dialog, Open or Close), every
// member still names the brick it named, or is left out.

#include "edit/BrickGroup.h"

struct DrawingChange;

// Follows one change of the drawing. Bricks moved or restyled in place keep
// their members; bricks inserted or erased shift the members behind them,
// and an erased member goes; a change of the layer table drops the members
// of every slot it may have moved, and a whole new drawing empties the
// group. True when the group changed.
bool FollowDrawingChange(BrickGroup& group, const DrawingChange& change);
