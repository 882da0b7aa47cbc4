#pragma once
// Commands on the selected brick of the active layer: turn it in place, insert
// a brick beside it a mortar joint apart, restyle it, copy it to the sample.

#include "model/Orientation.h"

#include <functional>

class DrawingState;
struct PlacedBrick;
class SharedSettings;
class Prompts;

// a, s, w, z: one of the four spins; "No brick is selected !" without a selection.
void TurnSelectedBrick(DrawingState& view, const SharedSettings& settings, Prompts& prompts,
                       Turn turn);

enum class Side { Behind, Left, Right, Front };
// i, j, k, m: a new brick of CurrentStyle and the sample's code, selected.
void InsertBeside(DrawingState& view, const SharedSettings& settings, Side side);

// b: runs the brick chooser (which sets CurrentStyle when confirmed), then gives
// the selected brick CurrentStyle whichever way the chooser closed.
using BrickChooser = std::function<void(const PlacedBrick& selected)>;
void RestyleSelectedBrick(DrawingState& view, SharedSettings& settings, Prompts& prompts,
                          const BrickChooser& chooseBrick);

// q and "Sync style to selected brick": CurrentStyle and the sample's faces
// from the selected brick.
void SyncStyleToSelectedBrick(DrawingState& view, SharedSettings& settings);
