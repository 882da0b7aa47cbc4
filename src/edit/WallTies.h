#pragma once
// The wall ties of a cavity wall's run: a staggered grid 900 mm along by
// 450 mm up, and ties every 300 mm up beside each reveal, none in an opening.
//
// Ties sit in bed joints, so every height is a course line of the outer
// leaf (course line k, k courses above the foot: the tie lies on course k).
// Up, rows are the whole courses nearest 450 mm apart without passing it
// (6 courses for the default brick with 10 mm joints), the first half a
// spacing above the foot (3 courses, 225 mm), so the grid is centred on the
// face and each tie holds 0.9 x 0.45 m: about 2.5 a square metre. Along, the
// rows alternate ties 225 mm + 900 mm i and 675 mm + 900 mm i from the run's
// start; a run shorter than 900 mm has one tie a row, at its middle. No tie
// stands on the foot or the top course line, where there is no joint above.
//
// Each opening (its sill and head on course lines) takes a column of ties
// 150 mm outside each reveal, well within the 225 mm a reveal needs, every
// 300 mm up (4 courses) from half a spacing above the sill to below the
// head. Those columns stand in for the grid beside the opening: no grid tie
// lies within 225 mm of a reveal between sill and head, nor in an opening.
// Where a reveal's column would land in the next opening, it stands in the
// middle of the narrow pier between the two, shared by both reveals.

#include "edit/WallPlan.h"
#include "model/BrickStyleList.h"

#include <cstdint>
#include <vector>

struct WallTie {
    double AlongMm = 0;  // from the run's start
    double HeightMm = 0; // above the foot: a course line
    int Course = 0;      // the course it lies on, from 1
    friend bool operator==(const WallTie&, const WallTie&) = default;
};

inline constexpr double TieSpacingAlongMm = 900;
inline constexpr double TieSpacingUpMm = 450;
inline constexpr double RevealTieSpacingUpMm = 300;
inline constexpr double RevealTieReachMm = 225;
inline constexpr double RevealTieOffsetMm = 150;

// The ties of a run `runLengthMm` long and `courses` courses of `outer` high,
// with `openings` (those on other runs are passed over): row by row from
// the foot, each along the run.
std::vector<WallTie> WallTiesOfRun(double runLengthMm, int courses, const std::vector<PlanOpening>& openings,
                                   int run, const BrickStyle& outer, std::int32_t mortarWidthMm);

// The ties of the plan's run `run`; none unless it is a cavity wall whose
// outer style is in the catalogue.
std::vector<WallTie> WallTies(const WallPlan& plan, int run, const BrickStyleList& styles,
                              std::int32_t mortarWidthMm);
