#pragma once
// The next course: the active layer's bricks laid again on the layer above,
// one course height up, as one undoable step ("Next Course"), and that layer
// made active.
//
// The course height is the first brick's upright extent plus the mortar, in
// millimetres. When the active layer's base lies within half a unit of a
// whole number of such courses above the ground, the layer above is made at
// the next course's height rounded on its own (so 75 mm courses rise 19, 19,
// 18, 19 units and never drift); otherwise one course height rounded.
//
// The shift goes along the wall, by the first brick's pitch there (its longer
// extent plus the mortar): "half a brick" shifts a course forward by half of
// it and the course above back again, so that every second course lies over
// the first; "a quarter brick" steps forward a quarter each course and starts
// again after four (raking stretcher bond). Which step comes next is read off
// the courses below: how the active layer's first brick lies from the first
// brick of the layers under it. The wall runs the way the bricks' positions
// spread furthest; where they spread as far both ways (one brick, a square),
// the way the first brick's length lies, and along X when that too is even.

#include "edit/Bonds.h"
#include "model/SharedSettings.h"

#include <QString>
#include <cstdint>
#include <vector>

class BrickStyleList;
class DrawingState;
class Layer;
struct PlacedBrick;

// The way the wall of `bricks` runs, by the rule above; X for no bricks.
WallAxis CourseAxis(const BrickStyleList& styles, const std::vector<PlacedBrick>& bricks,
                    std::int32_t mortarWidthMm);

// The forward step of `shift` for a course whose first brick is `first`, in
// drawing units: half or a quarter of its pitch, rounded.
std::int32_t CourseShiftDistance(const BrickStyleList& styles, const PlacedBrick& first, CourseShift shift,
                                 std::int32_t mortarWidthMm);

// The level of a layer laid over `slot` for a course whose first brick is
// `first`, by the course height rule above, in drawing units.
std::int64_t NextCourseLevel(const Layer& layers, const BrickStyleList& styles, int slot, const PlacedBrick& first,
                             std::int32_t mortarWidthMm);

// Lays the next course with settings.NextCourseShift() and returns an empty
// string, with in `overlaps` (when given) how many of its bricks pass into
// bricks already on the layer above; or, changing nothing, says why it cannot.
QString LayNextCourse(DrawingState& view, SharedSettings& settings, std::size_t* overlaps = nullptr);
