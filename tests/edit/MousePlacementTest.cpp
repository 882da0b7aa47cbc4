// Placing bricks with the mouse: lift, snap step, the inverse projection,
// the turn gestures on the sample handles and panning.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "edit/MousePlacement.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"

#include <gtest/gtest.h>

namespace {

// Plays mouse presses and releases on a drawing and checks whether each pair places a brick, turns
// the sample or pans the display. OnLeftButtonDown stores the press point, and OnLeftButtonUp
// decides from the two points together, so a press has to come before its release. A click is a
// drag that ends where it began. Settings hold the active layer, snapping and display offset,
// which carry over between the clicks of one Editor.
struct Editor {
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;

    void Click(QPoint at) { return Drag(at, at); }
    void Drag(QPoint from, QPoint to)
    {
        OnLeftButtonDown(View, from);
        return OnLeftButtonUp(View, Settings, Prompts, to);
    }
    // The slot must hold a layer, as its pointer is used unchecked.
    const std::vector<PlacedBrick>& Bricks(int slot = 0) { return TestLayers(View).Slot(slot)->Bricks; }
};

TEST(MousePlacement, LiftAndSnapStep)
{
    EXPECT_NEAR(Lift(3, 65, 215, 100), 4.6404, 1e-4);
    EXPECT_NEAR(Lift(4, 65, 215, 100), 20.1084, 1e-4);
    // Close to an eighth but not equal to it: 115 / 8 is 14.375, which misses the expected value
    // by 0.0005 and would fail this tolerance.
    EXPECT_NEAR(SnapStep(115), 14.3745, 1e-4);
    EXPECT_NEAR(SnapStep(80), 10.00004, 1e-4);
    // Exactly zero, not 0.125, so code that divides by the step has to deal with zero first.
    EXPECT_EQ(SnapStep(1), 0.0);
    EXPECT_EQ(SnapStep(0), 0.0);
}

TEST(MousePlacement, ClicksMapBackThroughTheProjection)
{
    struct Case {
        QPoint At;
        bool Snap;
        int X, Y;
    };
    // Going 100 pixels left or right of (600, 300) moves X and Y by 70 in opposite directions,
    // while going straight down raises both. With snapping, 67 becomes 57: four steps of 14.3745
    // make 57.498, and the position drops to that step although the fifth, at 71.87, is nearer.
    for (Case c : {Case{{600, 400}, false, 67, 67}, Case{{600, 400}, true, 57, 57},
                   Case{{700, 300}, false, 70, -70}, Case{{500, 300}, false, -70, 70}}) {
        Editor e;
        e.Settings.SetSnapToGrid(c.Snap);
        e.Click(c.At);
        ASSERT_EQ(e.Bricks().size(), 1u);
        EXPECT_EQ(e.Bricks()[0].X, c.X) << c.At.x() << "," << c.At.y() << " snap " << c.Snap;
        EXPECT_EQ(e.Bricks()[0].Y, c.Y);
        EXPECT_EQ(e.Bricks()[0].Rotation, 3);
        EXPECT_EQ(e.Bricks()[0].Selected, 1);
    }
}

TEST(MousePlacement, TheActiveLayerOriginRisesWithTheLevelsAboveLayerZero)
{
    Editor e;
    e.Settings.SetSnapToGrid(false);
    TestLayers(e.View).Slot(0)->Level = 500; // never counts
    // Both levels count, 62 + 62 = 124, and raise the origin by one pixel a unit. Snapping is off
    // so that the result can be compared with the unsnapped 70, -70 of layer 0.
    TestLayers(e.View).InsertLayer(1, DrawingLayer(QStringLiteral("1"), 62));
    TestLayers(e.View).InsertLayer(2, DrawingLayer(QStringLiteral("2"), 62));
    e.Settings.SetActiveLayer(2);
    e.Settings.SetCurrentStyle(9);
    e.Click({700, 176}); // Oy = 300 - 124: the same point as (700, 300) on layer 0
    ASSERT_EQ(e.Bricks(2).size(), 1u);
    EXPECT_EQ(e.Bricks(2)[0].X, 70);
    EXPECT_EQ(e.Bricks(2)[0].Y, -70);
    EXPECT_EQ(e.Bricks(2)[0].StyleId, 9);
}

TEST(MousePlacement, PlacingTwiceSelectsOnlyTheSecondBrick)
{
    Editor e;
    e.Click({600, 400});
    e.Click({650, 420});
    ASSERT_EQ(e.Bricks().size(), 2u);
    EXPECT_EQ(e.Bricks()[0].Selected, 0);
    EXPECT_EQ(e.Bricks()[1].Selected, 1);
}

TEST(MousePlacement, EmptyActiveSlotShowsItsMessageAndPlacesNothing)
{
    Editor e;
    e.Settings.SetActiveLayer(3);
    e.Click({600, 400});
    EXPECT_EQ(e.Settings.ActiveLayer(), 0);
    ASSERT_EQ(e.Prompts.Texts().size(), 1);
    EXPECT_EQ(e.Prompts.Texts()[0], QStringLiteral("The drawing has no layers.\n\nThe ActiveLayer has been\nreset to level zero.\n\nCreate a new layer using the Layer Manager."));
    EXPECT_EQ(e.Prompts.Messages[0].Icon, PromptIcon::Information);
    // The first click reset the active layer to 0, so this one lands there; a count of 1 shows
    // that the first placed nothing.
    e.Click({600, 400});
    EXPECT_EQ(e.Bricks().size(), 1u);

    Editor none;
    TestLayers(none.View).Clear();
    none.Click({600, 400});
    EXPECT_EQ(none.Prompts.Texts(), QStringList{QStringLiteral("The drawing has no layers.\n\nCreate a new layer using the Layer Manager.")});
    // Numbers outside the table's 0 to 49 are handled like an empty slot and set back to 0.
    for (int bad : {-1, 50, INT32_MAX}) {
        Editor out;
        out.Settings.SetActiveLayer(bad);
        out.Click({600, 400});
        EXPECT_EQ(out.Settings.ActiveLayer(), 0);
    }
}

TEST(MousePlacement, ClicksOutOfReachPlaceNothingButRepaint)
{
    Editor e;
    e.Settings.SetDisplayOffsetY(-10);
    e.Click({600, -5}); // above the top by more than the lift
    e.Settings.SetDisplayOffsetX(-40000);
    e.Click({600, 400}); // 32000 pixels or more to the side
    EXPECT_TRUE(e.Bricks().empty());

    Editor high; // levels so extreme that no position could hold the click
    TestLayers(high.View).InsertLayer(1, DrawingLayer(QStringLiteral("1"), INT32_MIN));
    // The two levels add up to -4294967296, which wraps to 0 in 32 bits; the click would then land
    // as if the layers lay flat.
    TestLayers(high.View).InsertLayer(2, DrawingLayer(QStringLiteral("2"), INT32_MIN));
    high.Settings.SetActiveLayer(2);
    high.Click({600, 400});
    EXPECT_TRUE(high.Bricks(2).empty());
}

TEST(MousePlacement, DragsOnTheHandlesTurnTheSample)
{
    struct Case {
        QPoint From, To;
        int Code;
    };
    for (Case c : {Case{{60, 110}, {80, 100}, 7},  // left handle, rule 1: SpinClockwise
                   Case{{60, 110}, {60, 111}, 15}, // left handle, rule 2: SpinAntiClockwise
                   Case{{115, 60}, {130, 30}, 16}, // top, rule 1: SpinBack
                   Case{{110, 160}, {130, 140}, 22}}) { // bottom, rule 2: SpinForward
        // A new editor for each case, because every expected code is one turn from the starting
        // code 3.
        Editor e;
        e.Drag(c.From, c.To);
        EXPECT_EQ(e.View.SampleRotation(), c.Code) << c.From.x() << "," << c.From.y();
        EXPECT_TRUE(e.Bricks().empty());
    }
    Editor same; // no rule holds on a handle: the press places a brick there
    same.Drag({60, 110}, {60, 110});
    EXPECT_EQ(same.View.SampleRotation(), 3);
    EXPECT_EQ(same.Bricks().size(), 1u);
}

TEST(MousePlacement, LongDragsPanInStepsOfTwenty)
{
    Editor e;
    // Only whole steps count, cut towards zero: 45 pixels pan by 40, and -21 by -20, not -40.
    e.Drag({600, 400}, {645, 400});
    EXPECT_EQ(e.Settings.DisplayOffsetX(), 40);
    e.Drag({600, 400}, {600, 379});
    EXPECT_EQ(e.Settings.DisplayOffsetY(), -20);
    EXPECT_TRUE(e.Bricks().empty());
    e.Drag({600, 400}, {600, 381}); // 19 pixels: a click
    EXPECT_EQ(e.Bricks().size(), 1u);
}

TEST(MousePlacement, InputLockDropsTheRelease)
{
    Editor e;
    e.Settings.SetInputLock(true);
    // Without the lock this drag of 100 pixels would be long enough to pan.
    e.Drag({600, 400}, {700, 400});
    EXPECT_EQ(e.View.ReleasePoint, QPoint());
    EXPECT_EQ(e.Settings.DisplayOffsetX(), 0);
    EXPECT_EQ(e.View.PressPoint, QPoint(600, 400)); // the press is stored regardless
}

} // namespace
