#pragma once
// The piers of a wall plan, bonded into the wall's back leaf course by
// course.
//
// A pier is one and a half bricks along the wall (327.5 mm for the default
// brick) and projects half a brick (112.5 mm with its joint) or a brick
// (225 mm) behind the back leaf. In alternate courses it is tied in: the
// leaf stops at its sides as at a stopped end and three headers run from
// the pier's back into the leaf, with a row of a stretcher and a half bat
// in front of them where the depth is more than a brick; in the other
// courses the leaf runs on and the pier behind it is a row of a stretcher
// and a half bat (half a brick's projection) or three headers (a brick's),
// the row's half bat at the other end from the course below, so no joint
// runs up the pier.

#include "edit/Closers.h"
#include "edit/PlanLeaves.h"

#include <vector>

struct PierBrick {
    double AlongMm = 0;  // its centre along the run
    double AcrossMm = 0; // its centre behind the named face
    std::int32_t StyleId = 0;
    bool LengthAlong = true;
    bool Closer = false;
    CloserKind Kind = CloserKind::Other;
};

struct PlanPierCourses {
    int Run = 0;
    std::size_t Leaf = 0;
    int Phase = 0;
    double FromMm = 0, WidthMm = 0;
    double LeafOffsetMm = 0, LeafDepthMm = 0, ProjectionMm = 0;
    const BrickStyle* Brick = nullptr;
    const BrickStyle* Half = nullptr;
    double Joint = 10;

    bool TiedIn(int course) const { return (course + Phase) % 2 == 0; }
    // The room the leaf leaves in a course: none where the pier is not tied in.
    double SlotFrom(int course) const { return TiedIn(course) ? FromMm : 0; }
    double SlotTo(int course) const { return TiedIn(course) ? FromMm + WidthMm : 0; }
    std::vector<PierBrick> BricksOf(int course) const;
};

// Each pier on its run's back leaf, in the leaf's courses.
std::vector<PlanPierCourses> PiersOf(const WallPlan& plan, const std::vector<PlanRun>& runs,
                                     const std::vector<int>& parities, const std::vector<PlanLeaf>& leaves,
                                     const BrickStyleList& styles, std::int32_t mortarWidthMm);
