#pragma once
// Selecting, nudging, deleting and cutting bricks of the active layer with
// single keys; every step that the log shows is echoed there.

#include "edit/Refresh.h"

class DrawingState;
class SharedSettings;

Refresh SelectNextBrick(DrawingState& view, const SharedSettings& settings);     // +
Refresh SelectPreviousBrick(DrawingState& view, const SharedSettings& settings); // -
Refresh SelectFirstBrick(DrawingState& view, const SharedSettings& settings);    // Home
Refresh SelectLastBrick(DrawingState& view, const SharedSettings& settings);     // End
Refresh SelectTenBack(DrawingState& view, const SharedSettings& settings);       // Page Up
Refresh SelectTenOn(DrawingState& view, const SharedSettings& settings);         // Page Down

enum class Nudge { Left, Right, Up, Down };
Refresh MoveSelectedBrick(DrawingState& view, const SharedSettings& settings, Nudge nudge);
Refresh DeleteSelectedBrick(DrawingState& view, const SharedSettings& settings);
// Cut: removes the last brick of the active layer, whatever is selected.
Refresh RemoveLastBrick(DrawingState& view, const SharedSettings& settings);
