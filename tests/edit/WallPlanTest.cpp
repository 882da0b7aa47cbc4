// The wall plan: its runs and faces, what each run's ends meet, the courses
// of its height, openings on course lines, and every check that refuses it.

#include "edit/WallPlan.h"
#include "edit/WallPlanCheck.h"
#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 6 x 4 m cavity house drawn anticlockwise, a door and a window on run 1,
// a pier on run 3.
WallPlan House()
{
    // Other tests lean on these numbers. The window covers 900 to 2100 mm of run 1 and the door
    // 3600 to 4500, both clear of each other and of the corners. Run numbers in openings and piers
    // count from 1. The closed flag adds the fourth run, from the last corner back to the first.
    WallPlan plan;
    plan.TheBond = Bond::Flemish;
    plan.StyleId = 0;
    plan.Type = WallType::Cavity;
    plan.CavityMm = 75;
    plan.InnerStyleId = 22;
    plan.HeightMm = 2400;
    plan.Lines = {{{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, true}};
    plan.Openings = {{1, 900, 1200, 900, 2100}, {1, 3600, 900, 0, 2100}};
    plan.Piers = {{3, 2000, PierProjection::HalfBrick}};
    return plan;
}

WallPlan OpenLines(std::vector<WallLine> lines)
{
    // Sets only the height and the lines; the rest keeps the plan's defaults. Despite the name, a
    // line may still be marked closed, as the clockwise outline is.
    WallPlan plan;
    plan.HeightMm = 1200;
    plan.Lines = std::move(lines);
    return plan;
}

// A default RunEnd means the run meets nothing. The helpers below name the run that is met,
// counted from 1, and a junction adds how far along that run it lies in mm.
RunEnd Stopped() { return {}; }
RunEnd Corner(int run) { return {EndKind::Corner, run, 0}; }
RunEnd Junction(int run, std::int64_t at) { return {EndKind::Junction, run, at}; }

TEST(WallPlanTest, RunsOfAClosedOutlineAndTheSideTheWallLies)
{
    const std::vector<PlanRun> runs = House().Runs();
    ASSERT_EQ(runs.size(), 4u);
    // The outline goes right, up, left and down with Y pointing up. Each expected back is the unit
    // step to the left of its direction: for PlusX that is 0,1.
    const RunDirection directions[] = {RunDirection::PlusX, RunDirection::PlusY, RunDirection::MinusX, RunDirection::MinusY};
    const std::int64_t lengths[] = {6000, 4000, 6000, 4000};
    // Anticlockwise: the inside, where the wall lies behind its outside face, is on the left.
    const PlanPoint backs[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].Number, i + 1);
        EXPECT_EQ(runs[i].Direction, directions[i]) << i;
        EXPECT_EQ(runs[i].LengthMm, lengths[i]) << i;
        EXPECT_EQ(runs[i].Back, backs[i]) << i;
    }
    // No corner is listed twice; the closing run gets its end from the first corner.
    EXPECT_EQ(runs[3].Start, (PlanPoint{0, 4000}));
    EXPECT_EQ(runs[3].End, (PlanPoint{0, 0}));

    // Drawn clockwise, the wall still lies inside.
    const WallPlan clockwise = OpenLines({{{{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}}, true}});
    EXPECT_EQ(clockwise.Runs()[0].Back, (PlanPoint{1, 0}));
    EXPECT_EQ(clockwise.Runs()[1].Back, (PlanPoint{0, -1}));
    // An open line names its left face: the wall lies to the right.
    const WallPlan open = OpenLines({{{{0, 0}, {6000, 0}, {6000, 4000}}, false}});
    // The same first run, 0,0 to 6000,0, has its back at 0,1 in the closed house and at 0,-1 here.
    // Closing a line can therefore move the wall to the other side of it.
    EXPECT_EQ(open.Runs()[0].Back, (PlanPoint{0, -1}));
    EXPECT_EQ(open.Runs()[1].Back, (PlanPoint{1, 0}));

    // Runs are numbered on over the lines.
    const WallPlan two = OpenLines({{{{0, 0}, {3000, 0}}, false}, {{{0, 5000}, {0, 8000}, {2000, 8000}}, false}});
    EXPECT_EQ(two.RunCount(), 3);
    EXPECT_EQ(two.FirstRuns(), (std::vector<int>{1, 2}));
    EXPECT_EQ(two.Runs()[2].Line, 1);
    EXPECT_EQ(two.Runs()[2].Start, (PlanPoint{0, 8000}));
}

