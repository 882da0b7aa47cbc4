#pragma once
// The bricks a box drawn over a window meets: every brick of the layers the
// view mode shows whose drawn faces' box meets it.

#include "render/HitTest.h"
#include "render/ViewZoom.h"

#include <QRect>
#include <QSize>
#include <vector>

class BrickIndex;
class DrawingState;
class SharedSettings;

// `windowBox` in client pixels of a window of `clientSize` at `zoom`, edges
// included. Found layer by layer, lowest slot first, each layer's bricks in
// list order. With `index`, the layers it is ready for are searched only
// round the box.
std::vector<BrickHit> BricksMeetingBox(const DrawingState& view, const SharedSettings& settings, QSize clientSize,
                                       const QRect& windowBox, const BrickIndex* index = nullptr,
                                       const ViewZoom& zoom = ViewZoom());
