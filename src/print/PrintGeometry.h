#pragma once
// The arithmetic of the printer forms of the face painters, as plain values:
// where a brick is anchored on the page and which points its faces fill.

#include "render/FaceGeometry.h"

#include <QPoint>
#include <cstdint>

struct PrintPage;
struct PlacedBrick;

// A style dimension d on the page: (d x page scale) x size factor, rounded to
// a 32-bit float, halved.
double PrintHalfExtent(std::int32_t millimetres, float pageScale, float sizeFactor);

// The box of `style` lying as `rotation` says, at the page's scale and size factor.
BoxExtents PrintBrickExtents(const BrickStyle& style, std::int32_t rotation, float pageScale,
                             float sizeFactor);

// The anchor of `brick` on a layer whose base lies `levelOffset` above the
// page's (negative upward): from the drawing's pixel extents and the margins,
// before the page scale. No visibility test: every brick gets one.
QPoint PrintBrickAnchor(const PrintPage& page, const PlacedBrick& brick, std::int64_t levelOffset);

// `face` as computed about the anchor, every point scaled by the page scale
// about the surface origin and truncated again.
FaceGeometry ScaledToPage(const FaceGeometry& face, float pageScale);
