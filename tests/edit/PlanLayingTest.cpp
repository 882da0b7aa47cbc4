// Wall plans laid and checked as a bricklayer checks them, in millimetres:
// the default brick is 215 x 102 x 65 with 10 mm joints, so a stretcher
// comes every 225 mm, a header every 112.5 and a course every 75; a queen
// closer shows 46 mm, a three-quarter bat 160 (the catalogue's sizes).

#include "edit/PlanBricks.h"

#include "edit/LayWork.h"
#include "edit/PlanFile.h"
#include "edit/WallPlanCheck.h"
#include "edit/WallTies.h"
#include "model/DrawingState.h"
#include "support/NewWindowSettings.h"

#include <QUndoStack>

using namespace planbricks;

namespace {

constexpr std::int32_t Brick = 0, HalfBat = 1, Lintel1200 = 14, Lintel1500 = 15, Block = 9, Queen = 51,
                       ThreeQuarter = 52;

// An L of two 3 m runs whose named faces are the outside: y = 0 and x = 0,
// the wall behind them at y > 0 and x > 0.
WallPlan OutsideL(Bond bond, std::int32_t run = 3000, std::int32_t height = 600)
{
    return Plan(bond, std::nullopt, height, {{run, 0}, {0, 0}, {0, run}});
}

// The first piece on a face from the corner at the origin: along X on y = 0,
// along Y on x = 0.
double FirstOnFace(const std::vector<Box>& boxes, bool alongX)
{
    double best = 1e9, length = 0;
    for (const Box& b : boxes) {
        const double lo = alongX ? b.Y0 : b.X0;
        const double from = alongX ? b.X0 : b.Y0;
        if (std::abs(lo) <= 3 && from < best) {
            best = from;
            length = alongX ? b.X1 - b.X0 : b.Y1 - b.Y0;
        }
    }
    return length;
}

const Box* At(const std::vector<Box>& boxes, double x, double y)
{
    for (const Box& b : boxes)
        if (x > b.X0 && x < b.X1 && y > b.Y0 && y < b.Y1)
            return &b;
    return nullptr;
}

} // namespace

// In every bond the two runs' courses interlock at the quoin: in each course
// one run's end brick passes across the other's end, so one face shows a
// longer piece from the corner than the other (a brick's side against its
// end), the other way round in the next course; and no joint on either face stands over the one below
// within 700 mm of the corner. Stack bond has straight joints by design.
TEST(PlanCorners, InterlockInEveryBond)
{
    const BrickStyleList styles = Brickwork();
    for (Bond bond : {Bond::Stretcher, Bond::Third, Bond::Header, Bond::English, Bond::Flemish, Bond::Garden}) {
        SCOPED_TRACE(qPrintable(BondName(bond)));
        const LaidPlan laid = LayPlan(OutsideL(bond), styles, 10);
        ASSERT_TRUE(laid.Work.Error.isEmpty()) << qPrintable(laid.Work.Error);
        ASSERT_EQ(laid.Work.Courses.size(), 8u);
        EXPECT_EQ(Overlaps(laid.Work, styles), 0);
        EXPECT_EQ(StraightJoints(laid.Work, styles, true, 0, 0, 700), 0);
        EXPECT_EQ(StraightJoints(laid.Work, styles, false, 0, 0, 700), 0);
        // The face that shows the longer piece at the corner changes every course.
        std::optional<bool> before;
        for (std::size_t c = 0; c < laid.Work.Courses.size(); ++c) {
            const std::vector<Box> boxes = BoxesOf(laid.Work.Courses[c], styles);
            const double onY0 = FirstOnFace(boxes, true), onX0 = FirstOnFace(boxes, false);
            EXPECT_GT(std::abs(onY0 - onX0), 40) << "course " << c;
            if (before) {
                EXPECT_NE(*before, onY0 > onX0) << "course " << c;
            }
            before = onY0 > onX0;
        }
    }
}

