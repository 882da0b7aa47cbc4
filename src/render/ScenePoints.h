#pragma once
// The points the scene is drawn from: the three markers and the layer
// origins, kept in 64 bits since levels read from a file can add up past int.

#include "model/Planometric.h"
#include "render/PaintContext.h"

#include <cstdint>

// (OriginX + DisplayOffsetX, OriginY): the ground marker ignores the vertical offset.
ScenePoint GroundMarker(const PaintContext& ctx);
// (OriginX + DisplayOffsetX, OriginY + DisplayOffsetY).
ScenePoint DisplayOrigin(const PaintContext& ctx);
// Where position (0, 0) of layer `slot` is drawn on the screen: the display
// origin raised by the levels of layers 1..slot (layer 0's never counts).
ScenePoint ScreenLayerOrigin(const PaintContext& ctx, int slot);
// The same on a printed page, which ignores the display offsets.
ScenePoint PageLayerOrigin(const PaintContext& ctx, int slot);
