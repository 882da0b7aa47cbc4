#pragma once
// Whether a wall plan can be laid: every problem that stops it, each naming
// what is wrong and the part of the plan it is in.

#include "edit/WallPlan.h"

#include <QString>
#include <vector>

// The statement of the plan a problem is in; Index is the wall line's, the
// opening's or the pier's, from 0, and 0 for the others. Plan: the plan as a
// whole (it has no walls).
enum class PlanPart { Plan, Bond, Style, Type, Height, Walls, Opening, Pier };

struct PlanProblem {
    PlanPart Part = PlanPart::Plan;
    int Index = 0;
    QString Text; // "run 2 is 150 mm long, shorter than a brick (215 mm)"
    friend bool operator==(const PlanProblem&, const PlanProblem&) = default;
};

// Empty when the plan can be laid in the catalogue's styles with joints of
// `mortarWidthMm`. In the order of the plan's statements: the bond, the
// styles, the height, the walls, the openings, the piers.
std::vector<PlanProblem> CheckWallPlan(const WallPlan& plan, const BrickStyleList& styles, std::int32_t mortarWidthMm);
