#pragma once
// What each face painter draws, as plain values: the four corners of the fill
// in painting order, the fill colour and the outline segments in order.

#include "render/Projection.h"

#include <QLine>
#include <QPoint>
#include <QRgb>
#include <array>
#include <cstdint>

struct FaceGeometry {
    std::array<QPoint, 4> Corners;
    QRgb Fill = 0;
    std::array<QLine, 3> Segments;
    int SegmentCount = 0;
};

// The faces of a placed brick at integer anchor `anchor`. The selected
// colours apply only when `selected` is exactly 1.
FaceGeometry FaceYGeometry(const BoxExtents& box, std::int32_t rotation, QPoint anchor,
                           std::int32_t selected);
FaceGeometry FaceUpGeometry(const BoxExtents& box, std::int32_t rotation, QPoint anchor,
                            std::int32_t selected);
FaceGeometry FaceXGeometry(const BoxExtents& box, std::int32_t rotation, QPoint anchor,
                           std::int32_t selected);

// The same for a brick of `style` lying as `rotation` says.
BoxExtents BrickExtents(const BrickStyle& style, std::int32_t rotation);

// The faces of the sample brick with face pair `pair`, centred on the sample
// centre; `box` comes from ExtentsOf with the sample's style and pair.
FaceGeometry SampleFaceYGeometry(const BoxExtents& box, FacePair pair);
FaceGeometry SampleFaceUpGeometry(const BoxExtents& box, FacePair pair);
FaceGeometry SampleFaceXGeometry(const BoxExtents& box, FacePair pair);