// English bond's quoin: on the face where the header course shows, the quoin
// header (102 mm of face) is followed by a queen closer (46 mm), so the
// stretchers above and below lap a quarter brick.
TEST(PlanCorners, EnglishQuoinHeaderHasItsQueenCloser)
{
    const BrickStyleList styles = Brickwork();
    const LaidPlan laid = LayPlan(OutsideL(Bond::English), styles, 10);
    for (std::size_t c = 0; c < laid.Work.Courses.size(); ++c) {
        const std::vector<Box> boxes = BoxesOf(laid.Work.Courses[c], styles);
        // Course 0 shows headers on y = 0; each course the other face.
        const bool onX = c % 2 == 1;
        const Box* quoin = onX ? At(boxes, 100, 50) : At(boxes, 50, 100);
        const Box* closer = onX ? At(boxes, 100, 135) : At(boxes, 135, 100);
        ASSERT_TRUE(quoin && closer) << "course " << c;
        EXPECT_EQ(quoin->Style, Brick);
        EXPECT_NEAR(onX ? quoin->Y1 - quoin->Y0 : quoin->X1 - quoin->X0, 102, 0.5);
        EXPECT_EQ(closer->Style, Queen) << "course " << c;
        EXPECT_NEAR(onX ? closer->Y0 : closer->X0, 112.5, 2.5);
    }
}

// Runs of 2,915 mm are 13 stretchers (13 x 225 - 10). The run that passes
// lays them all; the one that butts starts 112.5 mm along, past the other's
// end brick, and lays 12 stretchers and a half bat at its stopped end
// (112.5 + 12 x 225 - 10 = 2,802.5). 25 bricks and a half bat a course, no
// perpend moved.
TEST(PlanCorners, ABrickSizedLByHand)
{
    const BrickStyleList styles = Brickwork();
    const LaidPlan laid = LayPlan(OutsideL(Bond::Stretcher, 2915, 300), styles, 10);
    ASSERT_EQ(laid.Work.Courses.size(), 4u);
    for (const auto& course : laid.Work.Courses)
        EXPECT_EQ(CountByStyle(course), (std::map<std::int32_t, long long>{{Brick, 25}, {HalfBat, 1}}));
    EXPECT_EQ(laid.Work.Summary, QStringLiteral("100 Default brick and 4 half bats on 4 courses, 290 mm high"));
    EXPECT_TRUE(laid.Work.Note.isEmpty()) << qPrintable(laid.Work.Note);
}

// A closed 6 x 4 m outline of one-brick Flemish, 2.4 m high: 32 courses.
// Runs 1 and 3 (6,000 mm) pass both corners in the even courses, runs 2 and
// 4 (4,000 mm) in the odd ones; a passing run ends in a quoin header and a
// queen closer each end, a butting one starts 225 mm in with a header.
//   6,000 passing: 2 x (quoin header + queen) = 337.5; 5,672.5 mm left with
//     its joint is 16 pairs of a stretcher and a header (337.5 each) and a
//     stretcher and a queen closer (281.25), the perpends closed 0.3 mm:
//     2 + 17 x 2 + 16 = 52 bricks and 3 queen closers.
//   4,000 butting: 3,550 mm from header to header; 10 pairs and a
//     three-quarter bat in each leaf: 30 bricks and 2 three-quarter bats.
//   6,000 butting: 5,550 mm; 16 pairs and two headers, closed 1.7 mm:
//     18 + 32 = 50 bricks.
//   4,000 passing: 10 pairs, a half bat and a three-quarter bat in each
//     leaf: 2 + 20 + 10 = 32 bricks, 2 queen closers, 2 half bats and 2
//     three-quarter bats.
// Even courses: 164 bricks, 6 queen closers, 4 three-quarter bats; odd: 164
// bricks, 4 queen closers, 4 half bats, 4 three-quarter bats.
TEST(PlanRectangle, OneBrickFlemishSixByFourByHand)
{
    const BrickStyleList styles = Brickwork();
    const WallPlan plan = Plan(Bond::Flemish, std::nullopt, 2400, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, true);
    const LaidPlan laid = LayPlan(plan, styles, 10);
    ASSERT_EQ(laid.Work.Courses.size(), 32u);
    for (std::size_t c = 0; c < 32; ++c) {
        const auto expected = c % 2 == 0 ? std::map<std::int32_t, long long>{{Brick, 164}, {Queen, 6}, {ThreeQuarter, 4}}
                                         : std::map<std::int32_t, long long>{{Brick, 164}, {HalfBat, 4}, {Queen, 4}, {ThreeQuarter, 4}};
        EXPECT_EQ(CountByStyle(laid.Work.Courses[c]), expected) << "course " << c;
    }
    EXPECT_EQ(laid.Work.Summary, QStringLiteral("5,248 Default brick, 160 queen closers, 128 three-quarter bats and 64 half "
                                                "bats on 32 courses, 2,390 mm high"));
    EXPECT_EQ(Overlaps(laid.Work, styles), 0);
    EXPECT_EQ(StraightJoints(laid.Work, styles, true, 0, 0, 6000), 0);
    EXPECT_EQ(StraightJoints(laid.Work, styles, false, 6000, 0, 4000), 0);
    EXPECT_EQ(StraightJoints(laid.Work, styles, true, 4000, 0, 6000), 0);
    EXPECT_EQ(StraightJoints(laid.Work, styles, false, 0, 0, 4000), 0);
}

