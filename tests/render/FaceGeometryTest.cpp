// What the face painters draw: corners, fill colours and outline segments.

#include "render/FaceColours.h"
#include "render/FaceGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The concrete block of the worked example: 100 wide, 440 long, 215 high.
const BrickStyle Block{.Id = 9, .Width = 100, .Length = 440, .Height = 215};
const QPoint Anchor(600, 300);

// Copies the whole corner array into a vector, so that gtest compares count, order and values at
// once and prints both lists on a mismatch.
std::vector<QPoint> Corners(const FaceGeometry& face)
{
    return {face.Corners.begin(), face.Corners.end()};
}

// Only the first SegmentCount entries count as outline. Whatever the array holds after them is
// left out, and a count of 0 gives an empty list.
std::vector<QLine> Segments(const FaceGeometry& face)
{
    return {face.Segments.begin(), face.Segments.begin() + face.SegmentCount};
}

// The numbers fit a box centred on the anchor, a quarter pixel per unit, with both ground axes at
// 45 degrees. Half the width is 50 * 0.25 * 0.7071 = 8.84, half the length 38.89 and half the
// height 26.88. The corner shared by all three faces is then x = 600 + 8.84 - 38.89 = 569.95 and y
// = 300 + 8.84 + 38.89 - 26.88 = 320.85, cut to (569, 320). Each corner is cut on its own, so one
// vertical edge is 54 pixels long and another 53.
TEST(FaceGeometryTest, WorkedExampleCornersInPaintingOrder)
{
    const BoxExtents box = BrickExtents(Block, 3);
    EXPECT_EQ(Corners(FaceYGeometry(box, 3, Anchor, 0)),
              (std::vector<QPoint>{{552, 303}, {569, 320}, {569, 374}, {552, 356}}));
    EXPECT_EQ(Corners(FaceUpGeometry(box, 3, Anchor, 0)),
              (std::vector<QPoint>{{630, 225}, {647, 243}, {569, 320}, {552, 303}}));
    EXPECT_EQ(Corners(FaceXGeometry(box, 3, Anchor, 0)),
              (std::vector<QPoint>{{569, 320}, {647, 243}, {647, 296}, {569, 374}}));
}

// QLine equality includes direction, so an edge drawn from its other end fails here. The top
// leaves its right edge to the +X face, whose first segment runs along it, and no face outlines
// its bottom edge.
TEST(FaceGeometryTest, OutlinesAreTheFrontEdgesInOrder)
{
    const BoxExtents box = BrickExtents(Block, 3);
    // +Y: top front edge, then the front vertical edge.
    EXPECT_EQ(Segments(FaceYGeometry(box, 3, Anchor, 0)),
              (std::vector<QLine>{{552, 303, 569, 320}, {569, 320, 569, 374}}));
    // Top: the front edge and the left edge; the back edge stays bare.
    EXPECT_EQ(Segments(FaceUpGeometry(box, 3, Anchor, 0)),
              (std::vector<QLine>{{569, 320, 552, 303}, {552, 303, 630, 225}}));
    // +X: top edge, right vertical edge, then the front vertical edge upward.
    EXPECT_EQ(Segments(FaceXGeometry(box, 3, Anchor, 0)),
              (std::vector<QLine>{{569, 320, 647, 243}, {647, 243, 647, 296}, {569, 374, 569, 320}}));
}

TEST(FaceGeometryTest, SelectedColoursOnlyForAFlagOfExactlyOne)
{
    const BoxExtents box = BrickExtents(Block, 3);
    struct Case {
        std::int32_t selected;
        QRgb y, up, x;
    };
    // 2 and -1 must give the same colours as 0, so a plain test for non-zero would fail here.
    const Case cases[] = {
        {0, 0xFFA2920D, 0xFFE3F43B, 0xFFE3F49F},
        {1, 0xFF0063B2, 0xFF00C0F4, 0xFF007EB1},
        {2, 0xFFA2920D, 0xFFE3F43B, 0xFFE3F49F},
        {-1, 0xFFA2920D, 0xFFE3F43B, 0xFFE3F49F},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaceYGeometry(box, 3, Anchor, c.selected).Fill, c.y) << c.selected;
        EXPECT_EQ(FaceUpGeometry(box, 3, Anchor, c.selected).Fill, c.up) << c.selected;
        EXPECT_EQ(FaceXGeometry(box, 3, Anchor, c.selected).Fill, c.x) << c.selected;
    }
    // Selection does not move the face.
    EXPECT_EQ(Corners(FaceUpGeometry(box, 3, Anchor, 1)), Corners(FaceUpGeometry(box, 3, Anchor, 0)));
}

