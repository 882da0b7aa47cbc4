// The bond generator against walls, piers and pavements worked out by hand
// for the default brick (215 x 102 x 65 mm) and a 10 mm mortar: a stretcher
// steps 58 units along its length, a header 30, and a course rises 21.

#include "edit/Bonds.h"
#include "edit/BrickSteps.h"
#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

constexpr std::int32_t DefaultBrick = 0;
constexpr std::int32_t HalfBat = 1;
constexpr std::int32_t AlongX = 7; // a stretcher of a wall along X, a header of one along Y
constexpr std::int32_t AlongY = 3;

BrickStyleList BuiltIn() { return BrickStyleList(BuiltInStyles()); }

// The built-in catalogue without its half bat: no closer for the default brick.
BrickStyleList WithoutHalfBat()
{
    BrickStyleList styles = BuiltIn();
    auto& list = styles.Styles();
    list.erase(list.begin() + 1);
    return styles;
}

PlacedBrick Brick(std::int32_t x, std::int32_t y, std::int32_t style, std::int32_t code)
{
    return {.X = x, .Y = y, .StyleId = style, .Rotation = code};
}

int CountOf(const std::vector<PlacedBrick>& course, std::int32_t style, std::int32_t code)
{
    int n = 0;
    for (const PlacedBrick& b : course)
        n += b.StyleId == style && b.Rotation == code;
    return n;
}

TEST(BrickSteps, AreTheInsertKeysArithmetic)
{
    const BrickStyleList styles = BuiltIn();
    struct Case {
        std::int32_t Style, Code, Mortar;
        std::int64_t X, Y, Level;
    } cases[] = {
        {DefaultBrick, 3, 10, 30, 58, 21},  // 102/4 + 5, 215/4 + 5, 65/4 + 5
        {DefaultBrick, 7, 10, 58, 30, 21},
        {DefaultBrick, 3, 15, 32, 60, 23},  // the odd mortar loses its half
        {DefaultBrick, 17, 10, 58, 21, 30}, // on its side: width upright
        {DefaultBrick, 3, 0, 25, 53, 16},
        {999, 3, 10, 58, 58, 58},           // a style not in the catalogue is 215 every way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.Style << " code " << c.Code << " mortar " << c.Mortar);
        EXPECT_EQ(StepAlongX(styles, c.Style, c.Code, c.Mortar), c.X);
        EXPECT_EQ(StepAlongY(styles, c.Style, c.Code, c.Mortar), c.Y);
        EXPECT_EQ(LevelStep(styles, c.Style, c.Code, c.Mortar), c.Level);
    }
    EXPECT_EQ(BrickStep(215, 10), 58);
    EXPECT_EQ(BrickStep(215, 10) / 2, 29); // the half lap
}

TEST(Bonds, StretcherWallOfTenBricksAndThreeCourses)
{
    const LaidWork work = LayWall(BuiltIn(), {.TheBond = Bond::Stretcher, .LengthBricks = 10, .Courses = 3,
                                              .X = 1000, .Y = 2000});
    ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
    EXPECT_EQ(work.LevelStep, 21);
    EXPECT_TRUE(work.Note.isEmpty()) << work.Note.toStdString();
    ASSERT_EQ(work.Courses.size(), 3u);

    std::vector<PlacedBrick> flush;
    for (int i = 0; i < 10; ++i)
        flush.push_back(Brick(1000 + 58 * i, 2000, DefaultBrick, AlongX));
    EXPECT_EQ(work.Courses[0], flush);
    EXPECT_EQ(work.Courses[2], flush);

    // The start edge is 29 before the first brick; the second course starts a
    // half lap (29) in, with a half bat (30) in the lap and another in the 29
    // left at the end, each flush with its end of the wall.
    std::vector<PlacedBrick> lapped = {Brick(986, 2000, HalfBat, AlongX)};
    for (int i = 0; i < 9; ++i)
        lapped.push_back(Brick(1029 + 58 * i, 2000, DefaultBrick, AlongX));
    lapped.push_back(Brick(1536, 2000, HalfBat, AlongX));
    EXPECT_EQ(work.Courses[1], lapped);
    EXPECT_EQ(work.Courses[1][1].X - work.Courses[0][0].X, 29);
}

