#pragma once
// The openings of a run in one leaf of a wall plan: the courses they leave
// open, on the leaf's own course lines, and the lintels over them.

#include "edit/PlanLeaves.h"
#include "edit/PlanLintels.h"

#include <QStringList>
#include <vector>

struct LeafOpening {
    const PlanOpening* Opening = nullptr;
    std::size_t Index = 0; // in the plan, from 0
    RoundedOpening Rounded;
    PlanLintel Lintel;           // none when none spans it, or it is open to the top
    int LintelsSideBySide = 1;   // a one-brick leaf takes two half-brick lintels
    bool ShortBearingSaid = false;
};

// The openings on run `run` in `leaf`, for a wall of `courses` courses of the
// outer leaf. An inner leaf's opening is at least the outer's: its sill at
// the course line at or below the outer's, its head at or above, where its
// lintel is laid even above the leaf's last whole course. `said`, when
// given, gains the roundings and the lintels' sentences.
std::vector<LeafOpening> OpeningsInLeaf(const WallPlan& plan, int run, const PlanLeaf& leaf, const PlanLeaf& outer,
                                        bool manyLeaves, int courses, const BrickStyleList& styles,
                                        std::int32_t mortarWidthMm, QStringList* said);

// The layer the leaf's course k lies on.
int LayerOfCourse(const PlanLeaf& leaf, const PlanLeaf& outer, int k);