// The expected fills of one rotation code, as opaque ARGB values.
struct CodeColours {
    int code;
    QRgb y, up, x;
};

class CodeColourTest : public ::testing::TestWithParam<CodeColours> {};

TEST_P(CodeColourTest, UnselectedColoursOfEveryCode)
{
    const CodeColours c = GetParam();
    // The box and the face functions must get the same code, since both depend on it.
    const BoxExtents box = BrickExtents(Block, c.code);
    EXPECT_EQ(FaceYGeometry(box, c.code, Anchor, 0).Fill, c.y);
    EXPECT_EQ(FaceUpGeometry(box, c.code, Anchor, 0).Fill, c.up);
    EXPECT_EQ(FaceXGeometry(box, c.code, Anchor, 0).Fill, c.x);
}

// The +X colour is the same within each run of four codes: 0 to 3, 4 to 7 and so on. The top is
// 0xFFE3F43B except at codes 7, 9, 13, 15, 21 and 23, so every code has its own row.
INSTANTIATE_TEST_SUITE_P(
    AllCodes, CodeColourTest,
    ::testing::Values(CodeColours{0, 0xFFE07760, 0xFFE3F43B, 0xFFE3F49F},
                      CodeColours{1, 0xFF00B074, 0xFFE3F43B, 0xFFE3F49F},
                      CodeColours{2, 0xFF8E5528, 0xFFE3F43B, 0xFFE3F49F},
                      CodeColours{3, 0xFFA2920D, 0xFFE3F43B, 0xFFE3F49F},
                      CodeColours{4, 0xFFE3F43B, 0xFFE3F43B, 0xFFE077C4},
                      CodeColours{5, 0xFF00A5C3, 0xFFE3F43B, 0xFFE077C4},
                      CodeColours{6, 0xFF8E5528, 0xFFE3F43B, 0xFFE077C4},
                      CodeColours{7, 0xFFA2920D, 0xFFE07760, 0xFFE077C4},
                      CodeColours{8, 0xFFE07760, 0xFFE3F43B, 0xFF00A55F},
                      CodeColours{9, 0xFF00B074, 0xFF00A5C3, 0xFF00A55F},
                      CodeColours{10, 0xFF8E5528, 0xFFE3F43B, 0xFF00A55F},
                      CodeColours{11, 0xFFA2920D, 0xFFE3F43B, 0xFF00A55F},
                      CodeColours{12, 0xFFE3F43B, 0xFFE3F43B, 0xFF00B0D8},
                      CodeColours{13, 0xFF00A5C3, 0xFF00A5C3, 0xFF00B0D8},
                      CodeColours{14, 0xFF8E5528, 0xFFE3F43B, 0xFF00B0D8},
                      CodeColours{15, 0xFFA2920D, 0xFFE07760, 0xFF00B0D8},
                      CodeColours{16, 0xFFE3F43B, 0xFFE3F43B, 0xFF8E55F0},
                      CodeColours{17, 0xFFE07760, 0xFFE3F43B, 0xFF8E55F0},
                      CodeColours{18, 0xFF00A5C3, 0xFFE3F43B, 0xFF8E55F0},
                      CodeColours{19, 0xFF00B074, 0xFFE3F43B, 0xFF8E55F0},
                      CodeColours{20, 0xFFE3F43B, 0xFFE3F43B, 0xFFA29271},
                      CodeColours{21, 0xFFE07760, 0xFFE07760, 0xFFA29271},
                      CodeColours{22, 0xFF00A5C3, 0xFFE3F43B, 0xFFA29271},
                      CodeColours{23, 0xFF00B074, 0xFFE07760, 0xFFA29271}));

TEST(FaceGeometryTest, CodeOutsideTheTableDrawsAsCodeZero)
{
    // Valid codes are 0 to 23, so -1 and 24 are the nearest misses on either side. The corners
    // show that the extents fall back to code 0, the fill that the colour lookup does too.
    for (int code : {-1, 24, 1000}) {
        const FaceGeometry bad = FaceUpGeometry(BrickExtents(Block, code), code, Anchor, 0);
        const FaceGeometry zero = FaceUpGeometry(BrickExtents(Block, 0), 0, Anchor, 0);
        EXPECT_EQ(Corners(bad), Corners(zero)) << code;
        EXPECT_EQ(bad.Fill, zero.Fill) << code;
    }
}

