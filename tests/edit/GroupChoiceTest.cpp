// Select All, Select Same Style and Invert Selection over the layers the view mode shows.

#include "GroupDrawing.h"
#include "edit/GroupChoice.h"

#include <gtest/gtest.h>

namespace {

struct Layers3 : GroupDrawing {
    Layers3()
    {
        Layer& table = TestLayers(View);
        table.InsertLayer(1, DrawingLayer(QStringLiteral("1"), 19));
        table.InsertLayer(2, DrawingLayer(QStringLiteral("2"), 19));
        for (int slot = 0; slot < 3; ++slot)
            Bricks(slot) = {{.StyleId = 1}, {.StyleId = 2}, {.StyleId = 1}};
    }
};

} // namespace

TEST(GroupChoice, TheShownLayersFollowTheViewMode)
{
    struct Case {
        std::int32_t ViewMode, Active;
        int First, Last;
    };
    const Case cases[] = {{0, 1, 0, 2}, {1, 1, 1, 1}, {2, 2, 1, 2}, {3, 1, 0, 1}, {2, 0, 0, 0},
                          // An active layer naming an empty slot is read as the paint reads it: layer 0.
                          {1, 7, 0, 0}};
    for (const Case& c : cases) {
        Layers3 d;
        d.View.ViewMode = c.ViewMode;
        SCOPED_TRACE(c.ViewMode * 100 + c.Active);
        EXPECT_EQ(AllShownBricks(d.View, c.Active), d.Everything(c.First, c.Last));
    }
}

TEST(GroupChoice, SameStyleAndInvertKeepToTheShownBricks)
{
    Layers3 d;
    d.View.ViewMode = 2; // layers 1 and 2 with layer 2 active
    const BrickGroup chosen({{2, 0}, {0, 1}});
    // Style 1 from the brick shown, style 2 from the one on a layer not shown.
    EXPECT_EQ(ShownBricksOfGroupStyles(d.View, 2, chosen), BrickGroup({{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(ShownBricksOfGroupStyles(d.View, 2, BrickGroup({{2, 1}})), BrickGroup({{1, 1}, {2, 1}}));
    EXPECT_EQ(ShownBricksOutside(d.View, 2, chosen), BrickGroup({{1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(ShownBricksOutside(d.View, 2, ShownBricksOutside(d.View, 2, chosen)), BrickGroup({{2, 0}}));
}