TEST(Bonds, LengthInMillimetresHoldsTheWholeBricksThatFit)
{
    const BrickStyleList styles = BuiltIn();
    struct Case {
        std::int32_t LengthMm;
        std::size_t Bricks;
    } cases[] = {{2320, 10}, {2319, 9}, {232, 1}, {2440, 10}};
    for (const Case& c : cases) {
        const LaidWork work = LayWall(styles, {.TheBond = Bond::Stack, .LengthMm = c.LengthMm});
        ASSERT_TRUE(work.Error.isEmpty()) << c.LengthMm;
        EXPECT_EQ(CountOf(work.Courses[0], DefaultBrick, AlongX), int(c.Bricks)) << c.LengthMm;
    }
    // 2440 mm is 610 units: ten bricks and a half bat in the 30 left over;
    // 2435 mm leaves 28, too short for it.
    EXPECT_EQ(LayWall(styles, {.LengthMm = 2440}).Courses[0].back(), Brick(580 - 29 + 15, 0, HalfBat, AlongX));
    EXPECT_EQ(LayWall(styles, {.LengthMm = 2435}).Courses[0].size(), 10u);
    // 57 units hold a half bat but no brick: no wall.
    EXPECT_FALSE(LayWall(styles, {.LengthMm = 231}).Error.isEmpty());
}

TEST(Bonds, WithoutACloserTheLappedCoursesLeaveBothEndsToothed)
{
    const LaidWork work = LayWall(WithoutHalfBat(), {.LengthBricks = 10, .Courses = 2});
    ASSERT_TRUE(work.Error.isEmpty());
    ASSERT_EQ(work.Courses[1].size(), 9u);
    EXPECT_EQ(work.Courses[1].front().X, 29);
    EXPECT_EQ(work.Note, QStringLiteral("Both ends of the wall are left toothed. The catalogue holds no closer for "
                                        "Default brick (a style of the same height and width, about half as long)."));
}

TEST(Bonds, ThirdLapAndHeaderBondStepIn)
{
    const LaidWork third = LayWall(BuiltIn(), {.TheBond = Bond::Third, .LengthBricks = 10, .Courses = 2});
    // 19 in: no closer fits there; 39 left at the end takes a half bat.
    EXPECT_EQ(third.Courses[1].front(), Brick(-29 + 19 + 29, 0, DefaultBrick, AlongX));
    EXPECT_EQ(CountOf(third.Courses[1], DefaultBrick, AlongX), 9);
    EXPECT_EQ(CountOf(third.Courses[1], HalfBat, AlongX), 1);
    EXPECT_EQ(third.Note, QStringLiteral("The start of the wall is left toothed."));

    const LaidWork header = LayWall(BuiltIn(), {.TheBond = Bond::Header, .LengthMm = 1200, .Courses = 2,
                                                .Along = WallAxis::Y});
    // 300 units: ten headers of 30, then nine from 15 in.
    ASSERT_EQ(header.Courses[0].size(), 10u);
    EXPECT_EQ(header.Courses[0][1], Brick(0, 30, DefaultBrick, AlongX));
    ASSERT_EQ(header.Courses[1].size(), 9u);
    EXPECT_EQ(header.Courses[1][0], Brick(0, 15, DefaultBrick, AlongX));
    EXPECT_EQ(header.Note, QStringLiteral("Both ends of the wall are left toothed."));
}

TEST(Bonds, EnglishWallOfTwoMetresThreeHundredAndTwenty)
{
    // 580 units. Headers: 19 of 30 (570). Stretchers: 15 in, 9 of 58 in each
    // leaf (to 537), and 43 left: a half bat in each leaf.
    const LaidWork work = LayWall(BuiltIn(), {.TheBond = Bond::English, .LengthMm = 2320, .Courses = 4});
    ASSERT_TRUE(work.Error.isEmpty());
    ASSERT_EQ(work.Courses.size(), 4u);
    for (int k : {0, 2}) {
        EXPECT_EQ(work.Courses[k].size(), 19u);
        EXPECT_EQ(CountOf(work.Courses[k], DefaultBrick, AlongY), 19) << "headers lie across the wall";
        EXPECT_EQ(work.Courses[k][0], Brick(0, 0, DefaultBrick, AlongY));
        EXPECT_EQ(work.Courses[k][18], Brick(540, 0, DefaultBrick, AlongY));
    }
    for (int k : {1, 3}) {
        EXPECT_EQ(CountOf(work.Courses[k], DefaultBrick, AlongX), 18);
        EXPECT_EQ(CountOf(work.Courses[k], HalfBat, AlongX), 2);
        // Two leaves half a width step either side of the headers' line, each
        // stretcher's middle a quarter brick past a header joint.
        EXPECT_EQ(work.Courses[k][0], Brick(29, -15, DefaultBrick, AlongX));
        EXPECT_EQ(work.Courses[k][1], Brick(29, 15, DefaultBrick, AlongX));
        EXPECT_EQ(work.Courses[k].back(), Brick(537, 15, HalfBat, AlongX));
    }
    EXPECT_EQ(work.Note, QStringLiteral("The start of the wall is left toothed."));
}