// A half-brick cross wall meeting the back of a main wall (y = -102) at
// x = 2,000: in the even courses its end brick passes through the main wall
// to its face (y = 0), the main wall stopping either side; in the odd ones
// the main wall runs on and the cross wall butts against it.
TEST(PlanJunction, CrossWallIsTiedInInAlternateCourses)
{
    const BrickStyleList styles = Brickwork();
    WallPlan plan = Plan(Bond::Stretcher, std::nullopt, 600, {{0, 0}, {4000, 0}});
    plan.Lines.push_back({{{2000, -2000}, {2000, -102}}, false});
    const LaidPlan laid = LayPlan(plan, styles, 10);
    ASSERT_EQ(laid.Work.Courses.size(), 8u);
    EXPECT_EQ(Overlaps(laid.Work, styles), 0);
    for (std::size_t c = 0; c < 8; ++c) {
        const std::vector<Box> boxes = BoxesOf(laid.Work.Courses[c], styles);
        const Box* inMain = At(boxes, 2051, -51);
        ASSERT_TRUE(inMain) << "course " << c;
        const bool tied = inMain->Y1 - inMain->Y0 > 200; // a brick along Y: the cross wall's
        EXPECT_EQ(tied, c % 2 == 0) << "course " << c;
        if (tied) {
            EXPECT_NEAR(inMain->Y1, 0, 2.5);
        } else {
            EXPECT_TRUE(At(boxes, 2051, -150)) << "course " << c; // the cross wall butts behind
        }
    }
}