TEST(SampleGeometryTest, SampleFacesCentreOnTheSampleCentre)
{
    // This pair turns the block the same way as code 3, which is why the two can be compared
    // corner by corner.
    const FacePair pair{0, 5};
    const BoxExtents box = ExtentsOf(&Block, pair);
    // The sample is the placed brick's geometry at (110, 110).
    const BoxExtents placed = BrickExtents(Block, 3);
    EXPECT_EQ(Corners(SampleFaceYGeometry(box, pair)), Corners(FaceYGeometry(placed, 3, {110, 110}, 0)));
    EXPECT_EQ(Corners(SampleFaceXGeometry(box, pair)), Corners(FaceXGeometry(placed, 3, {110, 110}, 0)));
    const FaceGeometry up = SampleFaceUpGeometry(box, pair);
    EXPECT_EQ(Corners(up), Corners(FaceUpGeometry(placed, 3, {110, 110}, 0)));

    // Outlines: none on +Y; the top's right and front edges; +X as placed.
    EXPECT_EQ(SampleFaceYGeometry(box, pair).SegmentCount, 0);
    // Unlike the placed top, which outlines its front and left edges, the sample's top runs from
    // corner 1 to 2 to 3 and leaves the left edge bare.
    EXPECT_EQ(Segments(up), (std::vector<QLine>{QLine(up.Corners[1], up.Corners[2]),
                                                QLine(up.Corners[2], up.Corners[3])}));
    EXPECT_EQ(Segments(SampleFaceXGeometry(box, pair)), Segments(FaceXGeometry(placed, 3, {110, 110}, 0)));
}

// The +Y fill depends on a and the top fill on b, and the rows agree on one colour per face
// number: face 2 is 0xFF00A5C3 in either place. The +X fill needs both, as the rows with a = 0
// show. Pair {0, 5} has the corners of code 3 but not its colours.
TEST(SampleGeometryTest, SampleColoursFollowTheFacePairDirectly)
{
    struct Case {
        FacePair pair;
        QRgb y, up, x;
    };
    const Case cases[] = {
        {{0, 5}, 0xFFE3F43B, 0xFFA2920D, 0xFF00A5C3},
        {{4, 0}, 0xFF8E5528, 0xFFE3F43B, 0xFF2882C8},
        {{2, 1}, 0xFF00A5C3, 0xFFE07760, 0xFF2882C8},
        {{0, 2}, 0xFFE3F43B, 0xFF00A5C3, 0xFFA2920D},
        {{0, 3}, 0xFFE3F43B, 0xFF00B074, 0xFF8E5528},
        {{0, 4}, 0xFFE3F43B, 0xFF8E5528, 0xFF00B074},
        // Faces outside 0..5 stay inside the tables.
        {{9, -3}, 0xFFE3F43B, 0xFFE3F43B, 0xFF2882C8},
    };
    for (const Case& c : cases) {
        // The out-of-range pair passes through here as well, so the extents must cope with it too.
        // Its +Y and top fills are those of face 0.
        const BoxExtents box = ExtentsOf(&Block, c.pair);
        EXPECT_EQ(SampleFaceYGeometry(box, c.pair).Fill, c.y) << c.pair.a << "," << c.pair.b;
        EXPECT_EQ(SampleFaceUpGeometry(box, c.pair).Fill, c.up) << c.pair.a << "," << c.pair.b;
        EXPECT_EQ(SampleFaceXGeometry(box, c.pair).Fill, c.x) << c.pair.a << "," << c.pair.b;
    }
}

// With no extents a face still has four corners, all on the sample centre, rather than an empty
// list.
TEST(SampleGeometryTest, EmptyBoxCollapsesOntoTheCentre)
{
    for (const FaceGeometry& face : {SampleFaceYGeometry({}, {0, 5}), SampleFaceUpGeometry({}, {0, 5}),
                                     SampleFaceXGeometry({}, {0, 5})})
        EXPECT_EQ(Corners(face), (std::vector<QPoint>(4, QPoint(110, 110))));
}

} // namespace
