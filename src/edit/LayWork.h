#pragma once
// Laying generated courses on a drawing's layers as one undoable step: the
// first course on the active layer, each course above on the next layer. A
// layer that exists keeps its name and level and gets the bricks added after
// its own; one that does not is made with the work's level for that course.
// The active layer stays where it is.

#include "edit/Bonds.h"

class DrawingState;
class SharedSettings;

// Pushes the edit `name` ("Lay Wall", "Lay Pavement") and returns an empty
// string; or, changing nothing, says why the work cannot be laid there (it
// has an error, the active layer is not a slot in use or the first empty one,
// or the courses would need more than the 50 layers).
QString LayOnLayers(DrawingState& view, const SharedSettings& settings, const LaidWork& work, const QString& name);

// How many bricks of `work`, laid from the active layer up, would pass into
// bricks already on the drawing.
std::size_t LaidOverlaps(const DrawingState& view, const SharedSettings& settings, const LaidWork& work);

// "12 bricks of the new wall overlap bricks already there.", or empty for none.
QString OverlapsText(std::size_t overlaps, const QString& what);

// The summary of `work` with what it would overlap, as the dialogs and the
// command line say it: "696 bricks ... high. 12 bricks of the new wall overlap
// bricks already there."
QString LaidSummary(const LaidWork& work, std::size_t overlaps, const QString& what);