// A 900 mm opening from 1,050 to 1,950 mm along a 3 m half-brick wall 2.4 m
// high, sill 900 mm (course line 12), head 2,100 (28): courses 12 to 27 are
// open, their reveals flush at 1,050 and 1,950 with half bats in alternate
// courses, and course 28 holds the 1,200 mm lintel (the shortest with 150 mm
// bearing: 900 + 300), centred, from 900 to 2,100 mm.
TEST(PlanOpening, NineHundredWithItsLintelSillAndHead)
{
    const BrickStyleList styles = Brickwork();
    WallPlan plan = Plan(Bond::Stretcher, std::nullopt, 2400, {{0, 0}, {3000, 0}});
    plan.Openings = {{1, 1050, 900, 900, 2100}};
    const LaidPlan laid = LayPlan(plan, styles, 10);
    ASSERT_EQ(laid.Work.Courses.size(), 32u);
    EXPECT_EQ(Overlaps(laid.Work, styles), 0);
    int halfBatsAtReveals = 0;
    for (std::size_t c = 0; c < 32; ++c) {
        const std::vector<Box> boxes = BoxesOf(laid.Work.Courses[c], styles);
        const bool open = c >= 12 && c < 28;
        for (const Box& b : boxes) {
            if (open) {
                EXPECT_FALSE(b.X1 > 1052 && b.X0 < 1948) << "a brick in the opening on course " << c;
            }
        }
        if (open) {
            const Box* left = At(boxes, 1040, -50);
            const Box* right = At(boxes, 1960, -50);
            ASSERT_TRUE(left && right) << "course " << c;
            EXPECT_NEAR(left->X1, 1050, 2.5);
            EXPECT_NEAR(right->X0, 1950, 2.5);
            halfBatsAtReveals += (left->Style == HalfBat) + (right->Style == HalfBat);
            // A stopped end: a half bat at each reveal in alternate courses.
            EXPECT_EQ(left->Style == HalfBat, right->Style == HalfBat) << "course " << c;
            EXPECT_EQ(left->Style == HalfBat, c % 2 == 1) << "course " << c;
        } else if (c != 28) {
            EXPECT_TRUE(At(boxes, 1500, -50)) << "course " << c;
        }
    }
    EXPECT_EQ(halfBatsAtReveals, 16);
    const std::vector<Box> head = BoxesOf(laid.Work.Courses[28], styles);
    const Box* lintel = At(head, 1500, -50);
    ASSERT_TRUE(lintel);
    EXPECT_EQ(lintel->Style, Lintel1200);
    EXPECT_NEAR(lintel->X0, 900, 2.5);
    EXPECT_NEAR(lintel->X1, 2100, 2.5);
    EXPECT_TRUE(laid.Work.Summary.contains(QStringLiteral("and 1 lintel on 32 courses"))) << qPrintable(laid.Work.Summary);
}

// A cavity wall of a half-brick outer leaf, a 75 mm cavity and an inner leaf
// of 100 mm blocks: nothing in the cavity, the blocks every third course
// (one 225 mm block course to three brick courses), the opening through both
// leaves each with its own lintel, and the ties counted.
TEST(PlanCavity, TwoLeavesTheirLintelsAndTies)
{
    const BrickStyleList styles = Brickwork();
    WallPlan plan = Plan(Bond::Stretcher, WallType::Cavity, 2400, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, true);
    plan.CavityMm = 75;
    plan.InnerStyleId = Block;
    plan.Openings = {{1, 900, 1200, 900, 2100}};
    const LaidPlan laid = LayPlan(plan, styles, 10);
    ASSERT_TRUE(laid.Work.Error.isEmpty()) << qPrintable(laid.Work.Error);
    ASSERT_EQ(laid.Work.Courses.size(), 32u);
    EXPECT_EQ(Overlaps(laid.Work, styles), 0);
    long long lintels = 0;
    for (std::size_t c = 0; c < 32; ++c) {
        for (const Box& b : BoxesOf(laid.Work.Courses[c], styles)) {
            // Run 1's cavity: 102 to 177 mm behind its face, clear of the corners.
            if (b.X1 > 400 && b.X0 < 5600) {
                EXPECT_FALSE(b.Y1 > 106 && b.Y0 < 173) << "course " << c;
            }
            if (b.Style == Block) {
                EXPECT_EQ(c % 3, 0u) << "a block on course " << c;
            }
            lintels += b.Style == Lintel1500;
        }
    }
    // 1,200 + 300 needs the 1,500 mm lintel, in each leaf.
    EXPECT_EQ(lintels, 2);
    long long ties = 0;
    for (int run = 1; run <= 4; ++run)
        ties += qsizetype(WallTies(plan, run, styles, 10).size());
    EXPECT_GT(ties, 100);
    EXPECT_EQ(laid.Ties, ties);
    EXPECT_TRUE(PlanSummaryText(laid).endsWith(QStringLiteral(" %1 wall ties.").arg(ties))) << qPrintable(PlanSummaryText(laid));
}

