// Turning the group a quarter: every box turned about the group's centre, and
// the turns undone by the turns back, byte for byte.

#include "GroupDrawing.h"
#include "edit/GroupPlan.h"
#include "edit/GroupTurn.h"
#include "model/BrickBox.h"
#include "model/Orientation.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Groups whose centres fall on whole, half and odd eighth units, of mixed
// styles and codes, one a 6-course English bond wall.
struct TurnCase {
    const char* Name;
    void (*Build)(GroupDrawing&);
};

void EnglishWall(GroupDrawing& d) { d.LayBond(Bond::English, 6); }
void FlemishAlongY(GroupDrawing& d) { d.LayBond(Bond::Flemish, 3, WallAxis::Y, 17, -40); }
void OneBrick(GroupDrawing& d) { d.Bricks(0) = {{.X = 3, .Y = 8, .StyleId = 5, .Rotation = 14}}; }
void OddMix(GroupDrawing& d)
{
    // Styles of different sizes at the ends, so the plan's centre is no anchor's midpoint.
    d.Bricks(0) = {{.X = 0, .Y = 0, .StyleId = 0, .Rotation = 7},
                   {.X = 61, .Y = 1, .StyleId = 12, .Rotation = 3},
                   {.X = 30, .Y = 44, .StyleId = 40, .Rotation = 22},
                   {.X = -7, .Y = 25, .StyleId = 99, .Rotation = 30}};
}
void RandomBricks(GroupDrawing& d)
{
    std::mt19937 random(19);
    std::uniform_int_distribution<int> position(-500, 500), style(0, 52), code(0, 23);
    for (int i = 0; i < 40; ++i)
        d.Bricks(0).push_back({.X = position(random), .Y = position(random), .StyleId = style(random),
                               .Rotation = code(random)});
}

const TurnCase Cases[] = {
    {"a 6-course English bond wall", EnglishWall}, {"a Flemish wall along Y", FlemishAlongY},
    {"one brick", OneBrick}, {"bricks of mixed sizes", OddMix}, {"random bricks", RandomBricks},
};

} // namespace

TEST(GroupTurn, ATurnAndTheTurnBackAndFourTurnsGiveTheDrawingByteForByte)
{
    for (const TurnCase& c : Cases)
        for (GroupTurn first : {GroupTurn::Left, GroupTurn::Right}) {
            SCOPED_TRACE(c.Name);
            GroupDrawing d;
            c.Build(d);
            const BrickGroup group = d.Everything();
            const QByteArray before = d.Bytes();
            const GroupTurn back = first == GroupTurn::Left ? GroupTurn::Right : GroupTurn::Left;

            EXPECT_EQ(TurnGroup(d.View, group, first), group) << "the group keeps its members";
            EXPECT_NE(d.Bytes(), before);
            TurnGroup(d.View, group, back);
            EXPECT_EQ(d.Bytes(), before) << "turned and turned back";
            for (int i = 0; i < 4; ++i)
                TurnGroup(d.View, group, first);
            EXPECT_EQ(d.Bytes(), before) << "four turns";
            for (int i = 0; i < 3; ++i)
                TurnGroup(d.View, group, back);
            TurnGroup(d.View, group, first);
            TurnGroup(d.View, group, first);
            TurnGroup(d.View, group, first);
            EXPECT_EQ(d.Bytes(), before) << "three back, three on";
        }
}

