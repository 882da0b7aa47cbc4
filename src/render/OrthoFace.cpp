// A placed brick's box in millimetres and its face in each view drawn to scale.

#include "render/OrthoFace.h"

#include "model/BrickBox.h"
#include "model/Orientation.h"

#include <array>

namespace {

double Size(StyleDimension d, const BrickStyle& style)
{
    // A negative size draws the same box as its positive.
    const std::int32_t mm = PickDimension(d, style.Height, style.Width, style.Length);
    // Converted before negating, because the lowest 32-bit integer cannot be negated as an
    // integer.
    return mm < 0 ? -double(mm) : double(mm);
}

} // namespace

OrthoBox OrthoBoxOf(const BrickStyle& style, const PlacedBrick& brick, std::int64_t baseUnits)
{
    const AxisDimensions& dims = DimensionsOfCode(brick.Rotation);
    // X and Y name the box's centre, so half the size goes each way: X = 10 with 240 mm along X
    // spans -80 to 160. Upwards the box starts at its base instead and takes the full size.
    const double x = 4.0 * double(brick.X);
    const double y = 4.0 * double(brick.Y);
    const double base = 4.0 * double(baseUnits);
    const double hx = Size(dims.AlongX, style) / 2;
    const double hy = Size(dims.AlongY, style) / 2;
    return {x - hx, x + hx, y - hy, y + hy, base, base + Size(dims.Up, style)};
}

OrthoFace OrthoFaceOf(OrthoKind kind, const OrthoBox& b)
{
    switch (kind) {
    case OrthoKind::Front:
        // Nearness must grow towards the viewer, so views from the low side negate the coordinate.
        return {b.MinX, b.MaxX, b.MinUp, b.MaxUp, -b.MinY};
    case OrthoKind::Back:
        // Negating an axis also swaps its ends, which keeps MinAlong at or below MaxAlong: X from
        // 10 to 30 becomes -30 to -10.
        return {-b.MaxX, -b.MinX, b.MinUp, b.MaxUp, b.MaxY};
    case OrthoKind::Left:
        return {-b.MaxY, -b.MinY, b.MinUp, b.MaxUp, -b.MinX};
    case OrthoKind::Right:
        return {b.MinY, b.MaxY, b.MinUp, b.MaxUp, b.MaxX};
    case OrthoKind::Plan:
        break;
    }
    return {b.MinX, b.MaxX, b.MinY, b.MaxY, b.MaxUp};
}

SlotRange OrthoSlots(const Layer& layers, std::int32_t viewMode, std::int32_t activeLayer)
{
    return ViewModeSlots(viewMode, ActiveLayerOfScene(layers, activeLayer, viewMode).Layers);
}
