#pragma once
// A placed brick's box in drawing units: the upright block the painters draw
// for it, centred on its anchor (X, Y) and on its layer's base line.
//
// The painters draw a style's millimetres at a quarter and halve them for the
// half extents, so each face lies an eighth of the dimension from the centre
// (the quarter rounded to a 32-bit float first, as they round it). Every
// bound is then a whole number of eighths of a unit, which a double holds
// exactly for any position, size and level a drawing can hold, so boxes
// compare with no rounding at all.

#include "model/BrickStyle.h"
#include "model/Orientation.h"
#include "model/BrickStyleList.h"
#include "model/PlacedBrick.h"

#include <cstdint>

struct BrickBox {
    double MinX = 0;
    double MaxX = 0;
    double MinY = 0;
    double MaxY = 0;
    double MinUp = 0; // height above ground, the base of layer 0 being 0
    double MaxUp = 0;

    friend bool operator==(const BrickBox&, const BrickBox&) = default;
};

// Which style dimension lies along each axis for an orientation code; a code
// outside 0..23 lies as code 0, as FacesFromRotation has it.
const AxisDimensions& DimensionsOfCode(std::int32_t code);

// Half of a style dimension of `millimetres` in drawing units, as the
// painters size it; never negative (a negative size draws the same box).
double BoxHalfExtent(std::int32_t millimetres);

// The box of `brick` lying as its Rotation says (a code outside 0..23 lies as
// code 0), with `style` its style, on a layer whose base line is `base` units
// up (Layer::BaseOf). A brick whose style the catalogue lacks (`style` null)
// is drawn as nothing: its box is the bare point of its anchor, so it never
// overlaps anything.
BrickBox BrickBoxOf(const BrickStyle* style, const PlacedBrick& brick, std::int64_t base);
// The same, the style found in `styles` by the brick's StyleId.
inline BrickBox BrickBoxOf(const BrickStyleList& styles, const PlacedBrick& brick, std::int64_t base)
{
    return BrickBoxOf(styles.Find(brick.StyleId), brick, base);
}
