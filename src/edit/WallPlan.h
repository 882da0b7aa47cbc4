#pragma once
// The wall plan: a building's walls as lines of runs on the ground plane, with
// their bond, style, wall type, height, openings and piers, in millimetres.
//
// Corners. Each wall line is a list of corner points in mm from the drawing's
// origin; every leg between two corners runs along X or Y and is one run.
// Runs are numbered from 1 over all the lines' legs in order; a closed line
// of n corners has n runs (the last from its last corner back to its first).
//
// Faces. The corner points name the wall's outside face, as a builder's plan
// dimensions do, and the wall's thickness lies behind that face: inside a
// closed outline, whichever way round it is drawn; for an open line, to the
// right going from the first corner (the named face is on the left), which is
// the inside of an outline drawn clockwise. "Left" of a run along (dx, dy) is
// (-dy, dx).
//
// Openings and piers stand on a run at a distance from the run's start: an
// opening from there for its width; a pier from there for one and a half
// bricks along the run, projecting from the wall's back face by half a brick
// or a brick.

#include "edit/Bonds.h"
#include "model/BrickStyleList.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

enum class WallType { HalfBrick, OneBrick, Cavity };
enum class PierProjection { HalfBrick, OneBrick };

struct PlanPoint {
    std::int32_t X = 0; // mm
    std::int32_t Y = 0; // mm
    friend bool operator==(const PlanPoint&, const PlanPoint&) = default;
};

struct WallLine {
    std::vector<PlanPoint> Corners;
    bool Closed = false;
    friend bool operator==(const WallLine&, const WallLine&) = default;
};

struct PlanOpening {
    int Run = 1;
    std::int32_t FromMm = 0;
    std::int32_t WidthMm = 0;
    std::int32_t SillMm = 0;
    std::int32_t HeadMm = 0;
    friend bool operator==(const PlanOpening&, const PlanOpening&) = default;
};

struct PlanPier {
    int Run = 1;
    std::int32_t FromMm = 0;
    PierProjection Projection = PierProjection::HalfBrick;
    friend bool operator==(const PlanPier&, const PlanPier&) = default;
};

// None for a leg that is not along X or Y, or has no length.
enum class RunDirection { PlusX, MinusX, PlusY, MinusY, None };

struct PlanRun {
    int Number = 0; // from 1
    int Line = 0;   // the wall line it is a leg of, from 0
    PlanPoint Start;
    PlanPoint End;
    RunDirection Direction = RunDirection::None;
    std::int64_t LengthMm = 0; // 0 for a leg of no direction
    // The unit step from the named face into the wall: its back face lies
    // this way, and its piers project this way.
    PlanPoint Back;
};

// What a run's end meets: the next run of its line at a corner (or the open
// end of another line's run), another run's face (a T-junction), or nothing.
enum class EndKind { Stopped, Corner, Junction };

struct RunEnd {
    EndKind Kind = EndKind::Stopped;
    int OtherRun = 0;       // the run met, 0 at a stopped end
    std::int64_t AtMm = 0;  // at a junction: where along the other run, from its start
    friend bool operator==(const RunEnd&, const RunEnd&) = default;
};

struct RunNeighbours {
    RunEnd Start;
    RunEnd End;
};

// An opening's sill and head moved to course lines: each to the nearest line
// (a half course rounds up), course line k standing k courses above the
// wall's foot. Courses SillCourse to HeadCourse - 1 are left open; the lintel
// lies on course HeadCourse.
struct RoundedOpening {
    int SillCourse = 0;
    int HeadCourse = 0;
    double SillMm = 0;
    double HeadMm = 0;
    // "sill 905 mm rounded to 900 mm (12 courses), head 2,100 mm (28 courses)"
    QString Said;
};

struct WallPlan {
    Bond TheBond = Bond::Stretcher;
    std::int32_t StyleId = 0;
    // None: the thickness Lay Wall gives the bond (see TypeToLay).
    std::optional<WallType> Type;
    std::int32_t CavityMm = 0;     // a cavity wall's cavity
    std::int32_t InnerStyleId = 0; // a cavity wall's inner leaf
    std::int32_t HeightMm = 0;     // laid as whole courses
    std::vector<WallLine> Lines;
    std::vector<PlanOpening> Openings;
    std::vector<PlanPier> Piers;

    friend bool operator==(const WallPlan&, const WallPlan&) = default;

    // Type, or for none: half a brick for stretcher, third-lap and stack
    // bond, one brick for the others.
    WallType TypeToLay() const;
    // Every line's legs in order, numbered from 1.
    std::vector<PlanRun> Runs() const;
    int RunCount() const;
    // The number of the first run of each line.
    std::vector<int> FirstRuns() const;

    // Each run's neighbours, in run order. A free end meets another run when
    // it lies on that run, between its ends, on its named face or behind it
    // within `thicknessMm`, and the two runs cross at right angles: a corner
    // where the end meets the other run's own free end exactly, else a
    // junction. Runs of no direction meet nothing.
    std::vector<RunNeighbours> Neighbours(double thicknessMm = 0) const;

    // The wall's thickness: the style's width for half a brick, its length
    // for one brick, the outer leaf's width, the cavity and the inner style's
    // width for a cavity wall; none when a style is missing.
    std::optional<double> ThicknessMm(const BrickStyleList& styles) const;
    // The whole courses of the style that the height makes:
    // floor((height + joint) / (brick height + joint)); 0 when the style is missing.
    int Courses(const BrickStyleList& styles, std::int32_t mortarWidthMm) const;
};

// Along the wall, a pier is one and a half bricks wide: 1.5 stretcher
// pitches less a joint (327.5 mm for the default brick with 10 mm joints).
double PierWidthMm(const BrickStyle& brick, std::int32_t mortarWidthMm);

// The opening's sill and head on course lines of `brick` with the mortar.
RoundedOpening RoundToCourses(const PlanOpening& opening, const BrickStyle& brick, std::int32_t mortarWidthMm);

// The unit step along a direction: (1, 0) for +X; (0, 0) for none.
PlanPoint UnitStep(RunDirection direction);

// "0,0" for a point; "half", "one", "cavity" for a type.
QString PointText(PlanPoint point);
QString WallTypeName(WallType type);
