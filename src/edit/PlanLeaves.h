#pragma once
// The leaves a wall plan's type is built of, and where each run of a leaf
// ends in each course: at a stopped end, passing across the run it meets at
// a corner or butting against it, tied into a wall it meets at a junction or
// butting against its face.
//
// A half-brick wall is one leaf; a one-brick wall in a bond that bonds
// through (header, English, Flemish, garden) is one leaf a brick thick, and
// in the others two half-brick leaves with a collar joint between; a cavity
// wall is a half-brick outer leaf, the cavity and the inner leaf. Each leaf
// stands behind the plan's named face by its offset; at a corner its runs
// meet where the leaf's own faces meet, so an inner leaf's corner lies
// inside the outer leaf's.
//
// Along a run, every place is in mm from the run's named start point, for
// every leaf: openings, piers and junctions stand at the same places in all.

#include "edit/WallPlan.h"
#include "model/BrickStyleList.h"

#include <QString>
#include <vector>

struct PlanLeaf {
    const BrickStyle* Style = nullptr;
    Bond TheBond = Bond::Stretcher;
    bool Thick = false;    // one brick thick, bonded through
    double OffsetMm = 0;   // its outer face behind the named face
    double DepthMm = 0;    // its thickness
    double CourseMm = 0;   // a course with its joint
    int Courses = 0;       // its whole courses in the plan's height
    bool Inner = false;    // a cavity wall's inner leaf
};

// The leaves of the plan's type, outer first; `note` gains what was laid in
// place of what was asked (a bond a half-brick leaf cannot take).
std::vector<PlanLeaf> LeavesOf(const WallPlan& plan, const BrickStyleList& styles, std::int32_t mortarWidthMm,
                               QString& note);

// Where one end of a leaf's run stands in a course.
struct LeafEnd {
    enum class How { Stopped, Pass, Butt } Kind = How::Stopped;
    double AtMm = 0;   // the end's face along the run
    double ButtBy = 0; // butting: the other run's brick and joint before it
};

// One end of a run of a leaf, for every course: its kind and the courses it
// passes in (those c with (c + Phase) even).
struct LeafRunEnd {
    EndKind Kind = EndKind::Stopped;
    int Phase = 0;
    double StoppedMm = 0;             // a stopped end
    double PassMm = 0, ButtMm = 0;    // a corner or a junction
    double ButtBy = 0;
    // At a junction with a leaf of another course height: butted, with ties.
    bool Ties = true;
    // Courses it would pass in but butts, a lintel of the run it meets lying there.
    std::vector<bool> Untied;
    LeafEnd In(int course) const;
};

// A run of a cross wall tied into a run it meets at a junction: in the
// courses it passes, the run it meets leaves it the room [FromMm, ToMm].
struct JunctionSlot {
    int Run = 0; // the run met, from 1
    int Phase = 0;
    double FromMm = 0, ToMm = 0;
    int CrossRun = 0; // the run tied in, from 1, and which of its ends
    bool AtEnd = false;
    std::vector<bool> Untied; // as its end's
    bool TiedIn(int course) const
    {
        return (course + Phase) % 2 == 0 && !(std::size_t(course) < Untied.size() && Untied[std::size_t(course)]);
    }
};

struct LeafRuns {
    std::vector<LeafRunEnd> Starts, Ends; // by run, from 0
    std::vector<JunctionSlot> Slots;      // in the last leaf only
};

// Each run's parity in its bond's cycle: runs that meet at a corner differ,
// so one passes where the other butts and an English header course turns
// the corner as the stretcher course of the next run.
std::vector<int> RunParities(const std::vector<PlanRun>& runs, const std::vector<RunNeighbours>& neighbours);

LeafRuns LeafRunsOf(const std::vector<PlanRun>& runs, const std::vector<RunNeighbours>& neighbours,
                    const std::vector<int>& parities, const std::vector<PlanLeaf>& leaves, std::size_t leaf,
                    double joint);