TEST(Bonds, FlemishWallOfTwoMetresThreeHundredAndTwenty)
{
    // 580 units of header and stretcher (30 + 58 = 88): 6 pairs and a header
    // (558); the next course 44 in: 6 pairs (to 572), no room for a header.
    const LaidWork work = LayWall(BuiltIn(), {.TheBond = Bond::Flemish, .LengthMm = 2320, .Courses = 2});
    ASSERT_TRUE(work.Error.isEmpty());
    EXPECT_EQ(CountOf(work.Courses[0], DefaultBrick, AlongY), 7);
    EXPECT_EQ(CountOf(work.Courses[0], DefaultBrick, AlongX), 12);
    EXPECT_EQ(CountOf(work.Courses[1], DefaultBrick, AlongY), 6);
    EXPECT_EQ(CountOf(work.Courses[1], DefaultBrick, AlongX), 12);
    EXPECT_EQ(work.Courses[0].size() + work.Courses[1].size(), 37u) << "no closers in Flemish courses";
    // Header, the stretcher's two leaves, header...
    EXPECT_EQ(work.Courses[0][0], Brick(0, 0, DefaultBrick, AlongY));
    EXPECT_EQ(work.Courses[0][1], Brick(44, -15, DefaultBrick, AlongX));
    EXPECT_EQ(work.Courses[0][2], Brick(44, 15, DefaultBrick, AlongX));
    EXPECT_EQ(work.Courses[0][3], Brick(88, 0, DefaultBrick, AlongY));
    // Each header of the second course sits on the middle of a stretcher.
    EXPECT_EQ(work.Courses[1][0], Brick(44, 0, DefaultBrick, AlongY));
    EXPECT_EQ(work.Note, QStringLiteral("Both ends of the wall are left toothed."));
}

TEST(Bonds, GardenWallHasOneHeaderCourseToThreeOfStretchers)
{
    const LaidWork work = LayWall(BuiltIn(), {.TheBond = Bond::Garden, .LengthBricks = 10, .Courses = 5});
    ASSERT_EQ(work.Courses.size(), 5u);
    const std::int32_t firstX[] = {0, 29, 58, 29, 0}; // headers, then 15, 44, 15 in from the edge at -15
    for (int k = 0; k < 5; ++k) {
        const bool headers = k % 4 == 0;
        EXPECT_GT(CountOf(work.Courses[k], DefaultBrick, headers ? AlongY : AlongX), 0) << k;
        EXPECT_EQ(CountOf(work.Courses[k], DefaultBrick, headers ? AlongX : AlongY), 0) << k;
        EXPECT_EQ(work.Courses[k].front().X, firstX[k]) << k;
    }
}

// The squares of the pier's grid (30 apart from its start) that a brick covers.
std::vector<std::pair<int, int>> SquaresOf(const PlacedBrick& b, int x0, int y0)
{
    const int c = 30;
    if (b.StyleId == HalfBat)
        return {{(b.X - x0) / c, (b.Y - y0) / c}};
    if (b.Rotation == AlongX) {
        const int i = (b.X - x0 - c / 2) / c, j = (b.Y - y0) / c;
        return {{i, j}, {i + 1, j}};
    }
    const int i = (b.X - x0) / c, j = (b.Y - y0 - c / 2) / c;
    return {{i, j}, {i, j + 1}};
}

