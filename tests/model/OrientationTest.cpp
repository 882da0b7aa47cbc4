// The 24 orientation codes: conversions, axis dimensions and the six turns,
// checked against the reference table row by row.

#include "model/BuiltInStyles.h"
#include "model/Orientation.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Checks how an orientation code, an ordered pair of face numbers and the brick's sizes along the
// axes belong together, and how six turns lead from one code to another. Table holds the expected
// answers for each code, and Turns lists the turns in the order of the table's last column. The
// first test goes through the whole table; the others try repeated turns, invalid input and the
// extents of one style. Both arrays are constant, so the tests do not depend on each other.
constexpr StyleDimension H = StyleDimension::Height;
constexpr StyleDimension W = StyleDimension::Width;
constexpr StyleDimension L = StyleDimension::Length;

struct Row {
    int Code;
    FacePair Pair;
    StyleDimension AlongX, AlongY, Up;
    // SpinBack, SpinForward, SpinClockwise, SpinAntiClockwise, RollRight, RollLeft
    std::array<int, 6> Turns;
};

// Row 3 reads: faces 0 and 5, width along X, length along Y, height up, and SpinBack leads to code
// 16. Codes rise with the first face and then the second. Each face comes first in four rows,
// since it pairs neither with itself nor with one other face: 0 never goes with 2, 1 never with 3,
// 4 never with 5.
const Row Table[] = {
    {0, {0, 1}, H, L, W, {12, 5, 17, 21, 3, 2}},
    {1, {0, 3}, H, L, W, {4, 13, 23, 19, 2, 3}},
    {2, {0, 4}, W, L, H, {20, 18, 14, 6, 0, 1}},
    {3, {0, 5}, W, L, H, {16, 22, 7, 15, 1, 0}},
    {4, {1, 0}, H, W, L, {8, 1, 20, 16, 6, 7}},
    {5, {1, 2}, H, W, L, {0, 9, 18, 22, 7, 6}},
    {6, {1, 4}, L, W, H, {21, 19, 2, 10, 5, 4}},
    {7, {1, 5}, L, W, H, {17, 23, 11, 3, 4, 5}},
    {8, {2, 1}, H, L, W, {13, 4, 21, 17, 10, 11}},
    {9, {2, 3}, H, L, W, {5, 12, 19, 23, 11, 10}},
    {10, {2, 4}, W, L, H, {22, 16, 6, 14, 9, 8}},
    {11, {2, 5}, W, L, H, {18, 20, 15, 7, 8, 9}},
    {12, {3, 0}, H, W, L, {9, 0, 16, 20, 15, 14}},
    {13, {3, 2}, H, W, L, {1, 8, 22, 18, 14, 15}},
    {14, {3, 4}, L, W, H, {23, 17, 10, 2, 12, 13}},
    {15, {3, 5}, L, W, H, {19, 21, 3, 11, 13, 12}},
    {16, {4, 0}, W, H, L, {10, 3, 4, 12, 19, 17}},
    {17, {4, 1}, L, H, W, {14, 7, 8, 0, 16, 18}},
    {18, {4, 2}, W, H, L, {2, 11, 13, 5, 17, 19}},
    {19, {4, 3}, L, H, W, {6, 15, 1, 9, 18, 16}},
    {20, {5, 0}, W, H, L, {11, 2, 12, 4, 21, 23}},
    {21, {5, 1}, L, H, W, {15, 6, 0, 8, 22, 20}},
    {22, {5, 2}, W, H, L, {3, 10, 5, 13, 23, 21}},
    {23, {5, 3}, L, H, W, {7, 14, 9, 1, 20, 22}},
};

// The order must match the six numbers at the end of each table row, because both are read with
// the same index.
constexpr Turn Turns[] = {Turn::SpinBack, Turn::SpinForward, Turn::SpinClockwise,
                          Turn::SpinAntiClockwise, Turn::RollRight, Turn::RollLeft};

TEST(Orientation, EveryCodeMatchesTheTable)
{
    for (const Row& row : Table) {
        SCOPED_TRACE(row.Code);
        EXPECT_EQ(FacesFromRotation(row.Code), row.Pair);
        EXPECT_EQ(RotationFromFaces(row.Pair.a, row.Pair.b), row.Code);
        const AxisDimensions dims = DimensionsOfFaces(row.Pair);
        EXPECT_EQ(dims.AlongX, row.AlongX);
        EXPECT_EQ(dims.AlongY, row.AlongY);
        EXPECT_EQ(dims.Up, row.Up);
        for (size_t t = 0; t < 6; ++t) {
            SCOPED_TRACE(int(t));
            // Each turn is tried on the pair of faces and then directly on the code, and both ways
            // must reach the same result.
            EXPECT_EQ(RotationFromFaces(ApplyTurn(Turns[t], row.Pair)), row.Turns[t]);
            EXPECT_EQ(ApplyTurn(Turns[t], std::int32_t(row.Code)), row.Turns[t]);
        }
    }
}