TEST(WallPlanTest, NeighboursAtCornersJunctionsAndStoppedEnds)
{
    struct Case {
        const char* Name;
        WallPlan Plan;
        // Needed to place the back face, since the plan's lines give only the named one.
        double Thickness;
        std::vector<std::pair<RunEnd, RunEnd>> Ends; // per run: start, end
    };
    // A junction is recorded on the stem alone; the main wall's own ends stay stopped. The match
    // is exact: with thickness 102, a stem ending at Y -102 meets the wall and one at -103 does
    // not. Two separate lines that share an end point form a corner just as two runs of one line
    // do.
    const std::vector<Case> cases = {
        {"closed rectangle", House(), 317,
         {{Corner(4), Corner(2)}, {Corner(1), Corner(3)}, {Corner(2), Corner(4)}, {Corner(3), Corner(1)}}},
        {"L of one line", OpenLines({{{{0, 0}, {3000, 0}, {3000, 3000}}, false}}), 102,
         {{Stopped(), Corner(2)}, {Corner(1), Stopped()}}},
        {"L of two lines", OpenLines({{{{0, 0}, {3000, 0}}, false}, {{{3000, 0}, {3000, 3000}}, false}}), 102,
         {{Stopped(), Corner(2)}, {Corner(1), Stopped()}}},
        // The stem stops at the main wall's back face, 102 mm behind its named face.
        {"T to the back face", OpenLines({{{{0, 0}, {6000, 0}}, false}, {{{3000, -3000}, {3000, -102}}, false}}), 102,
         {{Stopped(), Stopped()}, {Stopped(), Junction(1, 3000)}}},
        {"T short of the back face", OpenLines({{{{0, 0}, {6000, 0}}, false}, {{{3000, -3000}, {3000, -103}}, false}}),
         102, {{Stopped(), Stopped()}, {Stopped(), Stopped()}}},
        {"T without a thickness", OpenLines({{{{0, 0}, {6000, 0}}, false}, {{{3000, -3000}, {3000, -102}}, false}}), 0,
         {{Stopped(), Stopped()}, {Stopped(), Stopped()}}},
        {"T on the named face", OpenLines({{{{0, 0}, {6000, 0}}, false}, {{{2000, 3000}, {2000, 0}}, false}}), 102,
         {{Stopped(), Stopped()}, {Stopped(), Junction(1, 2000)}}},
        {"cross wall inside the house",
         [] {
             // The cross wall spans between the inner faces: 317 mm in from run 1, and 4000 - 317
             // = 3683 at run 3. Run 3 starts at X 6000 and goes back, so X 3000 is 3000 mm along
             // it as well.
             WallPlan plan = House();
             plan.Lines.push_back({{{3000, 317}, {3000, 3683}}, false});
             return plan;
         }(),
         317,
         {{Corner(4), Corner(2)}, {Corner(1), Corner(3)}, {Corner(2), Corner(4)}, {Corner(3), Corner(1)},
          {Junction(1, 3000), Junction(3, 3000)}}},
    };
    for (const Case& c : cases) {
        const std::vector<RunNeighbours> ends = c.Plan.Neighbours(c.Thickness);
        // Has to stop the test on a mismatch, because the loop indexes the expected ends by the
        // actual count.
        ASSERT_EQ(ends.size(), c.Ends.size()) << c.Name;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            EXPECT_EQ(ends[i].Start, c.Ends[i].first) << c.Name << ", run " << i + 1 << " start";
            EXPECT_EQ(ends[i].End, c.Ends[i].second) << c.Name << ", run " << i + 1 << " end";
        }
    }
}

TEST(WallPlanTest, CoursesThicknessAndTypeOfTheStyle)
{
    const BrickStyleList styles = BuiltInStyles();
    WallPlan plan = House();
    // The top course needs no joint above it, so one joint is added to the height before dividing:
    // 32 courses take 32 * 65 + 31 * 10 = 2390 mm of the 2400.
    EXPECT_EQ(plan.Courses(styles, 10), 32); // floor(2410 / 75)
    plan.HeightMm = 1200;
    EXPECT_EQ(plan.Courses(styles, 10), 16);
    plan.HeightMm = 2400;
    EXPECT_EQ(plan.Courses(styles, 0), 36); // floor(2400 / 65)
    plan.StyleId = 999;
    // A style the catalogue lacks gives no courses.
    EXPECT_EQ(plan.Courses(styles, 10), 0);

    plan = House();
    // Outer brick, cavity and inner style 22 added up: 317 mm, the figure the neighbour cases use.
    EXPECT_EQ(plan.ThicknessMm(styles), 102.0 + 75 + 140);
    plan.Type = WallType::OneBrick;
    // The cavity and inner style are still set in the plan but count only for a cavity wall.
    EXPECT_EQ(plan.ThicknessMm(styles), 215.0);
    // With no type set, the bond decides: Flemish gives one brick, Stretcher half a brick.
    plan.Type.reset();
    EXPECT_EQ(plan.TypeToLay(), WallType::OneBrick); // Flemish is one brick thick
    plan.TheBond = Bond::Stretcher;
    EXPECT_EQ(plan.TypeToLay(), WallType::HalfBrick);
    EXPECT_EQ(plan.ThicknessMm(styles), 102.0);
    // Equal to one and a half bricks with their joints, less one joint: 1.5 * 225 - 10.
    EXPECT_EQ(PierWidthMm(*styles.Find(0), 10), 327.5);
}

