#pragma once
// One stretch of one course of a wall plan's leaf, set out as a bricklayer
// sets it: from both ends toward the middle, each end in the bond of its
// course (a stopped end with its closers, a quoin passing across the other
// run, or a course butting against the other run's end brick), the two
// meeting in the middle of the stretch.
//
// Where the two ends' pieces do not make the stretch's length, the
// perpends of the stretch open or close evenly by up to 2 mm each. Where
// that is not enough, closers from the catalogue (a half bat, a
// three-quarter bat, a queen closer across a one-brick leaf) or one more
// brick are laid where the ends meet, whichever leaves no straight joint
// over the course below and needs the perpends moved least. What still does
// not fit is a cut piece: it is left open where the ends meet, for cutting
// on site, and counted.

#include "edit/CoursePattern.h"

#include <vector>

enum class StretchEnd {
    Stopped, // a stopped end or a reveal
    Pass,    // a quoin: this course passes across the other run
    Butt,    // the other run passes: this course starts beyond its end brick
};

struct StretchRequest {
    double From = 0; // the faces of the stretch along the run, in mm
    double To = 0;
    StretchEnd Start = StretchEnd::Stopped;
    StretchEnd End = StretchEnd::Stopped;
    // For a butting end: the room the other run's end brick takes, with its
    // joint (where this course's bond would start were it passing).
    double StartButtBy = 0;
    double EndButtBy = 0;
    // The course's place in its bond's cycle.
    int Course = 0;
};

struct StretchPiece {
    double Start = 0; // its face's start along the run, in mm
    Piece What;
};

struct StretchFilled {
    std::vector<StretchPiece> Pieces; // in order along the run
    // The widest a perpend was opened (above 0) or closed (below 0), in mm.
    double PerpendChange = 0;
    // The room left open for a cut piece, 0 for none.
    double CutMm = 0;
    std::vector<MissingCloser> Missing; // closers a toothed end lacked
};

inline constexpr double MostPerpendChangeMm = 2.0;

// `perpendsBelow`: the middles of the perpends of the course below along
// the same run, sorted, to keep the meeting point in bond with.
StretchFilled FillStretch(const WallSetOut& w, Bond bond, const StretchRequest& request,
                          const std::vector<double>& perpendsBelow);

// The middles of the perpends between a stretch's pieces.
void AddPerpends(const StretchFilled& filled, double joint, std::vector<double>& perpends);