void ExpectCoversSquare(const std::vector<PlacedBrick>& course, int side, int x0, int y0, bool hollowMiddle)
{
    std::map<std::pair<int, int>, int> covered;
    for (const PlacedBrick& b : course)
        for (const auto& square : SquaresOf(b, x0, y0))
            ++covered[square];
    int inside = 0;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            const bool middle = hollowMiddle && i == 1 && j == 1;
            const std::pair<int, int> square(i, j);
            EXPECT_EQ(covered.count(square) ? covered[square] : 0, middle ? 0 : 1) << "square " << i << "," << j;
            inside += covered.count(square) ? 1 : 0;
        }
    EXPECT_EQ(int(covered.size()), inside) << "a brick reaches outside the pier";
}

TEST(Bonds, PiersFillTheirSquareEveryCourseAndTurnTheBond)
{
    const LaidWork half = LayWall(BuiltIn(), {.TheBond = Bond::PierOneAndHalf, .Courses = 2, .X = 300, .Y = 600});
    ASSERT_TRUE(half.Error.isEmpty());
    EXPECT_TRUE(half.Note.isEmpty());
    for (const auto& course : half.Courses) {
        ASSERT_EQ(course.size(), 5u);
        EXPECT_EQ(course.back(), Brick(330, 630, HalfBat, AlongY));
        ExpectCoversSquare(course, 3, 300, 600, false);
    }
    EXPECT_EQ(half.Courses[0][0], Brick(315, 600, DefaultBrick, AlongX));
    EXPECT_EQ(half.Courses[1][0], Brick(300, 615, DefaultBrick, AlongY));

    const LaidWork two = LayWall(BuiltIn(), {.TheBond = Bond::PierTwo, .Courses = 2});
    for (const auto& course : two.Courses) {
        ASSERT_EQ(course.size(), 8u);
        EXPECT_EQ(CountOf(course, DefaultBrick, AlongX), 4);
        ExpectCoversSquare(course, 4, 0, 0, false);
    }
    EXPECT_NE(two.Courses[0], two.Courses[1]);

    const LaidWork hollow = LayWall(WithoutHalfBat(), {.TheBond = Bond::PierOneAndHalf});
    ASSERT_EQ(hollow.Courses[0].size(), 4u);
    ExpectCoversSquare(hollow.Courses[0], 3, 0, 0, true);
    EXPECT_TRUE(hollow.Note.startsWith(QStringLiteral("The middle of the pier is left hollow")));
}

TEST(Bonds, PavementsOfFourHundredAndEightyMillimetresSquare)
{
    // 120 units a side: 4 width steps of 30, 2 length steps of 58.
    const BrickStyleList styles = BuiltIn();
    struct Case {
        PavingPattern Pattern;
        std::int32_t Width, Length;
        std::size_t Bricks;
    } cases[] = {
        {PavingPattern::Stack, 480, 480, 8},
        {PavingPattern::Stretcher, 480, 480, 10}, // columns 1 and 3: half bat, brick, half bat
        {PavingPattern::BasketWeave, 480, 480, 8},
        // Squares with x - y = 0 (mod 4) start a brick along X: (0,0) (1,1)
        // (2,2); x - y = 3 one along Y: (3,0) (0,1) (1,2).
        {PavingPattern::Herringbone, 480, 480, 6},
        // 8 by 4 squares: along X from (0,0) (4,0) (1,1) (5,1) (2,2) (6,2)
        // (3,3); along Y from (3,0) (7,0) (0,1) (4,1) (1,2) (5,2).
        {PavingPattern::Herringbone, 960, 480, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PatternName(c.Pattern).toStdString());
        const LaidWork work =
            LayPavement(styles, {.Pattern = c.Pattern, .WidthMm = c.Width, .LengthMm = c.Length, .X = 10, .Y = 20});
        ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
        ASSERT_EQ(work.Courses.size(), 1u);
        EXPECT_EQ(work.BrickCount(), c.Bricks);
        // Every brick is whole inside the rectangle and none overlaps another.
        std::set<std::pair<int, int>> squares;
        for (const PlacedBrick& b : work.Courses[0]) {
            const bool x = b.Rotation == AlongX;
            const int halfX = int(StepAlongX(styles, b.StyleId, b.Rotation, 10) / 2);
            const int halfY = int(StepAlongY(styles, b.StyleId, b.Rotation, 10) / 2);
            EXPECT_GE(b.X - halfX, 10);
            EXPECT_LE(b.X + halfX, 10 + c.Width / 4);
            EXPECT_GE(b.Y - halfY, 20);
            EXPECT_LE(b.Y + halfY, 20 + c.Length / 4);
            if (c.Pattern == PavingPattern::Herringbone || c.Pattern == PavingPattern::BasketWeave) {
                // Bricks on the squares 30 apart: along X over (i, j) and (i + 1, j).
                const int i = (b.X - 10 - (x ? 30 : 15)) / 30, j = (b.Y - 20 - (x ? 15 : 30)) / 30;
                for (int k = 0; k < 2; ++k)
                    EXPECT_TRUE(squares.insert({i + (x ? k : 0), j + (x ? 0 : k)}).second)
                        << "brick at " << b.X << "," << b.Y << " overlaps";
            }
        }
    }
    const LaidWork herring = LayPavement(styles, {.Pattern = PavingPattern::Herringbone, .WidthMm = 480, .LengthMm = 480});
    EXPECT_EQ(herring.Courses[0][0], Brick(30, 15, DefaultBrick, AlongX));
    EXPECT_EQ(herring.Courses[0][1], Brick(105, 30, DefaultBrick, AlongY));
}