TEST(WallPlanTest, SillsAndHeadsGoToTheNearestCourseLine)
{
    // Copied within this statement, while the temporary style list still exists.
    const BrickStyle brick = *BuiltInStyles().Find(0);
    struct Case {
        std::int32_t Sill, Head, Mortar;
        int SillCourse, HeadCourse;
        const char* Said;
    };
    // With mortar 10 a course is 75 mm: 937 / 75 = 12.49 goes down to 12, and 2138 / 75 = 28.51
    // goes up to 29, which is 2175 mm. The text mentions rounding only where the value moved, and
    // one course is written in the singular.
    const Case cases[] = {
        {900, 2100, 10, 12, 28, "sill 900 mm (12 courses), head 2,100 mm (28 courses)"},
        {905, 2130, 10, 12, 28, "sill 905 mm rounded to 900 mm (12 courses), head 2,130 mm rounded to 2,100 mm (28 courses)"},
        {937, 2138, 10, 12, 29, "sill 937 mm rounded to 900 mm (12 courses), head 2,138 mm rounded to 2,175 mm (29 courses)"},
        {0, 75, 10, 0, 1, "sill 0 mm (0 courses), head 75 mm (1 course)"},
        // A half course rounds up: 38 of a 76 mm course.
        {38, 113, 11, 1, 1, "sill 38 mm rounded to 76 mm (1 course), head 113 mm rounded to 76 mm (1 course)"},
    };
    for (const Case& c : cases) {
        const RoundedOpening r = RoundToCourses({1, 0, 900, c.Sill, c.Head}, brick, c.Mortar);
        EXPECT_EQ(r.SillCourse, c.SillCourse) << c.Said;
        EXPECT_EQ(r.HeadCourse, c.HeadCourse) << c.Said;
        // Course line n lies at n times brick height plus joint, measured from the foot of the
        // wall.
        EXPECT_EQ(r.SillMm, double(c.SillCourse) * (65 + c.Mortar)) << c.Said;
        EXPECT_EQ(r.HeadMm, double(c.HeadCourse) * (65 + c.Mortar)) << c.Said;
        EXPECT_EQ(r.Said, QString::fromUtf8(c.Said));
    }
}

