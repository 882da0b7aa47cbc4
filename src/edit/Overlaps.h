#pragma once
// Bricks through bricks: the pairs of bricks whose boxes (model/BrickBox.h)
// pass into each other by a drawing unit or more along X, along Y and
// upright, on one layer or across layers, since a brick stood on end reaches
// into the courses above. Boxes that only touch, or meet by less than a unit
// (where positions were rounded to whole units), do not overlap. A brick
// whose style the catalogue lacks has no size and overlaps nothing.

#include "model/BrickStyleList.h"
#include "model/Layer.h"
#include "model/PlacedBrick.h"

#include <QString>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

// A brick of the drawing: its layer's slot and its index in that layer's list.
struct BrickRef {
    int Slot = 0;
    int Index = 0;

    friend auto operator<=>(const BrickRef&, const BrickRef&) = default;
};

// Two bricks that overlap, First before Second in slot and list order.
struct OverlapPair {
    BrickRef First;
    BrickRef Second;

    friend auto operator<=>(const OverlapPair&, const OverlapPair&) = default;
};

// Every overlapping pair of bricks of the layers in use, each pair once,
// sorted by First and then by Second.
std::vector<OverlapPair> FindOverlaps(const Layer& layers, const BrickStyleList& styles);

// How many of the new bricks would overlap a brick the drawing already holds:
// courses[c] goes on slot firstSlot + c, and a slot not yet in use is taken as
// made with `levelStep` as its level, as laying them makes it (LaidWork's
// Courses and LevelStep). New bricks are not checked against each other, and
// a course whose slot lies outside 0..49, where nothing can be laid, is left out.
std::size_t CountNewOverlaps(const Layer& layers, const BrickStyleList& styles, int firstSlot,
                             const std::vector<std::vector<PlacedBrick>>& courses, std::int32_t levelStep);
// The same with the level of each course's layer, where it is made
// (LaidWork's Levels).
std::size_t CountNewOverlaps(const Layer& layers, const BrickStyleList& styles, int firstSlot,
                             const std::vector<std::vector<PlacedBrick>>& courses,
                             const std::vector<std::int32_t>& levels);

// One pair as a report gives it:
// "Layer 0 brick 3 at 10,20 overlaps layer 0 brick 4 at 12,20".
QString OverlapLine(const Layer& layers, const OverlapPair& pair);

// The number of pairs, without a full stop: "No bricks overlap",
// "1 pair of bricks overlaps", "12 pairs of bricks overlap".
QString OverlapSummary(std::size_t pairs);
