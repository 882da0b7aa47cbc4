#pragma once
// Selecting, nudging, deleting and cutting bricks of the active layer with
// single keys; every step that the log shows is echoed there.

class DrawingState;
class SharedSettings;

void SelectNextBrick(DrawingState& view, const SharedSettings& settings);     // +
void SelectPreviousBrick(DrawingState& view, const SharedSettings& settings); // -
void SelectFirstBrick(DrawingState& view, const SharedSettings& settings);    // Home
void SelectLastBrick(DrawingState& view, const SharedSettings& settings);     // End
void SelectTenBack(DrawingState& view, const SharedSettings& settings);       // Page Up
void SelectTenOn(DrawingState& view, const SharedSettings& settings);         // Page Down

enum class Nudge { Left, Right, Up, Down };
void MoveSelectedBrick(DrawingState& view, const SharedSettings& settings, Nudge nudge);
void DeleteSelectedBrick(DrawingState& view, const SharedSettings& settings);
// Cut: removes the last brick of the active layer, whatever is selected.
void RemoveLastBrick(DrawingState& view, const SharedSettings& settings);
