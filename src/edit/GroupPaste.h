#pragma once
// Paste: the layers of Clipboard text laid as a new group, the text's first
// layer on the active layer and each next one on the layer above, the text's
// positions counted from a corner, as one step ("Paste"). Layers past the
// table's last are made, levelled as the text's layers are.

#include "edit/BrickGroup.h"

#include <QString>
#include <cstdint>

class DrawingState;
class Layer;

struct PasteResult {
    BrickGroup Group; // the pasted bricks, at the end of their layers' lists
    QString Refusal;  // why nothing was laid; empty when the step was pushed
};

// Lays the bricks of `pasted` (slots 0 up) with the corner at (cornerX, cornerY).
PasteResult PasteBricks(DrawingState& view, const Layer& pasted, std::int32_t activeLayer, std::int64_t cornerX,
                        std::int64_t cornerY);