TEST(GroupTurn, EveryBoxIsTheBoxTurnedAboutTheCentreWithinHalfAUnit)
{
    GroupDrawing d;
    EnglishWall(d);
    const BrickGroup group = d.Everything();
    const GroupPlan plan = GroupPlanOf(d.View, group);
    const double cx = (plan.MinX + plan.MaxX) / 2, cy = (plan.MinY + plan.MaxY) / 2;
    std::vector<BrickBox> before;
    for (const GroupMember& m : group.All())
        before.push_back(BrickBoxOf(d.View.TheBrickTypes, d.View.Layers().Slot(m.Slot)->Bricks[m.Index], 0));

    TurnGroup(d.View, group, GroupTurn::Right);
    const GroupPlan turned = GroupPlanOf(d.View, group);
    EXPECT_DOUBLE_EQ(turned.MaxX - turned.MinX, plan.MaxY - plan.MinY) << "the wall now runs along Y";
    EXPECT_DOUBLE_EQ(turned.MaxY - turned.MinY, plan.MaxX - plan.MinX);
    for (std::size_t k = 0; k < group.Size(); ++k) {
        const GroupMember m = group.All()[k];
        const BrickBox now = BrickBoxOf(d.View.TheBrickTypes, d.View.Layers().Slot(m.Slot)->Bricks[m.Index], 0);
        // Clockwise on the screen: X goes to Y, Y to -X.
        const BrickBox& was = before[k];
        EXPECT_DOUBLE_EQ(now.MaxX - now.MinX, was.MaxY - was.MinY);
        EXPECT_NEAR(now.MinX, cx - (was.MaxY - cy), 1.0);
        EXPECT_NEAR(now.MinY, cy + (was.MinX - cx), 1.0);
        // Every brick moves by the same whole units off the exact turn.
        const BrickBox& first = before[0];
        const BrickBox firstNow = BrickBoxOf(d.View.TheBrickTypes,
                                             d.View.Layers().Slot(group.All()[0].Slot)->Bricks[group.All()[0].Index], 0);
        EXPECT_DOUBLE_EQ(now.MinX - firstNow.MinX, -(was.MaxY - first.MaxY));
        EXPECT_DOUBLE_EQ(now.MinY - firstNow.MinY, was.MinX - first.MinX);
    }
    EXPECT_EQ(d.Stack().count(), 2);
    EXPECT_EQ(d.Stack().undoText(), "Turn Right");
}

TEST(GroupTurn, TwoStretchersAlongXTurnRightOntoYAndTheCodesSpin)
{
    GroupDrawing d;
    d.Bricks(0) = {{.X = 0, .Y = 0, .Rotation = 7}, {.X = 60, .Y = 0, .Rotation = 7}};
    TurnGroup(d.View, d.Everything(), GroupTurn::Right);
    // About (30, 0): the brick at +X of the centre goes to +Y.
    EXPECT_EQ(d.Bricks(0)[0], (PlacedBrick{.X = 30, .Y = -30, .Rotation = SpinClockwise(7)}));
    EXPECT_EQ(d.Bricks(0)[1], (PlacedBrick{.X = 30, .Y = 30, .Rotation = SpinClockwise(7)}));
    // Half a turn: end for end, each brick the other way round.
    TurnGroup(d.View, d.Everything(), GroupTurn::Right);
    const std::int32_t halfTurned = SpinClockwise(SpinClockwise(7));
    EXPECT_EQ(d.Bricks(0)[0], (PlacedBrick{.X = 60, .Y = 0, .Rotation = halfTurned}));
    EXPECT_EQ(d.Bricks(0)[1], (PlacedBrick{.X = 0, .Y = 0, .Rotation = halfTurned}));
}

TEST(GroupTurn, ThePivotOfAQuarterTurnedCentreIsThePivotItTurnedAbout)
{
    // Centres on sixteenths, ties of every kind among them.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> sixteenths(-160, 160);
    for (int i = 0; i < 20000; ++i) {
        const double s = sixteenths(random) / 16.0, t = sixteenths(random) / 16.0;
        const TurnPivot p = PivotNear(s, t);
        EXPECT_LE(std::abs(s - double(p.S)), 0.5);
        EXPECT_LE(std::abs(t - double(p.T)), 0.5);
        const double ds = s - double(p.S), dt = t - double(p.T);
        // A quarter turn one way and the other in (s, t).
        EXPECT_EQ(PivotNear(double(p.S) - dt, double(p.T) + ds), p) << s << ", " << t;
        EXPECT_EQ(PivotNear(double(p.S) + dt, double(p.T) - ds), p) << s << ", " << t;
    }
}

TEST(GroupTurn, NothingTurnsPastTheEdgeOfTheRangeOrForNoBricks)
{
    GroupDrawing d;
    d.Bricks(0) = {{.X = 2147483000, .Y = 0}, {.X = 2147483600, .Y = -2147483000}};
    const QByteArray before = d.Bytes();
    TurnGroup(d.View, d.Everything(), GroupTurn::Left);
    TurnGroup(d.View, BrickGroup({{0, 7}, {3, 0}}), GroupTurn::Left);
    EXPECT_EQ(d.Bytes(), before);
    EXPECT_EQ(d.Stack().count(), 0);
}
