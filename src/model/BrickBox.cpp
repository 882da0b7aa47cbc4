// A placed brick's box in drawing units.

#include "model/BrickBox.h"

#include "model/Orientation.h"

#include <array>
#include <cmath>

double BoxHalfExtent(std::int32_t millimetres)
{
    // The painters' own rounding: the quarter as a 32-bit float, then halved.
    const float quarter = float(double(millimetres) * 0.25);
    return std::fabs(double(quarter) * 0.5);
}

// Which dimension lies along each axis, per code: worked out once, since a
// check of a whole drawing asks for every brick's.
const AxisDimensions& DimensionsOfCode(std::int32_t code)
{
    static const std::array<AxisDimensions, RotationCount> table = [] {
        std::array<AxisDimensions, RotationCount> dims{};
        for (int c = 0; c < RotationCount; ++c)
            dims[size_t(c)] = DimensionsOfFaces(FacesFromRotation(c));
        return dims;
    }();
    // Any other code lies as code 0, as FacesFromRotation has it.
    return table[code >= 0 && code < RotationCount ? size_t(code) : 0];
}

BrickBox BrickBoxOf(const BrickStyle* style, const PlacedBrick& brick, std::int64_t base)
{
    const double x = brick.X;
    const double y = brick.Y;
    const double up = double(base);
    if (!style)
        return {x, x, y, y, up, up};
    const AxisDimensions& dims = DimensionsOfCode(brick.Rotation);
    auto half = [style](StyleDimension d) {
        return BoxHalfExtent(PickDimension(d, style->Height, style->Width, style->Length));
    };
    const double hx = half(dims.AlongX);
    const double hy = half(dims.AlongY);
    const double hz = half(dims.Up);
    return {x - hx, x + hx, y - hy, y + hy, up - hz, up + hz};
}
