#pragma once
// What a placed brick shows in a window: the outline round its three drawn
// faces and the box of pixels they cover, in the scene's screen coordinates
// at Actual Size. Box selection asks the box; the group's frame draws the outline.

#include "render/ViewZoom.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

class StyleIndex;
struct PlacedBrick;

struct DrawnBrick {
    // The faces' silhouette, a convex polygon (six corners, more where the
    // truncated corners of two faces miss each other by a pixel), in order.
    std::array<QPoint, 12> Outline;
    int Corners = 0;
    // The pixels the faces and their outlines cover, edges included.
    QRect Box;
};

// The brick `brick` of a layer whose origin is `origin` (at Actual Size), as
// a window of `clientSize` at `zoom` paints it; none when the paint leaves
// it out (anchor outside the window, style not in the catalogue).
// Without `outline` only the box is worked out.
std::optional<DrawnBrick> DrawBrickShape(const PlacedBrick& brick, QPointF origin, const StyleIndex& styles,
                                         QSize clientSize, const ViewZoom& zoom, bool outline = true);