// A half-brick pier of 327.5 mm on a half-brick wall: in alternate courses
// three headers run from the pier's back (215 mm behind the face) into the
// wall; in the others the wall runs on and a stretcher lies behind it.
TEST(PlanPiers, AreBondedIntoTheWall)
{
    const BrickStyleList styles = Brickwork();
    WallPlan plan = Plan(Bond::Stretcher, std::nullopt, 600, {{0, 0}, {3000, 0}});
    plan.Piers = {{1, 1000, PierProjection::HalfBrick}};
    const LaidPlan laid = LayPlan(plan, styles, 10);
    EXPECT_EQ(Overlaps(laid.Work, styles), 0);
    for (std::size_t c = 0; c < 8; ++c) {
        const std::vector<Box> boxes = BoxesOf(laid.Work.Courses[c], styles);
        const Box* front = At(boxes, 1160, -50);
        const Box* back = At(boxes, 1160, -160);
        ASSERT_TRUE(front && back) << "course " << c;
        EXPECT_EQ(front == back, c % 2 == 0) << "course " << c; // a header through both
        if (front == back) {
            EXPECT_NEAR(front->Y0, -215, 2.5);
        }
    }
}

// No brick of one run passes into a brick of another, whichever way round
// the corners turn: an L-shaped house has an inside corner, an open line
// drawn the other way puts its faces inside.
TEST(PlanLaying, NoBrickPassesIntoAnother)
{
    const BrickStyleList styles = Brickwork();
    const std::vector<PlanPoint> house = {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 5000}, {0, 5000}};
    struct Case {
        Bond TheBond;
        std::optional<WallType> Type;
        std::vector<PlanPoint> Corners;
        bool Closed;
    };
    for (const Case& c : std::vector<Case>{{Bond::Stretcher, std::nullopt, house, true},
                                           {Bond::English, std::nullopt, house, true},
                                           {Bond::Flemish, WallType::Cavity, house, true},
                                           {Bond::Stretcher, WallType::OneBrick, house, true},
                                           {Bond::English, std::nullopt, {{0, 3000}, {0, 0}, {3000, 0}}, false}}) {
        WallPlan plan = Plan(c.TheBond, c.Type, 900, c.Corners, c.Closed);
        plan.CavityMm = 75;
        plan.InnerStyleId = Block;
        // An opening near a corner, its lintel reaching past it, and piers.
        plan.Openings = {{1, 250, 900, 300, 600}, {2, 1000, 900, 0, 600}};
        plan.Piers = {{1, 2000, PierProjection::HalfBrick}, {2, 2200, PierProjection::OneBrick}};
        const LaidPlan laid = LayPlan(plan, styles, 10);
        ASSERT_TRUE(laid.Work.Error.isEmpty()) << qPrintable(laid.Work.Error);
        EXPECT_EQ(Overlaps(laid.Work, styles), 0) << qPrintable(BondName(c.TheBond)) << " " << c.Corners.size();
    }
}

// The stopped ends of an open plan are closed as Lay Wall closes them, or
// left toothed with a note when the catalogue has no closer; piers that
// cannot be bonded in are said, not dropped in silence.
TEST(PlanLaying, SaysWhatItCouldNotLay)
{
    BrickStyleList noBats = Brickwork();
    auto& list = noBats.Styles();
    std::erase_if(list, [](const BrickStyle& s) { return s.Id == HalfBat || s.Id == 5 || s.Id == Queen || s.Id == ThreeQuarter; });
    const LaidPlan toothed = LayPlan(OutsideL(Bond::Stretcher), noBats, 10);
    EXPECT_TRUE(toothed.Work.Note.contains(QStringLiteral("Stopped ends are left toothed: the catalogue holds no half bat "
                                                          "(102.5 x 102 x 65 mm) of Default brick.")))
        << qPrintable(toothed.Work.Note);
    EXPECT_EQ(Overlaps(toothed.Work, noBats), 0);

    WallPlan cavity = Plan(Bond::Stretcher, WallType::Cavity, 600, {{0, 0}, {3000, 0}});
    cavity.CavityMm = 75;
    cavity.InnerStyleId = Block;
    cavity.Piers = {{1, 1000, PierProjection::HalfBrick}};
    EXPECT_TRUE(LayPlan(cavity, Brickwork(), 10).Work.Note.contains(
        QStringLiteral("Piers are bonded into a back leaf of the plan's brick: this plan's pier is not laid.")));
}

