// The planometric projection of brick anchors and box corners.

#include "render/Projection.h"

#include <cmath>

int TruncateToInt(double value)
{
    // The range is tested before the cast, since converting a double outside int is undefined; NaN
    // fails both comparisons and is caught below.
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    if (std::isnan(value))
        return 0;
    return int(value);
}

double ProjectAxis(std::int32_t value)
{
    // Integer halving drops the odd half: 5 gives 25 / 2 = 12 and a root of about 3.46, not 3.54.
    // The square loses the sign, which the return puts back.
    const std::int64_t halfSquare = std::int64_t(value) * value / 2;
    const double root = std::sqrt(double(halfSquare));
    return value < 0 ? -root : root;
}

QPointF BrickAnchor(double x0, double y0, std::int32_t x, std::int32_t y)
{
    const double sX = ProjectAxis(x);
    const double sY = ProjectAxis(y);
    // X runs right and down, Y left and down: (3, 3) lands at x0, four pixels below y0.
    return {x0 + sX - sY, y0 + sX + sY};
}

bool AnchorInClient(QPointF anchor, int width, int height)
{
    return anchor.x() >= 0 && anchor.x() <= width && anchor.y() >= 0 && anchor.y() <= height;
}

double HalfExtent(std::int32_t millimetres)
{
    const float scaled = float(double(millimetres) * 0.25);
    return double(scaled) * 0.5;
}

BoxExtents ExtentsOf(const BrickStyle* style, FacePair pair)
{
    if (!style)
        return {};
    const AxisDimensions dims = DimensionsOfFaces(pair);
    auto half = [style](StyleDimension d) {
        return HalfExtent(PickDimension(d, style->Height, style->Width, style->Length));
    };
    return {half(dims.AlongX), half(dims.AlongY), half(dims.Up)};
}

QPoint BoxCorner(QPoint anchor, const BoxExtents& box, int sx, int sy, int sz)
{
    const double x = anchor.x() + ProjectionC * (sx * box.hx - sy * box.hy);
    // The upright part is subtracted because screen y grows downwards.
    const double y = anchor.y() + ProjectionC * (sx * box.hx + sy * box.hy) - sz * box.hz;
    return {TruncateToInt(x), TruncateToInt(y)};
}
