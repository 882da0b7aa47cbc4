// Selection walks, nudges, deletion and cut on the active layer, with the
// lines they leave in the debug log.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "edit/KeyCommands.h"
#include "edit/Selection.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <gtest/gtest.h>

namespace {

// Drives the selection and nudge commands on layer 0 and compares which bricks are flagged, where
// they stand and what was logged. Brick i starts at X 10 * i, Y 100 + i, so an expected position
// or log line follows from the index alone. Commands find their layer through the active layer in
// the settings and the selected brick through its flag, which is why the tests set up both and
// then read the flags back as indices.
struct Layer0 {
    NewWindowSettings Settings;
    DrawingState View;

    // The default -1 matches no index, so no brick is selected.
    explicit Layer0(int count, int selected = -1)
    {
        auto& bricks = TestLayers(View).Slot(0)->Bricks;
        for (int i = 0; i < count; ++i)
            bricks.push_back({.X = 10 * i, .Y = 100 + i, .Selected = i == selected ? 1 : 0});
    }
    std::vector<PlacedBrick>& Bricks() { return TestLayers(View).Slot(0)->Bricks; }
    // Indices of the bricks whose flag is set.
    std::vector<int> Selected()
    {
        // Collects every flagged index rather than the first, so a command that left two bricks
        // selected would fail the comparison.
        std::vector<int> out;
        for (size_t i = 0; i < Bricks().size(); ++i)
            if (Bricks()[i].Selected)
                out.push_back(int(i));
        return out;
    }
    QStringList Log() { return View.DebugLog.Lines(); }
};

TEST(Selection, PlusAndMinusWalkOneBrickAndLogIt)
{
    struct Case {
        int Count, Selected;
        void (*Walk)(DrawingState&, const SharedSettings&);
        std::vector<int> After;
        QString IndexLine; // empty when nothing is logged
    };
    // The ends differ: Next on the last brick stays there and logs it again, while Previous on the
    // first stays without logging. With nothing selected both walks land on the last brick, but
    // only Next logs it. A lone unselected brick is not picked up by Next.
    const Case cases[] = {
        {4, 2, SelectPreviousBrick, {1}, "Brick index 1"},
        {4, 2, SelectNextBrick, {3}, "Brick index 3"},
        {4, 3, SelectNextBrick, {3}, "Brick index 3"},
        {4, 0, SelectNextBrick, {1}, "Brick index 1"},
        {4, 0, SelectPreviousBrick, {0}, ""},
        {4, -1, SelectPreviousBrick, {3}, ""},
        {4, -1, SelectNextBrick, {3}, "Brick index 3"},
        {1, -1, SelectNextBrick, {}, ""},
    };
    for (const Case& c : cases) {
        Layer0 d(c.Count, c.Selected);
        c.Walk(d.View, d.Settings);
        EXPECT_EQ(d.Selected(), c.After) << c.Count << " " << c.Selected;
        if (c.IndexLine.isEmpty()) {
            EXPECT_TRUE(d.Log().isEmpty());
        } else {
            // A case with an index line has exactly one selected brick, so After[0] exists, and X
            // and Y follow from it.
            const int i = c.After[0];
            EXPECT_EQ(d.Log(), (QStringList{"Layer 0", c.IndexLine, QString("X %1").arg(10 * i),
                                            QString("Y %1").arg(100 + i)}));
        }
    }
}

TEST(Selection, PageKeysMoveTenBricksAndStopAtTheEnds)
{
    struct Case {
        int Count, Selected;
        bool Up;
        int After;
    };
    // Moves are clamped to the list: 15 + 10 stops at 19 in a list of 20. With nothing selected,
    // paging up counts back from the size, so 20 bricks give 10 and 4 bricks give 0, while paging
    // down takes the last brick.
    for (Case c : {Case{20, 15, true, 5}, Case{20, 15, false, 19}, Case{4, -1, false, 3},
                   Case{4, -1, true, 0}, Case{20, -1, true, 10}}) {
        Layer0 d(c.Count, c.Selected);
        c.Up ? SelectTenBack(d.View, d.Settings) : SelectTenOn(d.View, d.Settings);
        EXPECT_EQ(d.Selected(), std::vector<int>{c.After}) << c.Count << " " << c.Selected << " " << c.Up;
        EXPECT_TRUE(d.Log().isEmpty());
    }
    // An empty layer has no index to clamp to; the call just has to return.
    Layer0 empty(0);
    SelectTenOn(empty.View, empty.Settings);
}

TEST(Selection, HomeAndEndSelectTheEnds)
{
    Layer0 d(3, 1);
    SelectLastBrick(d.View, d.Settings);
    EXPECT_EQ(d.Selected(), std::vector<int>{2});
    // This log starts with the command and puts the brick index before the layer, the reverse of
    // the order the plus and minus walks use.
    EXPECT_EQ(d.Log(), (QStringList{"Select last brick", "Brick index 2", "Layer 0", "X 20", "Y 102"}));
    SelectFirstBrick(d.View, d.Settings);
    EXPECT_EQ(d.Selected(), std::vector<int>{0});
    Layer0 none(0);
    SelectFirstBrick(none.View, none.Settings);
    EXPECT_EQ(none.Log(), QStringList{"No bricks on layer 0"});
}

TEST(Selection, ArrowsMoveTheSelectedOrElseTheLastBrick)
{
    // The fallback to the last brick does not apply to a lone unselected brick, which stays at X
    // 0.
    Layer0 one(1);
    MoveSelectedBrick(one.View, one.Settings, Nudge::Right);
    EXPECT_EQ(one.Bricks()[0].X, 0);

    Layer0 two(2);
    MoveSelectedBrick(two.View, two.Settings, Nudge::Right);
    EXPECT_EQ(two.Bricks()[1].X, 11);
    MoveSelectedBrick(two.View, two.Settings, Nudge::Up);
    // Y grows downwards: Up takes the last brick from 101 to 100. Each nudge logs only the
    // coordinate it changed.
    EXPECT_EQ(two.Bricks()[1].Y, 100);
    EXPECT_EQ(two.Log(), (QStringList{"X 11", "Y 100"}));

    Layer0 sel(3, 0);
    MoveSelectedBrick(sel.View, sel.Settings, Nudge::Left);
    MoveSelectedBrick(sel.View, sel.Settings, Nudge::Down);
    // There is no stop at zero, so a nudge from X 0 gives -1.
    EXPECT_EQ(sel.Bricks()[0].X, -1);
    EXPECT_EQ(sel.Bricks()[0].Y, 101);
    sel.Settings.SetInputLock(true);
    MoveSelectedBrick(sel.View, sel.Settings, Nudge::Left);
}

TEST(Selection, DeleteHandsTheSelectionOnAndCutTakesTheLastBrick)
{
    Layer0 middle(3, 1);
    DeleteSelectedBrick(middle.View, middle.Settings);
    ASSERT_EQ(middle.Bricks().size(), 2u);
    // Brick 2 (X 20) slides into index 1 and takes over the selection.
    EXPECT_EQ(middle.Bricks()[1].X, 20);
    EXPECT_EQ(middle.Selected(), std::vector<int>{1});

    // With no brick following the deleted one, the selection falls back to the new last brick.
    Layer0 last(3, 2);
    DeleteSelectedBrick(last.View, last.Settings);
    EXPECT_EQ(last.Bricks().size(), 2u);
    EXPECT_EQ(last.Selected(), std::vector<int>{1});

    Layer0 none(3);
    DeleteSelectedBrick(none.View, none.Settings);
    EXPECT_EQ(none.Bricks().size(), 3u);

    Layer0 single(1, 0);
    DeleteSelectedBrick(single.View, single.Settings);
    EXPECT_TRUE(single.Bricks().empty());

    // Cut goes by list position, not by the flag: brick 2 is dropped and brick 0 stays selected.
    Layer0 cut(3, 0);
    RemoveLastBrick(cut.View, cut.Settings);
    EXPECT_EQ(cut.Bricks().size(), 2u);
    EXPECT_EQ(cut.Selected(), std::vector<int>{0});
}

TEST(Selection, NoActiveLayerMeansNothingHappens)
{
    // The drawing has its bricks in slot 0. The values tried are the next slot, a negative one,
    // one past the highest slot of a 50-layer drawing and the smallest int, so a range check that
    // covers only one side would fail.
    for (int active : {1, -1, 50, INT32_MIN}) {
        Layer0 d(2, 0);
        d.Settings.SetActiveLayer(active);
        SelectNextBrick(d.View, d.Settings);
        SelectTenBack(d.View, d.Settings);
        DeleteSelectedBrick(d.View, d.Settings);
        RemoveLastBrick(d.View, d.Settings);
        MoveSelectedBrick(d.View, d.Settings, Nudge::Up);
        EXPECT_EQ(d.Bricks().size(), 2u);
    }
}

} // namespace