TEST(Orientation, EachTurnIsACycleOfFourAndItsPartnerUndoesIt)
{
    const std::pair<Turn, Turn> inverses[] = {{Turn::SpinBack, Turn::SpinForward},
                                              {Turn::SpinClockwise, Turn::SpinAntiClockwise},
                                              {Turn::RollRight, Turn::RollLeft}};
    for (int code = 0; code < RotationCount; ++code) {
        for (Turn turn : Turns) {
            std::int32_t c = code;
            for (int i = 1; i <= 4; ++i) {
                c = ApplyTurn(turn, c);
                // Coming back before the fourth step would mean a shorter cycle. SpinBack from
                // code 0 goes 12, 9, 5 and only then 0.
                if (i < 4) {
                    EXPECT_NE(c, code) << "turn " << int(turn) << " step " << i;
                }
            }
            EXPECT_EQ(c, code);
        }
        for (auto [forward, back] : inverses) {
            // Both orders are tried, so each partner has to undo the other.
            EXPECT_EQ(ApplyTurn(back, ApplyTurn(forward, std::int32_t(code))), code);
            EXPECT_EQ(ApplyTurn(forward, ApplyTurn(back, std::int32_t(code))), code);
        }
    }
}

TEST(Orientation, ImpossiblePairsAndCodesOutOfRange)
{
    EXPECT_EQ(RotationFromFaces(0, 5), 3);
    EXPECT_EQ(RotationFromFaces(5, 3), 23);
    // Each face is valid alone, but no code has this pair; -1 marks that, as it does for numbers
    // outside 0 to 5.
    EXPECT_EQ(RotationFromFaces(0, 2), -1);
    EXPECT_EQ(RotationFromFaces(4, 4), -1);
    EXPECT_EQ(RotationFromFaces(-1, 5), -1);
    EXPECT_EQ(RotationFromFaces(0, 6), -1);
    // A code out of range gets the faces of code 0 and no error, so going to faces and back turns
    // 24 into 0.
    EXPECT_EQ(FacesFromRotation(24), (FacePair{0, 1}));
    EXPECT_EQ(FacesFromRotation(-1), (FacePair{0, 1}));
    EXPECT_EQ(FacesFromRotation(INT32_MIN), (FacePair{0, 1}));
    // Stored codes outside 0..23 are left as they are.
    EXPECT_EQ(SpinBack(std::int32_t(24)), 24);
    // The turn must not go through the fallback pair {0, 1} here, which would change -3 into 17.
    EXPECT_EQ(SpinClockwise(std::int32_t(-3)), -3);
}

TEST(Orientation, NamedTurnExamples)
{
    // Codes 16 to 19 form one ring of rolls: right steps down, left steps up, and right from 16
    // wraps round to 19.
    EXPECT_EQ(RotationFromFaces(RollRight(FacesFromRotation(17))), 16);
    EXPECT_EQ(RotationFromFaces(RollLeft(FacesFromRotation(17))), 18);
    EXPECT_EQ(RotationFromFaces(RollRight(FacesFromRotation(19))), 18);
    EXPECT_EQ(SpinAntiClockwise(std::int32_t(7)), 3);
    EXPECT_EQ(SpinAntiClockwise(std::int32_t(6)), 10);
    EXPECT_EQ(SpinClockwise(std::int32_t(3)), 7);
    std::int32_t c = 3;
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(c = SpinBack(c));
    // The start value is not recorded first; it shows up last, after the fourth spin closes the
    // cycle.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{16, 10, 22, 3}));
}

TEST(Orientation, AxisExtentsOfAStyle)
{
    BrickStyleList styles;
    BrickStyle brick;
    brick.Id = 7;
    // Three different sizes, so that mixing up two dimensions cannot pass unnoticed.
    brick.Length = 215;
    brick.Width = 102;
    brick.Height = 65;
    styles.Append(brick);
    struct Case { int Code, X, Y; };
    // Code 3 lays the width 102 along X and the length 215 along Y; code 17 lays the length along
    // X and the height 65 along Y. Codes 24 and -5 are measured like code 0: 65 by 215.
    for (Case c : {Case{3, 102, 215}, Case{16, 102, 65}, Case{17, 215, 65}, Case{0, 65, 215},
                   Case{24, 65, 215}, Case{-5, 65, 215}}) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(GetXDimension(styles, 7, c.Code), c.X);
        EXPECT_EQ(GetYDimension(styles, 7, c.Code), c.Y);
    }
    // The list has no style 8, so both extents fall back to 215 whatever the code; an empty list
    // gives the same.
    for (int code : {0, 3, 17, 23}) {
        EXPECT_EQ(GetXDimension(styles, 8, code), 215);
        EXPECT_EQ(GetYDimension(styles, 8, code), 215);
        EXPECT_EQ(GetYDimension(BrickStyleList(), 0, code), 215);
    }
}

} // namespace
