// The drawing's extents, the preview frame's shape and the preview page scale.

#include "print/PageLayout.h"

#include "model/Layer.h"
#include "render/Projection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float FrameHeight = 250.0f;
constexpr float FrameMaxWidth = 420.0f;
constexpr double A4WidthTenths = 2100.0;
constexpr double A4HeightTenths = 2970.0;

// Narrows a 64-bit sum by pinning it to the ends of the 32-bit range, because a plain cast of an
// out-of-range value would wrap and spoil the minimum and maximum comparisons.
std::int32_t Saturate(std::int64_t value)
{
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(value, lo, hi));
}

} // namespace

// With no bricks in the walked layers the extents keep their starting values, 32000 for the minima
// and -32000 for the maxima, so a minimum above its maximum means nothing was measured.
DrawingExtents MeasureDrawing(const Layer& layers)
{
    DrawingExtents e;
    // The pixel walk works with the cosine as a 32-bit float, and in float.
    const float c = float(ProjectionC);
    std::int64_t levelTotal = 0;
    for (int slot = 0; slot < Layer::SlotCount; ++slot) {
        const DrawingLayer* layer = layers.Slot(slot);
        if (!layer)
            break;
        ++e.LayerCount;
        // Added before the layer's own bricks are measured, so a brick is raised by its own
        // layer's level plus those of the slots before it: levels 10 and 20 lift the second layer
        // by 30.
        levelTotal += layer->Level;
        for (const PlacedBrick& brick : layer->Bricks) {
            e.MinX = std::min(e.MinX, brick.X);
            e.MinY = std::min(e.MinY, brick.Y);
            e.MaxX = std::max(e.MaxX, brick.X);
            e.MaxY = std::max(e.MaxY, brick.Y);
            // Each product becomes a whole number before the two are combined; converting the
            // combined value instead could move an extent by a pixel.
            const std::int64_t px = TruncateToInt(double(c * float(brick.X)));
            const std::int64_t py = TruncateToInt(double(c * float(brick.Y)));
            const std::int32_t pixelX = Saturate(px - py);
            const std::int32_t pixelY = Saturate(px + py - levelTotal);
            e.PixelMinX = std::min(e.PixelMinX, pixelX);
            e.PixelMinY = std::min(e.PixelMinY, pixelY);
            e.PixelMaxX = std::max(e.PixelMaxX, pixelX);
            e.PixelMaxY = std::max(e.PixelMaxY, pixelY);
        }
    }
    return e;
}

std::optional<QSize> PreviewFrameSize(double width, double height, bool portrait)
{
    // Written as negated comparisons so that NaN is refused along with zero and negative sides.
    if (!(width > 0) || !(height > 0))
        return std::nullopt;
    // Products before quotients, so that sizes with a whole-number frame give it exactly.
    const double along = portrait ? width : height;
    const double across = portrait ? height : width;
    // A4 in portrait gives 250 x 2100 / 2970, about 176.8 wide. A 1100 x 2200 paper in landscape
    // would need 500, so the width becomes 420 and the height 420 x 1100 / 2200 = 210.
    float frameWidth = float(FrameHeight * along / across);
    float frameHeight = FrameHeight;
    if (frameWidth > FrameMaxWidth) {
        frameWidth = FrameMaxWidth;
        frameHeight = float(FrameMaxWidth * across / along);
    }
    return QSize(TruncateToInt(frameWidth), TruncateToInt(frameHeight));
}

std::optional<float> PreviewPageScale(float v, double widthTenths, double heightTenths, bool portrait)
{
    const double side = portrait ? widthTenths : heightTenths;
    if (!(side > 0))
        return std::nullopt;
    // A4 leaves the value unchanged, and a larger paper shrinks it: A3 in portrait multiplies it
    // by 2100 / 2970, about 0.71.
    const double a4Side = portrait ? A4WidthTenths : A4HeightTenths;
    return float(double(v) * (a4Side / side));
}

float MarginOf(long long value)
{
    return value < 0 ? 0.0f : float(value);
}
