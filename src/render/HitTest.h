#pragma once
// Which brick the pointer is on: the inverse of the painting order, so the
// brick found is the one whose faces the window shows at that point.

#include "render/ViewZoom.h"

#include <QPointF>
#include <QSize>
#include <cstddef>
#include <optional>

class BrickIndex;
class DrawingState;
struct FaceGeometry;
class SharedSettings;

// A brick of a drawing by where it lies: its layer's slot and its index in
// that layer's list.
struct BrickHit {
    int Slot = 0;
    std::size_t Index = 0;

    friend bool operator==(const BrickHit&, const BrickHit&) = default;
};

// The brick drawn topmost at `point` in a drawing window of `clientSize`,
// among the layers the view mode shows: the last one the scene paints whose
// face polygons hold the point. Bricks the paint leaves out (anchor outside
// the client area, style not in the catalogue) are never found. `point` is in
// the scene's screen coordinates at Actual Size, pixel (i, j) being the
// square from (i, j) to (i + 1, j + 1), so a pointer over a pixel is best
// asked about at the pixel's centre. With `index`, the layers it is ready for
// are searched only round the point, as the paint that used it drew them.
// `zoom` is the window's: a brick counts when its anchor is drawn in the window.
std::optional<BrickHit> TopmostBrickAt(const DrawingState& view, const SharedSettings& settings,
                                       QSize clientSize, QPointF point, const BrickIndex* index = nullptr,
                                       const ViewZoom& zoom = ViewZoom());

// Whether a face's fill holds `point`; points on its edges count, since the
// outline is drawn there and a face with no area still shows its lines.
bool FaceHolds(const FaceGeometry& face, QPointF point);
