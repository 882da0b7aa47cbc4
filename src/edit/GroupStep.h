#pragma once
// One undoable step over the bricks of several layers: what every command on
// the group pushes, under its menu name, with any layers it needs made first.

#include "model/DrawingChange.h"

#include <QString>
#include <cstdint>
#include <vector>

class DrawingState;

// The brick steps of one layer, applied in order (as an EditBricks edit applies them).
struct LayerSteps {
    int Slot = 0;
    std::vector<BrickChange> Steps;
};

// Pushes `layers` as one step named `name`. The layers of `newLevels` are made
// first, at the top of the table (slots LayerCount() up), named and levelled
// as Next Course makes a layer, so steps may name them. Nothing is pushed for
// no steps; false, pushing nothing, when the table has no room for the new layers.
bool PushGroupStep(DrawingState& view, const QString& name, std::vector<LayerSteps> layers,
                   const std::vector<std::int32_t>& newLevels = {});
