// Mirroring the group: the boxes land mirrored about the group's centre, the
// codes kept, and twice is no change.

#include "GroupDrawing.h"
#include "edit/GroupPlan.h"
#include "edit/GroupMirror.h"

#include <gtest/gtest.h>
#include <random>

TEST(GroupMirror, TwiceIsNoChangeAndThePlanStaysWhereItWas)
{
    struct Case {
        const char* Name;
        std::vector<PlacedBrick> Bricks;
    };
    std::vector<PlacedBrick> random;
    std::mt19937 engine(5);
    std::uniform_int_distribution<int> position(-900, 900), style(0, 52), code(0, 23);
    for (int i = 0; i < 30; ++i)
        random.push_back({.X = position(engine), .Y = position(engine), .StyleId = style(engine), .Rotation = code(engine)});
    const Case cases[] = {
        {"one brick", {{.X = 5, .Y = -3, .Rotation = 7}}},
        // The plan's centre on a half unit (215 mm: a 26.875 half extent beside a 12.5 one).
        {"bricks of two sizes", {{.X = 0, .Y = 0, .StyleId = 0, .Rotation = 7}, {.X = 71, .Y = 2, .StyleId = 12}}},
        {"random bricks", random},
    };
    for (const Case& c : cases)
        for (MirrorAxis axis : {MirrorAxis::X, MirrorAxis::Y}) {
            SCOPED_TRACE(c.Name);
            GroupDrawing d;
            d.Bricks(0) = c.Bricks;
            const BrickGroup group = d.Everything();
            const QByteArray before = d.Bytes();
            const GroupPlan plan = GroupPlanOf(d.View, group);
            EXPECT_EQ(MirrorGroup(d.View, group, axis), group);
            const GroupPlan mirrored = GroupPlanOf(d.View, group);
            EXPECT_NEAR(mirrored.MinX, plan.MinX, 0.5);
            EXPECT_NEAR(mirrored.MaxY, plan.MaxY, 0.5);
            for (std::size_t i = 0; i < c.Bricks.size(); ++i) {
                EXPECT_EQ(d.Bricks(0)[i].Rotation, c.Bricks[i].Rotation) << "the code is kept";
                EXPECT_EQ(axis == MirrorAxis::X ? d.Bricks(0)[i].Y : d.Bricks(0)[i].X,
                          axis == MirrorAxis::X ? c.Bricks[i].Y : c.Bricks[i].X);
            }
            MirrorGroup(d.View, group, axis);
            EXPECT_EQ(d.Bytes(), before);
            EXPECT_EQ(d.Stack().count(), 2);
            EXPECT_EQ(d.Stack().undoText(), axis == MirrorAxis::X ? "Mirror Along X" : "Mirror Along Y");
        }
}

TEST(GroupMirror, ARowMirroredAlongXRunsTheOtherWay)
{
    GroupDrawing d;
    // A stretcher, a half bat and a stretcher in a row along X, and a brick of another layer left alone.
    d.Bricks(0) = {{.X = 0, .Y = 9, .StyleId = 0, .Rotation = 7},
                   {.X = 60, .Y = 9, .StyleId = 1, .Rotation = 7},
                   {.X = 500, .Y = 500}};
    const QByteArray before = d.Bytes();
    MirrorGroup(d.View, BrickGroup({{0, 0}, {0, 1}}), MirrorAxis::X);
    // The half bat's end stays where the stretcher's was: the row's plan is kept.
    const GroupPlan plan = GroupPlanOf(d.View, BrickGroup({{0, 0}, {0, 1}}));
    EXPECT_GT(d.Bricks(0)[0].X, d.Bricks(0)[1].X);
    EXPECT_NEAR(plan.MinX, -26.875, 0.5);
    EXPECT_EQ(d.Bricks(0)[2], (PlacedBrick{.X = 500, .Y = 500}));
    d.Stack().undo();
    EXPECT_EQ(d.Bytes(), before);
}
