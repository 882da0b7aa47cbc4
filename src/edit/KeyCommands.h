#pragma once
// Single-key editing in a drawing window: typed characters and the special
// keys, each echoed to the debug log, and the view's toggle and view-mode commands.

#include "edit/SelectedBrick.h"

#include <QChar>

class DrawingState;
class SharedSettings;
class Prompts;

// A typed character, case-sensitive. `chooseBrick` runs the brick chooser for b.
void OnChar(DrawingState& view, SharedSettings& settings, Prompts& prompts,
            const BrickChooser& chooseBrick, QChar c);

enum class ViewKey {
    Left, Right, Up, Down, Home, End, Insert, Delete,
    F2, F7, F8, F9, F11, F12, PageUp, PageDown,
};
void OnKeyDown(DrawingState& view, SharedSettings& settings, ViewKey key);

// Menu commands of the view.
void ToggleSnapToGrid(SharedSettings& settings);
void ToggleShowGrid(SharedSettings& settings);
void SetViewMode(DrawingState& view, int mode);
