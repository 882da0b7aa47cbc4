#pragma once
// What the wall, pier and pavement generators share: placing a brick by its
// centre in millimetres, the levels of the courses, and the words of their
// summaries.

#include "edit/Bonds.h"
#include "edit/Closers.h"

#include <array>
#include <cstdint>

// Orientation codes of a brick lying flat: its length along X, or along Y.
constexpr std::int32_t LengthAlongX = 7;
constexpr std::int32_t LengthAlongY = 3;

// Bricks placed by their centres in millimetres, each rounded to drawing
// units on its own; a position past the drawing's 32 bits is remembered.
class MmPlacer {
public:
    PlacedBrick Make(double xMm, double yMm, std::int32_t styleId, std::int32_t code);
    bool OutOfRange = false;
};

LaidWork FailedWork(const QString& error);

// The style a piece of work is laid in, or why it cannot be: the catalogue
// lacks it, the mortar is below 0 or the style has no size.
const BrickStyle* StyleToLay(const BrickStyleList& styles, std::int32_t styleId, std::int32_t mortarWidthMm,
                             QString& error);

// The rise of each of `courses` courses `courseHeightMm` apart above the
// layer below it, each height rounded on its own; the first course's is its
// rise above a course laid under it.
std::vector<std::int32_t> CourseLevels(int courses, double courseHeightMm);

// 1422 as "1,422".
QString Thousands(long long n);
// Millimetres as whole millimetres with thousands: "9,890".
QString WholeMm(double mm);

// The pieces of a piece of work: bricks of its style and closers by kind.
struct PieceTally {
    long long Bricks = 0;
    std::array<long long, 4> Closers{}; // by CloserKind
    void Add(CloserKind kind) { ++Closers[std::size_t(kind)]; }
    // "696 bricks and 16 half bats", "560 bricks, 16 queen closers and 8 half bats".
    QString Text() const;
};
