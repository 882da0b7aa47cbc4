#pragma once
// The 24 orientations of a brick: face indices, the Rotation code, its face
// pair, which dimension lies along each axis, and the six turns.
//
// Faces 0/2 are the ends (across the length), 1/3 the long sides (across the
// width), 4/5 top and bottom (across the height). A face pair (a, b) names the
// face whose normal lies along Y and the face whose normal points up.

#include <cstdint>

class BrickStyleList;

struct FacePair {
    std::int32_t a = 0; // SampleFaceY: normal along Y
    std::int32_t b = 5; // SampleFaceUp: normal upright

    friend bool operator==(const FacePair&, const FacePair&) = default;
};

constexpr int RotationCount = 24;

// The opposite face: 0 and 2, 1 and 3, 4 and 5.
int OppositeFace(int face);

// The code of a face pair, or -1 when a face lies outside 0..5 or the two are
// equal or opposite.
int RotationFromFaces(int a, int b);
inline int RotationFromFaces(FacePair pair) { return RotationFromFaces(pair.a, pair.b); }
// The pair of a code; any code outside 0..23 gives the pair of code 0.
FacePair FacesFromRotation(int code);

enum class StyleDimension { Height, Width, Length };
// The dimension lying across a face.
StyleDimension DimensionAcrossFace(int face);

struct AxisDimensions {
    StyleDimension AlongX;
    StyleDimension AlongY;
    StyleDimension Up;
};
// Which style dimension lies along X, along Y and upright for a face pair.
AxisDimensions DimensionsOfFaces(FacePair pair);

// The millimetres of `dimension` of a style given its height, width and length.
std::int32_t PickDimension(StyleDimension dimension, std::int32_t height, std::int32_t width,
                           std::int32_t length);

// The style dimension (mm) along X or Y for a brick of `styleId` with `code`;
// 215 when the catalogue does not hold the id.
std::int32_t GetXDimension(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code);
std::int32_t GetYDimension(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code);

enum class Turn { SpinBack, SpinForward, SpinClockwise, SpinAntiClockwise, RollRight, RollLeft };

// A turn of the sample brick's face pair. A pair that is not valid is left as it is.
FacePair ApplyTurn(Turn turn, FacePair pair);
// A turn of a stored code: codes outside 0..23 are left unchanged.
std::int32_t ApplyTurn(Turn turn, std::int32_t code);

inline FacePair SpinBack(FacePair p) { return ApplyTurn(Turn::SpinBack, p); }
inline FacePair SpinForward(FacePair p) { return ApplyTurn(Turn::SpinForward, p); }
inline FacePair SpinClockwise(FacePair p) { return ApplyTurn(Turn::SpinClockwise, p); }
inline FacePair SpinAntiClockwise(FacePair p) { return ApplyTurn(Turn::SpinAntiClockwise, p); }
inline FacePair RollRight(FacePair p) { return ApplyTurn(Turn::RollRight, p); }
inline FacePair RollLeft(FacePair p) { return ApplyTurn(Turn::RollLeft, p); }

inline std::int32_t SpinBack(std::int32_t c) { return ApplyTurn(Turn::SpinBack, c); }
inline std::int32_t SpinForward(std::int32_t c) { return ApplyTurn(Turn::SpinForward, c); }
inline std::int32_t SpinClockwise(std::int32_t c) { return ApplyTurn(Turn::SpinClockwise, c); }
inline std::int32_t SpinAntiClockwise(std::int32_t c) { return ApplyTurn(Turn::SpinAntiClockwise, c); }
