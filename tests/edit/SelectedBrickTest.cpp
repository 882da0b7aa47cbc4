// Turning, inserting beside, restyling and syncing the selected brick.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "edit/SelectedBrick.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"

#include <gtest/gtest.h>

namespace {

// Checks commands that act on the selected brick, run against a real drawing state holding one
// brick on layer 0. The settings, drawing and recorded prompts are kept together in one fixture,
// so each case builds a fresh one, calls a command and reads back the brick list, the sample or
// the prompt texts. Passing 0 as the first argument leaves the brick unselected, which gives the
// no-selection half of most tests.
struct OneBrick {
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;

    explicit OneBrick(int selected = 1, int style = 0, int rotation = 3)
    {
        TestLayers(View).Slot(0)->Bricks.push_back(
            {.X = 1000, .Y = 2000, .StyleId = style, .Rotation = rotation, .Selected = selected});
    }
    // Looks the list up afresh on each call, so it can still be used after a command has inserted
    // bricks or emptied the drawing.
    std::vector<PlacedBrick>& Bricks() { return TestLayers(View).Slot(0)->Bricks; }
};

TEST(SelectedBrick, InsertBesideStepsByTheExtentAndHalfTheMortar)
{
    struct Case {
        Side Where;
        int Mortar;
        PlacedBrick First, Second; // list order after the insert
    };
    // The step is a quarter of the brick's extent plus half the mortar, both in whole numbers. At
    // rotation 3 the 215 lies along Y, so Front with mortar 10 gives 53 + 5 = 58, and X gives 102
    // / 4 + 5 = 30. With mortar 15 the half is 7, hence 2000 - 60 = 1940. Behind and Left put the
    // new brick before the old one in the list, Right and Front after it.
    const Case cases[] = {
        {Side::Behind, 10, {1000, 1942, 0, 3, 1}, {1000, 2000, 0, 3, 0}},
        {Side::Left, 10, {970, 2000, 0, 3, 1}, {1000, 2000, 0, 3, 0}},
        {Side::Right, 10, {1000, 2000, 0, 3, 0}, {1030, 2000, 0, 3, 1}},
        {Side::Front, 10, {1000, 2000, 0, 3, 0}, {1000, 2058, 0, 3, 1}},
        {Side::Behind, 15, {1000, 1940, 0, 3, 1}, {1000, 2000, 0, 3, 0}},
    };
    for (const Case& c : cases) {
        OneBrick b;
        b.Settings.SetMortarWidth(c.Mortar);
        InsertBeside(b.View, b.Settings, c.Where);
        ASSERT_EQ(b.Bricks().size(), 2u);
        EXPECT_EQ(b.Bricks()[0], c.First) << int(c.Where);
        EXPECT_EQ(b.Bricks()[1], c.Second) << int(c.Where);
    }
}

TEST(SelectedBrick, RepeatedInsertsLayARowWithTheSampleAndCurrentStyle)
{
    OneBrick b(1, 4, 17);
    b.Settings.SetCurrentStyle(0);
    for (int i = 0; i < 3; ++i)
        InsertBeside(b.View, b.Settings, Side::Right);
    // The first step uses the old brick's extent (style 4, code 17: 215 along X).
    ASSERT_EQ(b.Bricks().size(), 4u);
    // 1000 + 215 / 4 + 5 = 1058. Later steps start from the new bricks, style 0 at the sample's
    // rotation 3, and so add only 25 + 5 = 30.
    EXPECT_EQ(b.Bricks()[1].X, 1058);
    EXPECT_EQ(b.Bricks()[2].X, 1088);
    EXPECT_EQ(b.Bricks()[3].X, 1118);
    EXPECT_EQ(b.Bricks()[3].Selected, 1);
    EXPECT_EQ(b.Bricks()[3].Rotation, 3);
    EXPECT_EQ(b.Bricks()[2].Selected, 0);

    // A style id the catalogue lacks still gets a step, using 215 as its length.
    OneBrick unknown(1, 99);
    InsertBeside(unknown.View, unknown.Settings, Side::Front);
    EXPECT_EQ(unknown.Bricks()[1].Y, 2000 + 215 / 4 + 5);

    OneBrick none(0);
    InsertBeside(none.View, none.Settings, Side::Behind);
    EXPECT_EQ(none.Bricks().size(), 1u);
    EXPECT_TRUE(none.Prompts.Texts().isEmpty());
}

TEST(SelectedBrick, TurningNeedsASelection)
{
    OneBrick b;
    TurnSelectedBrick(b.View, b.Settings, b.Prompts, Turn::SpinClockwise);
    EXPECT_EQ(b.Bricks()[0].Rotation, 7);
    TurnSelectedBrick(b.View, b.Settings, b.Prompts, Turn::SpinAntiClockwise);
    EXPECT_EQ(b.Bricks()[0].Rotation, 3);

    OneBrick none(0);
    TurnSelectedBrick(none.View, none.Settings, none.Prompts, Turn::SpinBack);
    EXPECT_EQ(none.Prompts.Texts(), QStringList{"No brick is selected !"});
}

TEST(SelectedBrick, RestyleGivesTheBrickTheCurrentStyleWhicheverWayTheChooserCloses)
{
    // The chooser does nothing here, yet the brick goes from style 4 to the current style 0.
    OneBrick cancelled(1, 4);
    RestyleSelectedBrick(cancelled.View, cancelled.Settings, cancelled.Prompts, [](const PlacedBrick&) {});
    EXPECT_EQ(cancelled.Bricks()[0].StyleId, 0);

    // The chooser changes the current style while it runs, so the style has to be read after it
    // returns.
    OneBrick chosen(1, 4);
    RestyleSelectedBrick(chosen.View, chosen.Settings, chosen.Prompts,
                         [&](const PlacedBrick&) { chosen.Settings.SetCurrentStyle(12); });
    EXPECT_EQ(chosen.Bricks()[0].StyleId, 12);

    OneBrick none(0);
    bool ran = false;
    RestyleSelectedBrick(none.View, none.Settings, none.Prompts, [&](const PlacedBrick&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(none.Prompts.Texts(), QStringList{"Please select a brick first"});

    OneBrick gone(1, 4); // a chooser that empties the drawing must not be written through
    RestyleSelectedBrick(gone.View, gone.Settings, gone.Prompts,
                         [&](const PlacedBrick&) { gone.View.EmptyDrawing(gone.Settings); });
    EXPECT_TRUE(gone.Bricks().empty());
}

TEST(SelectedBrick, SyncCopiesStyleAndOrientationToTheSample)
{
    OneBrick b(1, 9, 17);
    SyncStyleToSelectedBrick(b.View, b.Settings);
    EXPECT_EQ(b.Settings.CurrentStyle(), 9);
    EXPECT_EQ(b.View.SampleFaces(), (FacePair{4, 1}));
    EXPECT_EQ(b.View.SampleRotation(), 17);
    EXPECT_EQ(b.View.SampleWidth, 100.0f);

    // Without a selection the current style keeps its starting value, not the 9 of the unselected
    // brick.
    OneBrick none(0, 9, 17);
    SyncStyleToSelectedBrick(none.View, none.Settings);
    EXPECT_EQ(none.Settings.CurrentStyle(), 0);
}

} // namespace
