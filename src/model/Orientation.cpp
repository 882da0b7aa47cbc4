/*
 * Converts between face pairs and codes 0..23, finds the style dimension along an axis, and turns
 * bricks. Face pairs are the working form: a code is unpacked by FacesFromRotation, measured or
 * turned as a pair, and a turned pair is packed again by RotationFromFaces. GetXDimension and
 * GetYDimension share one lookup and differ in the axis they pass to it. No state is kept between
 * calls.
 */
#include "model/Orientation.h"

#include "model/BrickStyleList.h"

#include <array>

namespace {

bool IsFace(int face) { return face >= 0 && face <= 5; }

// The four faces around an axis face, in the order a quarter turn about that
// axis moves them. The cycle around the opposite face runs the other way.
constexpr std::array<std::array<int, 4>, 6> FacesAround = {{
    {1, 5, 3, 4}, // around 0
    {0, 4, 2, 5}, // around 1
    {1, 4, 3, 5}, // around 2
    {0, 5, 2, 4}, // around 3
    {0, 3, 2, 1}, // around 4
    {0, 1, 2, 3}, // around 5
}};

// Finds the face in the axis's cycle and moves on by step; the added 4 keeps the index from going
// negative, so step -1 from place 0 gives (0 - 1 + 4) % 4 = 3. The axis must be 0..5, and a face
// off the cycle comes back unchanged.
int NextAround(int axis, int face, int step)
{
    const auto& cycle = FacesAround[size_t(axis)];
    for (int i = 0; i < 4; ++i)
        if (cycle[size_t(i)] == face)
            return cycle[size_t((i + step + 4) % 4)];
    return face;
}

} // namespace

int OppositeFace(int face)
{
    switch (face) {
    case 0: return 2;
    case 2: return 0;
    case 1: return 3;
    case 3: return 1;
    case 4: return 5;
    case 5: return 4;
    default: return face;
    }
}

int RotationFromFaces(int a, int b)
{
    if (!IsFace(a) || !IsFace(b) || a == b || b == OppositeFace(a))
        return -1;
    // b's position among the four faces that are neither a nor its opposite.
    int position = 0;
    // For (4, 2) the loop counts faces 0 and 1, so position is 2 and the code is 4 * 4 + 2 = 18.
    for (int face = 0; face < b; ++face)
        if (face != a && face != OppositeFace(a))
            ++position;
    return 4 * a + position;
}

FacePair FacesFromRotation(int code)
{
    if (code < 0 || code >= RotationCount)
        code = 0;
    const int a = code / 4;
    // Reverses the packing: 18 gives a = 4 and position 2, and the walk passes faces 0 and 1
    // before it stops at 2.
    int position = code % 4;
    for (int face = 0; face < 6; ++face) {
        if (face == a || face == OppositeFace(a))
            continue;
        if (position-- == 0)
            return {a, face};
    }
    return {0, 1};
}

StyleDimension DimensionAcrossFace(int face)
{
    switch (face) {
    case 0:
    case 2: return StyleDimension::Length;
    case 1:
    case 3: return StyleDimension::Width;
    default: return StyleDimension::Height;
    }
}

AxisDimensions DimensionsOfFaces(FacePair pair)
{
    const StyleDimension alongY = DimensionAcrossFace(pair.a);
    const StyleDimension up = DimensionAcrossFace(pair.b);
    StyleDimension alongX = StyleDimension::Height;
    // A valid pair uses two different dimensions, which leaves one for X: (0, 5) has Length along
    // Y and Height upright, so Width lies along X.
    for (StyleDimension d : {StyleDimension::Height, StyleDimension::Width, StyleDimension::Length})
        if (d != alongY && d != up)
            alongX = d;
    return {alongX, alongY, up};
}

std::int32_t PickDimension(StyleDimension dimension, std::int32_t height, std::int32_t width,
                           std::int32_t length)
{
    switch (dimension) {
    case StyleDimension::Height: return height;
    case StyleDimension::Width: return width;
    case StyleDimension::Length: return length;
    }
    return height;
}

namespace {

std::int32_t DimensionOf(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code,
                         StyleDimension AxisDimensions::*axis)
{
    const BrickStyle* style = styles.Find(styleId);
    if (!style)
        return 215;
    // A code outside 0..23 is measured as code 0.
    const AxisDimensions dims = DimensionsOfFaces(FacesFromRotation(code));
    return PickDimension(dims.*axis, style->Height, style->Width, style->Length);
}

} // namespace

std::int32_t GetXDimension(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code)
{
    return DimensionOf(styles, styleId, code, &AxisDimensions::AlongX);
}

std::int32_t GetYDimension(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code)
{
    return DimensionOf(styles, styleId, code, &AxisDimensions::AlongY);
}

FacePair ApplyTurn(Turn turn, FacePair p)
{
    if (RotationFromFaces(p) < 0)
        return p;
    // The spins about X exchange the two faces and reverse one: SpinBack takes (0, 5) to (4, 0),
    // and SpinForward takes that back. The other turns hold one face and step the other along its
    // cycle, so RollLeft takes (0, 5) to (0, 1).
    switch (turn) {
    case Turn::SpinBack: return {OppositeFace(p.b), p.a};          // about X
    case Turn::SpinForward: return {p.b, OppositeFace(p.a)};
    case Turn::SpinClockwise: return {NextAround(p.b, p.a, 1), p.b}; // about the vertical
    case Turn::SpinAntiClockwise: return {NextAround(p.b, p.a, -1), p.b};
    case Turn::RollLeft: return {p.a, NextAround(OppositeFace(p.a), p.b, 1)}; // about Y
    case Turn::RollRight: return {p.a, NextAround(OppositeFace(p.a), p.b, -1)};
    }
    return p;
}

std::int32_t ApplyTurn(Turn turn, std::int32_t code)
{
    if (code < 0 || code >= RotationCount)
        return code;
    return RotationFromFaces(ApplyTurn(turn, FacesFromRotation(code)));
}
