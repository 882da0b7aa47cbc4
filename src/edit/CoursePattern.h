#pragma once
// The course patterns of the bond generator: the pieces a course of each bond
// is made of, from a stopped end, and the sizes a wall is set out by. Lay Wall
// and the wall plan's laying both set their courses out from these.

#include "edit/Bonds.h"
#include "edit/Closers.h"

#include <optional>
#include <vector>

// A piece of a course: the brick as a stretcher (in each leaf) or as a
// header (across the wall), or a closer laid one way or the other.
struct Piece {
    const BrickStyle* Style = nullptr;
    bool Across = false;
    double Face = 0; // along the wall
    double Slot = 0; // from its start to the next piece's
    CloserKind Kind = CloserKind::Other;
    bool Closer = false;
};

struct MissingCloser {
    CloserKind Kind = CloserKind::Other;
    double Face = 0;
    bool Across = false;
};

struct CoursePlan {
    std::vector<Piece> Prefix;
    double Offset = 0; // where the prefix starts: past 0 the start is toothed
    std::vector<Piece> Pattern;
    std::optional<MissingCloser> StartMissing;
    // Where the course ends with a queen closer: beside the quoin header, as
    // at the start of an English or Flemish header course; else at the end.
    bool QueenBesideQuoin = false;
    // The course starts with a bat: it ends with one too where it can.
    bool BatsAtEnd = false;
};

struct LaidPiece {
    double Start = 0;
    Piece What;
    bool Regular = false; // one of the pattern's, not the prefix's or a closer
};

struct CourseResult {
    std::vector<LaidPiece> Pieces;
    bool ToothedStart = false;
    bool ToothedEnd = false;
    std::vector<MissingCloser> Missing;
};

// The sizes a wall is set out by.
class WallSetOut {
public:
    WallSetOut(const BrickStyleList& styles, const BrickStyle& brick, std::int32_t mortar, bool thick)
        : Styles(styles), Brick(brick), Joint(mortar), Thick(thick), Pitch(double(brick.Length) + mortar),
          HeaderPitch(Pitch / 2)
    {
        Half = FindBat(styles, brick, CloserFace(CloserKind::HalfBat, brick, mortar));
        ThreeQuarter = FindBat(styles, brick, CloserFace(CloserKind::ThreeQuarterBat, brick, mortar));
        Queen = FindQueenCloser(styles, brick, CloserFace(CloserKind::QueenCloser, brick, mortar));
    }

    Piece Stretcher() const { return {&Brick, false, double(Brick.Length), Pitch}; }
    Piece Header() const { return {&Brick, true, double(Brick.Width), HeaderPitch}; }
    Piece Bat(const BrickStyle* style, CloserKind kind) const
    {
        return {style, false, double(style->Length), CloserFace(kind, Brick, Joint) + Joint, kind, true};
    }
    Piece QueenPiece() const
    {
        return {Queen, true, double(Queen->Width), CloserFace(CloserKind::QueenCloser, Brick, Joint) + Joint,
                CloserKind::QueenCloser, true};
    }
    // The start toothed by `offset`, for want of the closer of `kind`.
    CoursePlan Toothed(double offset, CloserKind kind, std::vector<Piece> pattern) const
    {
        CoursePlan plan;
        plan.Offset = offset;
        plan.Pattern = std::move(pattern);
        plan.StartMissing = MissingCloser{kind, CloserFace(kind, Brick, Joint), kind == CloserKind::QueenCloser};
        return plan;
    }

    CourseResult Fill(const CoursePlan& plan, double length) const;

    const BrickStyleList& Styles;
    const BrickStyle& Brick;
    const std::int32_t Joint;
    const bool Thick;
    const double Pitch;
    const double HeaderPitch;
    const BrickStyle* Half = nullptr;
    const BrickStyle* ThreeQuarter = nullptr;
    const BrickStyle* Queen = nullptr;
};

// Header, English, Flemish and garden walls are one brick thick.
bool IsThick(Bond bond);
// Course c of a wall in `bond`, from a stopped end: the pieces it starts
// with, and the pattern that repeats after them.
CoursePlan PlanCourse(Bond bond, int c, const WallSetOut& w);