// Styles of any size from a style file end in a plan laid or refused at once,
// never in a search that does not end: a brick 1 mm long and as wide as the
// 32 bits allow, far past the runs it lies in.
TEST(PlanLaying, StylesOfAnySizeEndAtOnce)
{
    for (const std::int32_t width : {2147483647, 10000000, 100000, 1}) {
        for (const std::int32_t length : {1, 215, 2147483647}) {
            BrickStyleList styles = Brickwork();
            BrickStyle odd;
            odd.Id = 99;
            odd.Name = QStringLiteral("Odd");
            odd.Length = length;
            odd.Width = width;
            odd.Height = 65;
            styles.Styles().push_back(odd);
            for (const std::optional<WallType> type : {std::optional<WallType>(), std::optional(WallType::OneBrick),
                                                        std::optional(WallType::Cavity)}) {
                WallPlan plan = Plan(Bond::Stretcher, type, 2400, {{-632016, 1365748}, {-624484, 1365748}, {-624484, 1374376}});
                plan.StyleId = 99;
                plan.CavityMm = 75;
                plan.InnerStyleId = 99;
                const LaidPlan laid = LayPlan(plan, styles, 10);
                EXPECT_TRUE(laid.Work.Error.isEmpty() != laid.Work.Courses.empty()) << width << " x " << length;
            }
        }
    }
}

TEST(PlanLaying, APlanThatCannotBeLaidLaysNothing)
{
    WallPlan plan = Plan(Bond::Stretcher, std::nullopt, 600, {{0, 0}, {3000, 0}});
    plan.Openings = {{1, 2500, 900, 0, 300}};
    const LaidPlan laid = LayPlan(plan, Brickwork(), 10);
    EXPECT_EQ(laid.Work.Error, QStringLiteral("opening 1 ends at 3,400 mm, past the end of run 1 at 3,000 mm"));
    EXPECT_TRUE(laid.Work.Courses.empty());
}

// The whole plan is one undo step, and redo lays it all again.
TEST(PlanLaying, IsOneUndoStep)
{
    NewWindowSettings settings;
    DrawingState view;
    view.TheBrickTypes = Brickwork();
    const WallPlan plan = Plan(Bond::Flemish, std::nullopt, 600, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, true);
    const LaidPlan laid = LayPlan(plan, view.TheBrickTypes, 10);
    ASSERT_EQ(LayOnLayers(view, settings, laid.Work, QStringLiteral("Lay Plan")), QString());
    auto count = [&] {
        std::size_t n = 0;
        for (int slot = 0; slot < 50; ++slot)
            if (const DrawingLayer* layer = view.Layers().Slot(slot))
                n += layer->Bricks.size();
        return n;
    };
    EXPECT_EQ(count(), laid.Work.BrickCount());
    QUndoStack& stack = view.Document.UndoStack();
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Lay Plan"));
    stack.undo();
    EXPECT_EQ(count(), 0u);
    stack.redo();
    EXPECT_EQ(count(), laid.Work.BrickCount());
}

