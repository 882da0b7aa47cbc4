// A placed brick's box: half extents an eighth of each dimension (rounded as
// the painters round it), by the orientation, about the anchor and the base.

#include "model/BrickBox.h"
#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

namespace {

// The default brick: 215 long, 102 wide, 65 high, so 26.875, 12.75 and 8.125.
const BrickStyle DefaultBrick{.Id = 0, .Name = "Default brick", .Width = 102, .Length = 215, .Height = 65};

struct BoxCase {
    const char* What;
    PlacedBrick Brick;
    std::int64_t Base;
    BrickBox Box;
};

TEST(BrickBox, SidesFollowTheOrientationAboutTheAnchorAndTheBase)
{
    const BoxCase cases[] = {
        {"stretcher along X (7)", {.X = 10, .Y = 20, .Rotation = 7}, 0,
         {-16.875, 36.875, 7.25, 32.75, -8.125, 8.125}},
        {"stretcher along Y (3), raised", {.X = -5, .Y = 7, .Rotation = 3}, 40,
         {-17.75, 7.75, -19.875, 33.875, 31.875, 48.125}},
        {"on end (4): the length upright", {.X = 0, .Y = 0, .Rotation = 4}, 21,
         {-8.125, 8.125, -12.75, 12.75, -5.875, 47.875}},
        {"on edge (0): the width upright", {.X = 100, .Y = -100, .Rotation = 0}, -3,
         {91.875, 108.125, -126.875, -73.125, -15.75, 9.75}},
        {"a code past 23 lies as code 0", {.X = 100, .Y = -100, .Rotation = 30}, -3,
         {91.875, 108.125, -126.875, -73.125, -15.75, 9.75}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(BrickBoxOf(&DefaultBrick, c.Brick, c.Base), c.Box);
    }
}

TEST(BrickBox, AMissingStyleGivesThePointOfTheAnchor)
{
    const BrickStyleList styles = BuiltInStyles();
    const PlacedBrick brick{.X = 12, .Y = -34, .StyleId = 999, .Rotation = 4};
    EXPECT_EQ(BrickBoxOf(styles, brick, 63), (BrickBox{12, 12, -34, -34, 63, 63}));
    EXPECT_EQ(BrickBoxOf(BrickStyleList(), brick, 0), (BrickBox{12, 12, -34, -34, 0, 0}));
    // The catalogue's first style of an id is the one used.
    BrickStyleList twice;
    twice.Append({.Id = 5, .Width = 80, .Length = 80, .Height = 80});
    twice.Append({.Id = 5, .Width = 800, .Length = 800, .Height = 800});
    EXPECT_EQ(BrickBoxOf(twice, {.StyleId = 5}, 0), (BrickBox{-10, 10, -10, 10, -10, 10}));
}

TEST(BrickBox, HalfExtentsAreAnEighthRoundedAsThePaintersRoundThem)
{
    struct Case {
        std::int32_t Millimetres;
        double Half;
    };
    const Case cases[] = {
        {215, 26.875},
        {1, 0.125},
        {0, 0},
        {-102, 12.75}, // a negative size draws the same box
        // 2^24 + 1: its quarter, 4194304.25, is 4194304 as a 32-bit float.
        {16777217, 2097152},
        {2147483647, 268435456},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxHalfExtent(c.Millimetres), c.Half) << c.Millimetres;
}

} // namespace
