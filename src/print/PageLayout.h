#pragma once
// The arithmetic of the print dialog: the drawing's extents, the preview
// frame's shape, the preview's page scale and the margins.

#include <QSize>
#include <cstdint>
#include <optional>

class Layer;

// Brick extents in drawing units and projected extents in pixels, over the
// layers from slot 0 up to the first empty slot.
struct DrawingExtents {
    std::int32_t LayerCount = 0;
    std::int32_t MinX = 32000, MinY = 32000;
    std::int32_t MaxX = -32000, MaxY = -32000;
    std::int32_t PixelMinX = 32000, PixelMinY = 32000;
    std::int32_t PixelMaxX = -32000, PixelMaxY = -32000;
};
DrawingExtents MeasureDrawing(const Layer& layers);

// The preview frame for a paper `width` by `height` (any one unit): 250 high,
// as wide as the paper's shape says, and no wider than 420. Nullopt when
// either side is 0 or less, which has no shape.
std::optional<QSize> PreviewFrameSize(double width, double height, bool portrait);

// The preview's page scale from its table value `v` and the paper in tenths of
// a millimetre: v x 2100 / width in portrait, v x 2970 / height in landscape.
// Nullopt when the side it divides by is 0 or less.
std::optional<float> PreviewPageScale(float v, double widthTenths, double heightTenths, bool portrait);

// A margin edit's number as used on the page: negative margins count as 0.
float MarginOf(long long value);
