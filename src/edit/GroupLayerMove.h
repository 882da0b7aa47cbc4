#pragma once
// Move Up a Layer and Move Down a Layer: every brick of the group goes from
// its layer to the one above or below, the layers' levels kept, as one step.
// A missing layer above is made as Next Course makes it.

#include "edit/BrickGroup.h"

#include <QString>
#include <cstdint>

class DrawingState;
class Layer;

enum class LayerWay { Up, Down };

// False when a brick of the group would leave the table (below layer 0,
// past layer 49), or the group names no brick.
bool CanMoveGroupLayer(const Layer& layers, const BrickGroup& group, LayerWay way);

struct GroupLayerMove {
    BrickGroup Group;   // the same bricks on their new layers
    QString Refusal;    // why nothing moved; empty when the step was pushed
};

// Pushes "Move Up a Layer" or "Move Down a Layer". The moved bricks go to the
// end of their new layer's list, in the order they had.
GroupLayerMove MoveGroupLayer(DrawingState& view, const BrickGroup& group, LayerWay way, std::int32_t mortarWidthMm);
