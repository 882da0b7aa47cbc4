// The wall ties of a cavity run against hand counts: the staggered grid, the
// reveals' columns, none in an opening, every one on a bed joint.
#include "edit/WallTies.h"
#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The default brick with 10 mm joints: 75 mm courses.
const BrickStyle& Brick()
{
    static const BrickStyleList styles = BuiltInStyles();
    return *styles.Find(0);
}

std::vector<WallTie> Ties(double length, int courses, std::vector<PlanOpening> openings = {})
{
    return WallTiesOfRun(length, courses, openings, 1, Brick(), 10);
}

std::multiset<std::pair<double, int>> Places(const std::vector<WallTie>& ties)
{
    std::multiset<std::pair<double, int>> places;
    for (const WallTie& tie : ties) {
        EXPECT_DOUBLE_EQ(tie.HeightMm, tie.Course * 75.0); // on a bed joint
        places.insert({tie.AlongMm, tie.Course});
    }
    return places;
}

} // namespace

// 3,000 x 1,200 mm is 16 courses. Rows every 6 courses from the 3rd: courses
// 3, 9 and 15 (225, 675, 1,125 mm; 21 passes the top). Rows 1 and 3 at 225,
// 1,125, 2,025, 2,925 mm along (4 each), row 2 staggered at 675, 1,575,
// 2,475 (3; 3,375 passes the end): 11 ties.
TEST(WallTies, APlainRunByHand)
{
    const std::vector<WallTie> ties = Ties(3000, 16);
    EXPECT_EQ(Places(ties), (std::multiset<std::pair<double, int>>{
                                {225, 3}, {1125, 3}, {2025, 3}, {2925, 3}, {675, 9}, {1575, 9}, {2475, 9},
                                {225, 15}, {1125, 15}, {2025, 15}, {2925, 15}}));
    EXPECT_EQ(ties.size(), 11u);
}

// The same run 2,400 mm high (32 courses: rows on 3, 9, 15, 21, 27) with a
// 900 mm opening from 1,050 to 1,950, sill 900 (course 12) and head 2,100
// (course 28). The grid keeps rows 3 and 9 whole (4 + 3); between sill and
// head it drops ties within 225 mm of the opening (825 to 2,175 mm): row 15
// keeps 225 and 2,925, row 21 keeps 675 and 2,475, row 27 keeps 225 and
// 2,925 (6). The reveals take 150 mm outside each (900 and 2,100 mm) a tie
// every 4 courses from 2 above the sill: courses 14, 18, 22, 26 (8). 21 ties.
TEST(WallTies, TheRevealsOfAnOpeningByHand)
{
    const std::vector<WallTie> ties = Ties(3000, 32, {{1, 1050, 900, 900, 2100}});
    std::multiset<std::pair<double, int>> expected = {{225, 3}, {1125, 3}, {2025, 3}, {2925, 3}, {675, 9},
                                                       {1575, 9}, {2475, 9}, {225, 15}, {2925, 15}, {675, 21},
                                                       {2475, 21}, {225, 27}, {2925, 27}};
    for (int course : {14, 18, 22, 26}) {
        expected.insert({900, course});
        expected.insert({2100, course});
    }
    EXPECT_EQ(Places(ties), expected);
    for (const WallTie& tie : ties)
        EXPECT_FALSE(tie.AlongMm >= 1050 && tie.AlongMm <= 1950 && tie.HeightMm >= 900 && tie.HeightMm <= 2100)
            << tie.AlongMm << " " << tie.HeightMm;
    // An opening on another run leaves the whole grid: rows of 4, 3, 4, 3, 4.
    EXPECT_EQ(Places(Ties(3000, 32, {{2, 1050, 900, 900, 2100}})).size(), 18u);
}

// Shorter than 900 mm, one tie a row at the middle, and none at all on a wall
// too low for a row.
TEST(WallTies, ARunShorterThanTheSpacing)
{
    EXPECT_EQ(Places(Ties(600, 16)), (std::multiset<std::pair<double, int>>{{300, 3}, {300, 9}, {300, 15}}));
    EXPECT_TRUE(Ties(600, 1).empty());
    EXPECT_TRUE(Ties(0, 16).empty());
}

// A 9 x 2.7 m wall (36 courses): 6 rows of 10 ties, 60 on 24.3 m2.
TEST(WallTies, AboutTwoAndAHalfASquareMetreOnALargeWall)
{
    const std::vector<WallTie> ties = Ties(9000, 36);
    EXPECT_EQ(ties.size(), 60u);
    EXPECT_NEAR(double(ties.size()) / (9.0 * 2.7), 2.5, 0.1);
}

// Only a cavity wall has ties; the run's length and courses come from the plan.
TEST(WallTies, ThePlanGivesTheRun)
{
    WallPlan plan;
    plan.StyleId = 0;
    plan.Type = WallType::Cavity;
    plan.CavityMm = 75;
    plan.InnerStyleId = 22;
    plan.HeightMm = 1200;
    plan.Lines = {{{{0, 0}, {3000, 0}, {3000, 600}}, false}};
    const BrickStyleList styles = BuiltInStyles();
    EXPECT_EQ(WallTies(plan, 1, styles, 10), Ties(3000, 16));
    EXPECT_EQ(WallTies(plan, 2, styles, 10), Ties(600, 16));
    EXPECT_TRUE(WallTies(plan, 3, styles, 10).empty());
    plan.Type = WallType::HalfBrick;
    EXPECT_TRUE(WallTies(plan, 1, styles, 10).empty());
}

// Two windows 200 mm apart: the pier between takes both reveals' columns (at
// 2,000 and 2,100 mm). 100 mm apart, each reveal's tie would land in the
// other window: the pier takes one tie a course, at its middle (2,000 mm).
TEST(WallTies, NoRevealTieFallsInTheNextOpening)
{
    const struct {
        std::int32_t SecondFrom;
        std::vector<double> Pier;
    } cases[] = {{2150, {2000, 2100}}, {2050, {2000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SecondFrom);
        const std::vector<PlanOpening> windows = {{1, 1050, 900, 900, 2100}, {1, c.SecondFrom, 600, 900, 2100}};
        const std::vector<WallTie> ties = Ties(3000, 32, windows);
        for (const WallTie& tie : ties)
            for (const PlanOpening& w : windows)
                EXPECT_FALSE(tie.AlongMm >= w.FromMm && tie.AlongMm <= w.FromMm + w.WidthMm &&
                             tie.HeightMm >= w.SillMm && tie.HeightMm <= w.HeadMm)
                    << tie.AlongMm << " " << tie.HeightMm;
        const std::multiset<std::pair<double, int>> places = Places(ties);
        for (int course : {14, 18, 22, 26}) {
            std::vector<double> pier;
            for (const auto& [along, on] : places)
                if (on == course && along > 1950 && along < c.SecondFrom)
                    pier.push_back(along);
            EXPECT_EQ(pier, c.Pier) << course;
        }
    }
}
