#pragma once
// The lintel over an opening of a wall plan: the shortest catalogue lintel of
// the leaf's width that bears at least 150 mm on each side of the opening.
//
// A lintel is a style whose name says "Lintel" (in any case). A shape rule
// will not do: length at least three times the width would also take the
// slips (215 x 25), the 440 and 610 mm blocks of 100 mm and the pavers, none
// of which spans an opening, in the built-in catalogue and the brickwork
// style file alike; the name is what both catalogues tell lintels by.
//
// Of the leaf's width: the style's width within 5 mm of the leaf's, so the
// 100 mm lintels sit on a 102 mm half-brick leaf of the default brick, as
// they do on site, and never on a one-brick (215 mm) leaf.

#include "edit/WallPlan.h"
#include "model/BrickStyleList.h"

#include <QString>
#include <cstdint>
#include <optional>

inline constexpr std::int32_t LintelBearingMm = 150;
inline constexpr std::int32_t LintelWidthToleranceMm = 5;

struct PlanLintel {
    std::optional<std::int32_t> StyleId; // none: no lintel spans the opening
    std::int32_t LengthMm = 0;
    double BearingMm = 0; // on each side: (length - opening width) / 2
    double FromMm = 0;    // its start along the run: centred over the opening
    // Why there is none, or which of equal lintels was taken; empty otherwise.
    QString Said;
};

// Whether the catalogue counts `style` as a lintel.
bool IsLintel(const BrickStyle& style);

// The lintel over `opening` on a leaf `leafWidthMm` wide. Of lintels of the
// same length the lowest id is laid, and Said says so.
PlanLintel LintelOver(const PlanOpening& opening, double leafWidthMm, const BrickStyleList& styles);
