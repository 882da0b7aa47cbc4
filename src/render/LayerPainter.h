#pragma once
// The bricks of one layer slot from a given layer origin: what the screen's
// PaintLayer and the page's PrintLayer share.

#include "render/PaintContext.h"
#include "render/ScenePoints.h"

// -1 for an empty slot (or one outside 0..49), 0 after painting.
int PaintBricksOfLayer(PaintContext& ctx, int slot, ScenePoint origin, bool selectionMayShow);
