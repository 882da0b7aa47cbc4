#pragma once
// The next course: the active layer's bricks laid again on the layer above,
// one level step up, as one undoable step ("Next Course"), and that layer
// made active.
//
// The level step is that of the layer's first brick (edit/BrickSteps.h). The
// shift, when asked for, is half or a quarter of that brick's longer step,
// towards +X or +Y along the wall. The wall runs the way the bricks' positions
// spread furthest; where they spread as far both ways (one brick, a square),
// the way the first brick's length lies, and along X when that too is even.

#include "edit/Bonds.h"
#include "model/SharedSettings.h"

#include <QString>
#include <cstdint>
#include <vector>

class BrickStyleList;
class DrawingState;
struct PlacedBrick;

// The way the wall of `bricks` runs, by the rule above; X for no bricks.
WallAxis CourseAxis(const BrickStyleList& styles, const std::vector<PlacedBrick>& bricks,
                    std::int32_t mortarWidthMm);

// How far `shift` moves a course whose first brick is `first`.
std::int32_t CourseShiftDistance(const BrickStyleList& styles, const PlacedBrick& first, CourseShift shift,
                                 std::int32_t mortarWidthMm);

// Lays the next course with settings.NextCourseShift and returns an empty
// string; or, changing nothing, says why it cannot.
QString LayNextCourse(DrawingState& view, SharedSettings& settings);