TEST(Bonds, RefusesWhatCannotBeLaid)
{
    const BrickStyleList styles = BuiltIn();
    EXPECT_FALSE(LayWall(styles, {.StyleId = 77, .LengthBricks = 3}).Error.isEmpty());
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 3, .Courses = 0}).Error.isEmpty());
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 3, .Courses = 51}).Error.isEmpty());
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 3, .MortarWidth = -2}).Error.isEmpty());
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 1000000, .Courses = 50}).Error.isEmpty()) << "too many bricks";
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 10, .X = std::numeric_limits<std::int32_t>::max() - 100}).Error.isEmpty());
    EXPECT_FALSE(LayPavement(styles, {.Pattern = PavingPattern::Herringbone, .StyleId = 9, .WidthMm = 5000,
                                      .LengthMm = 5000}).Error.isEmpty())
        << "a block four times as long as it is wide";
    EXPECT_FALSE(LayPavement(styles, {.WidthMm = 100, .LengthMm = 100}).Error.isEmpty());
    // A style with no size steps 0 with no mortar, and would never end a course.
    BrickStyleList flat = styles;
    flat.Styles()[0].Width = 0;
    EXPECT_FALSE(LayWall(flat, {.LengthBricks = 3, .MortarWidth = 0}).Error.isEmpty());
    for (const LaidWork& bad : {LayWall(styles, {.StyleId = 77, .LengthBricks = 3}),
                                LayPavement(styles, {.WidthMm = 100, .LengthMm = 100})})
        EXPECT_TRUE(bad.Courses.empty());
}

TEST(Bonds, NamesRoundTrip)
{
    for (Bond bond : AllBonds())
        EXPECT_EQ(BondFromName(BondName(bond)), bond);
    EXPECT_EQ(BondFromName(u"pier-1.5"), Bond::PierOneAndHalf);
    EXPECT_FALSE(BondFromName(u"English"));
    EXPECT_EQ(PatternFromName(u"herringbone"), PavingPattern::Herringbone);
    EXPECT_FALSE(PatternFromName(u"basketweave"));
}

TEST(Bonds, CloserIsTheSameSectionAndAboutHalfLessAJoint)
{
    BrickStyleList styles = BuiltIn();
    const BrickStyle& brick = styles.Styles()[0];
    ASSERT_NE(FindCloser(styles, brick, 10), nullptr);
    EXPECT_EQ(FindCloser(styles, brick, 10)->Id, HalfBat);
    // 102 is within 10 of 107.5 (no joint) and of 92.5 (30 mm), not of 87.5 (40 mm).
    EXPECT_NE(FindCloser(styles, brick, 0), nullptr);
    EXPECT_NE(FindCloser(styles, brick, 30), nullptr);
    EXPECT_EQ(FindCloser(styles, brick, 40), nullptr);
    styles.Styles()[1].Height = 66;
    EXPECT_EQ(FindCloser(styles, brick, 10), nullptr);
}

} // namespace