// Random plans, all checked as one: whatever the sizes, bonds, types,
// openings and piers, no brick passes into another and none stands in an
// opening.
TEST(PlanLaying, RandomPlansLayNoBrickIntoAnotherOrAnOpening)
{
    const BrickStyleList styles = Brickwork();
    std::uint32_t seed = 20270105;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(n));
    };
    const Bond bonds[] = {Bond::Stretcher, Bond::Third, Bond::Header, Bond::English, Bond::Flemish, Bond::Garden};
    for (int i = 0; i < 40; ++i) {
        const std::int32_t w = 2000 + next(6000), d = 2000 + next(4000);
        WallPlan plan = Plan(bonds[next(6)], std::nullopt, 600 + next(1800), {{0, 0}, {w, 0}, {w, d}, {0, d}}, true);
        // Every third an L-shaped house, with an inside corner; every other a cross wall.
        if (i % 3 == 2)
            plan.Lines[0].Corners = {{0, 0}, {w, 0}, {w, d}, {w / 2, d}, {w / 2, d + 2500}, {0, d + 2500}};
        else if (i % 2 == 1)
            plan.Lines.push_back({{{w / 2, d - 1000}, {w / 2, d}}, false});
        const int type = next(4);
        if (type > 0)
            plan.Type = type == 1 ? WallType::HalfBrick : type == 2 ? WallType::OneBrick : WallType::Cavity;
        plan.CavityMm = 50 + next(50);
        plan.InnerStyleId = next(2) ? Block : 22;
        // One opening on each of runs 1 and 2, away from the corners.
        for (int run = 1; run <= 2; ++run) {
            const std::int32_t length = run == 1 ? w : d;
            const std::int32_t width = 400 + next(std::max(1, length / 2 - 400));
            const std::int32_t sill = next(2) ? 0 : 75 * next(8);
            plan.Openings.push_back({run, 300 + next(std::max(1, length - width - 600)), width, sill,
                                     std::min(plan.HeightMm, sill + 300 + next(1500))});
        }
        if (next(3) == 0)
            plan.Openings.push_back({3, 300 + next(w - 1300), 900, 0, std::min(plan.HeightMm, 900)});
        if (next(2))
            plan.Piers.push_back({3, 300 + next(w - 700), next(2) ? PierProjection::HalfBrick : PierProjection::OneBrick});
        if (!CheckWallPlan(plan, styles, 10).empty())
            continue;
        SCOPED_TRACE(qPrintable(PlanText(plan)));
        const LaidPlan laid = LayPlan(plan, styles, 10);
        ASSERT_TRUE(laid.Work.Error.isEmpty()) << qPrintable(laid.Work.Error);
        EXPECT_EQ(Overlaps(laid.Work, styles), 0);
        // No straight joint up the front's two corners, below its openings' sills.
        int lowest = int(laid.Work.Courses.size());
        for (const PlanOpening& o : plan.Openings)
            lowest = std::min(lowest, RoundToCourses(o, *styles.Find(0), 10).SillCourse);
        LaidWork below = laid.Work;
        below.Courses.resize(std::size_t(lowest));
        EXPECT_EQ(StraightJoints(below, styles, true, 0, 0, 250), 0);
        EXPECT_EQ(StraightJoints(below, styles, true, 0, w - 250, w), 0);
        const BrickStyle& brick = *styles.Find(0);
        std::vector<RoundedOpening> rounded;
        for (const PlanOpening& o : plan.Openings)
            rounded.push_back(RoundToCourses(o, brick, 10));
        for (std::size_t c = 0; c < laid.Work.Courses.size(); ++c)
            for (const Box& b : BoxesOf(laid.Work.Courses[c], styles))
                for (std::size_t k = 0; k < plan.Openings.size(); ++k) {
                    const PlanOpening& o = plan.Openings[k];
                    const RoundedOpening& r = rounded[k];
                    if (int(c) < r.SillCourse || int(c) >= r.HeadCourse)
                        continue;
                    // Run 1 is along X at y = 0, run 2 along Y at x = w; both walls behind.
                    if (o.Run == 3)
                        continue;
                    const bool in = o.Run == 1 ? b.X1 > o.FromMm + 3 && b.X0 < o.FromMm + o.WidthMm - 3 && b.Y0 < 300
                                               : b.Y1 > o.FromMm + 3 && b.Y0 < o.FromMm + o.WidthMm - 3 && b.X1 > w - 300;
                    EXPECT_FALSE(in && styles.Find(b.Style)->Height == 65) << "course " << c << " opening " << o.Run;
                }
    }
}

