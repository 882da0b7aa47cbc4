#pragma once
// How the editing commands change bricks: undoable edits go on the
// document's stack under their menu name; selection changes go around it.

#include "model/DrawingState.h"

#include <vector>

// Pushes one undoable edit of layer `slot` named `name`; nothing for no steps.
void PushBrickEdit(DrawingState& view, const QString& name, int slot, std::vector<BrickChange> steps);

// Gives layer `slot` the selection flags of `wanted` (a copy of its bricks
// with the flags a selection command chose), outside the undo stack.
void ApplySelection(DrawingState& view, int slot, const std::vector<PlacedBrick>& wanted);

// A step that gives brick `index` of `bricks` the value `after`.
BrickChange SetStep(const std::vector<PlacedBrick>& bricks, std::size_t index, const PlacedBrick& after);
