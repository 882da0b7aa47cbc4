#pragma once
// Closers: the cut bricks that finish a bond at a stopped end, found in the
// catalogue by their sizes. A bat is the brick cut across its length (as
// wide and as high as the brick); a queen closer is the brick halved along
// its length (as long and as high), showing a quarter brick on the face.

#include "model/BrickStyleList.h"

#include <QString>

enum class CloserKind { HalfBat, ThreeQuarterBat, QueenCloser, Other };

// How far a closer's face may be from the piece the bond needs.
constexpr double CloserToleranceMm = 5.0;

// The style, other than `brick`, of the brick's height and width whose length
// is nearest `faceMm`, within the tolerance (the first in catalogue order
// among equals); null when there is none.
const BrickStyle* FindBat(const BrickStyleList& styles, const BrickStyle& brick, double faceMm);
// The same for a queen closer: the brick's height and length, its width
// within the tolerance of `faceMm`.
const BrickStyle* FindQueenCloser(const BrickStyleList& styles, const BrickStyle& brick, double faceMm);

// The face of each standard closer of `brick` at `mortarWidthMm`: half,
// three quarters and a quarter of the stretcher's pitch, less a joint
// (102.5, 158.75 and 46.25 mm for the default brick with 10 mm joints).
double CloserFace(CloserKind kind, const BrickStyle& brick, std::int32_t mortarWidthMm);

// The standard closer whose face is within the tolerance of `faceMm`, or Other.
CloserKind KindOfFace(double faceMm, const BrickStyle& brick, std::int32_t mortarWidthMm);

// "half bat", "three-quarter bat", "queen closer", "closer"; with `count`
// other than 1, the plural.
QString CloserWord(CloserKind kind, long long count = 1);

// What a missing closer is: "queen closer (215 x 46.25 x 65 mm)", or for one
// of no standard kind "closer 65 mm long".
QString MissingCloserText(CloserKind kind, double faceMm, const BrickStyle& brick, bool across);