TEST(WallPlanTest, EachCheckNamesWhatIsWrongAndWhere)
{
    const BrickStyleList styles = BuiltInStyles();
    // The unchanged house must pass every check, so the problem each case expects comes from its
    // own change.
    ASSERT_EQ(CheckWallPlan(House(), styles, 10), std::vector<PlanProblem>{});
    struct Case {
        std::function<void(WallPlan&)> Change;
        PlanProblem Expected;
    };
    // The corners are captured by value because the returned function runs after this call has
    // ended. It replaces the walls only; the house's openings and pier stay and may refer to runs
    // that no longer exist.
    const auto walls = [](std::vector<PlanPoint> corners, bool closed = false) {
        return [=](WallPlan& p) { p.Lines = {{corners, closed}}; };
    };
    // The index in a problem counts from 0 and the text from 1, so index 2 goes with opening 3.
    // Lengths are worked out from the house: height 4000 gives 4010 / 75 = 53 courses, over the 50
    // layers, and a pier from 5800 is 327.5 mm wide and is reported as ending at 6,128.
    const Case cases[] = {
        {[](WallPlan& p) { p.Lines[0].Corners[2] = {6000, 4100}; },
         {PlanPart::Walls, 0, "run 3 from 6000,4100 to 0,4000 is not along X or Y"}},
        {walls({{0, 0}, {0, 0}, {3000, 0}}), {PlanPart::Walls, 0, "run 1 from 0,0 to 0,0 has no length"}},
        {[](WallPlan& p) { p.Lines.push_back({{{0, 5000}, {200, 5000}}, false}); },
         {PlanPart::Walls, 1, "run 5 is 200 mm long, shorter than a brick (215 mm)"}},
        {walls({{0, 0}, {3000, 0}, {6000, 0}}), {PlanPart::Walls, 0, "runs 1 and 2 go straight on at 3000,0: make them one run"}},
        {walls({{0, 0}, {3000, 0}, {1000, 0}}), {PlanPart::Walls, 0, "run 2 turns back along run 1 at 3000,0"}},
        {[](WallPlan& p) { p.Lines.clear(); }, {PlanPart::Plan, 0, "the plan has no walls"}},
        {[](WallPlan& p) { p.Lines.push_back({{{0, 0}}, false}); },
         {PlanPart::Walls, 1, "a wall line needs at least two corners"}},
        {[](WallPlan& p) { p.Openings.push_back({1, 5500, 900, 0, 2100}); },
         {PlanPart::Opening, 2, "opening 3 ends at 6,400 mm, past the end of run 1 at 6,000 mm"}},
        {[](WallPlan& p) { p.Openings.push_back({1, 2000, 600, 900, 2100}); },
         {PlanPart::Opening, 2, "openings 1 and 3 on run 1 overlap"}},
        // The long one reaches past the next: the third still overlaps it.
        {[](WallPlan& p) { p.Openings = {{2, 0, 3000, 0, 2100}, {2, 500, 100, 0, 2100}, {2, 2000, 100, 0, 2100}}; },
         {PlanPart::Opening, 2, "openings 1 and 3 on run 2 overlap"}},
        // The second reaches further than the first: the third overlaps it alone.
        {[](WallPlan& p) { p.Openings = {{2, 0, 100, 0, 2100}, {2, 50, 1000, 0, 2100}, {2, 900, 100, 0, 2100}}; },
         {PlanPart::Opening, 2, "openings 2 and 3 on run 2 overlap"}},
        {[](WallPlan& p) { p.Openings[0].HeadMm = 900; },
         {PlanPart::Opening, 0, "opening 1: its head (900 mm) is not above its sill (900 mm)"}},
        {[](WallPlan& p) { p.Openings[1].HeadMm = 2500; },
         {PlanPart::Opening, 1, "opening 2: its head (2,500 mm) is above the wall's top (2,400 mm)"}},
        {[](WallPlan& p) { p.Openings[0].HeadMm = 920; },
         {PlanPart::Opening, 0,
          "opening 1: its sill and head round to the same course line (sill 900 mm (12 courses), head 920 mm "
          "rounded to 900 mm (12 courses))"}},
        {[](WallPlan& p) { p.Openings[0].Run = 9; }, {PlanPart::Opening, 0, "opening 1 is on run 9: the plan has 4 runs"}},
        {[](WallPlan& p) { p.HeightMm = 50; },
         {PlanPart::Height, 0, "height 50 mm makes no whole course (a course is 75 mm with its joint)"}},
        {[](WallPlan& p) { p.HeightMm = 4000; }, {PlanPart::Height, 0, "height 4,000 mm makes 53 courses: a drawing has 50 layers"}},
        {[](WallPlan& p) { p.Piers[0].FromMm = 5800; },
         {PlanPart::Pier, 0, "pier 1 ends at 6,128 mm, past the end of run 3 at 6,000 mm"}},
        {[](WallPlan& p) { p.Piers.push_back({1, 1000, PierProjection::OneBrick}); },
         {PlanPart::Pier, 1, "pier 2 stands in opening 1"}},
        {[](WallPlan& p) { p.Piers[0].Run = 5; }, {PlanPart::Pier, 0, "pier 1 is on run 5: the plan has 4 runs"}},
        {[](WallPlan& p) { p.StyleId = 999; }, {PlanPart::Style, 0, "style 999 is not in the catalogue"}},
        {[](WallPlan& p) { p.InnerStyleId = 999; }, {PlanPart::Type, 0, "inner style 999 is not in the catalogue"}},
        {[](WallPlan& p) { p.CavityMm = 0; }, {PlanPart::Type, 0, "a cavity wall needs a cavity above 0 mm"}},
        {[](WallPlan& p) { p.TheBond = Bond::PierTwo; }, {PlanPart::Bond, 0, "bond pier-2 lays a pier, not a wall"}},
    };
    for (const Case& c : cases) {
        // A fresh house for each case, so changes do not add up.
        WallPlan plan = House();
        c.Change(plan);
        const std::vector<PlanProblem> problems = CheckWallPlan(plan, styles, 10);
        // Looks for the expected problem anywhere in the list, since one change can upset several
        // checks at once. On failure the message shows the first problem found, if there is one.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.Expected), problems.end())
            << c.Expected.Text.toStdString() << "\n  first of " << problems.size() << ": "
            << (problems.empty() ? std::string() : problems[0].Text.toStdString());
    }
}

} // namespace
