// The painting rules of ActiveLayer: the slots a view mode shows, and what
// quick print and the print dialog make of the value.

#include "model/ActiveLayer.h"
#include "model/Layer.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(ActiveLayer, ViewModeSlots)
{
    struct Case {
        std::int32_t viewMode, active;
        SlotRange range;
    };
    const Case cases[] = {
        // Mode 0 shows every slot, whatever the value.
        {0, 0, {0, 49}},
        {0, INT_MIN, {0, 49}},
        {0, INT_MAX, {0, 49}},
        // The active layer and the mode - 1 below it, never below slot 0.
        {1, 2, {2, 2}},
        {2, 2, {1, 2}},
        {3, 2, {0, 2}},
        {3, 0, {0, 0}},
        {50, 49, {0, 49}},
        // The first slot is counted from the value as given, the last lowered to 49.
        {2, 50, {49, 49}},
        {3, 50, {48, 49}},
        {1, 50, {50, 49}},
        {3, INT_MAX, {50, 49}},
        // A negative value or mode chooses nothing.
        {2, -1, {0, -1}},
        {1, INT_MIN, {0, INT_MIN}},
        {-1, 2, {4, 2}},
        {INT_MIN, INT_MAX, {50, 49}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewModeSlots(c.viewMode, c.active), c.range) << c.viewMode << "/" << c.active;
}

TEST(ActiveLayer, QuickPrintAndPrintDialogLowerAndNeverReset)
{
    struct Case {
        std::int32_t stored, lowered;
    };
    for (const Case c : {Case{-7, -7}, Case{0, 0}, Case{49, 49}, Case{50, 49}, Case{INT_MAX, 49}}) {
        const ActiveLayerSteps page = ActiveLayerOfQuickPrint(c.stored);
        // Its overlay comes first and shows the value as stored.
        EXPECT_EQ(page.Overlay, c.stored);
        EXPECT_FALSE(page.Reset);
        for (std::int32_t seen : {page.Axes, page.Layers, page.After})
            EXPECT_EQ(seen, c.lowered) << c.stored;
        EXPECT_EQ(ActiveLayerOfPrintDialog(c.stored, 0), c.stored);
        EXPECT_EQ(ActiveLayerOfPrintDialog(c.stored, -1), c.stored);
        EXPECT_EQ(ActiveLayerOfPrintDialog(c.stored, 2), c.lowered);
    }
}

TEST(ActiveLayer, ASceneOnAnEmptyTableResetsEverythingButZero)
{
    Layer empty;
    // 0 draws no marker, so its walk never meets the empty slot 0.
    EXPECT_FALSE(ActiveLayerOfScene(empty, 0, 0).Reset);
    const ActiveLayerSteps steps = ActiveLayerOfScene(empty, 1, 3);
    EXPECT_TRUE(steps.Reset);
    EXPECT_EQ(steps.Axes, 1);
    EXPECT_EQ(steps.Layers, 0);
    EXPECT_EQ(steps.After, 0);
}

} // namespace
