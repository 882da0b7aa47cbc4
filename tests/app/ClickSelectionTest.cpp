// Ctrl+click in a drawing window selects the brick drawn topmost under the
// pointer; the status bar describes the selected brick of the active window.

#include "ShellFixture.h"
#include "app/FrameStatusBar.h"
#include "app/SelectionStatusPane.h"
#include "model/SharedSettings.h"
#include "render/FaceColours.h"
#include "support/DocumentTestAccess.h"

#include <QMdiArea>
#include <QUndoStack>

namespace {

bool IsSelectedColour(QRgb c)
{
    return c == SelectedColourY || c == SelectedColourUp || c == SelectedColourX;
}

// Layer 0 holds A at (0, 0) and B at (20, 0), drawn over A's lower right;
// layer 1, raised 16 pixels, holds C at (0, 0), drawn over both. The points
// are pixels of the window at Actual Size.
constexpr QPoint OverAllThree{604, 300}; // C over A and B
constexpr QPoint OverBAndA{614, 300};    // B over A (C does not reach)
constexpr QPoint OnlyA{575, 318};
constexpr QPoint OnlyAUnderHiddenC{590, 290}; // A, under C when layer 1 shows
constexpr QPoint OnlyB{635, 315};
constexpr QPoint NoBrick{300, 500};

class ClickSelectionTest : public DrawingWindowTest {
public:
    void SetUp() override
    {
        DrawingWindowTest::SetUp();
        Layer& layers = TestLayers(View().State());
        layers.Slot(0)->Bricks = {{.X = 0, .Y = 0}, {.X = 20, .Y = 0}};
        layers.LayerSlots[1].emplace(QStringLiteral("Layer 1"), 16);
        layers.Slot(1)->Bricks = {{.X = 0, .Y = 0, .StyleId = 1}};
        View().PaintNow();
        Settle();
    }

    void CtrlClick(QPoint at)
    {
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::ControlModifier, at);
        Settle();
    }
    std::vector<PlacedBrick>& Bricks(int slot) { return TestLayers(View().State()).Slot(slot)->Bricks; }
    // Every selection flag of both layers, layer 0 first.
    std::vector<std::int32_t> Flags()
    {
        std::vector<std::int32_t> flags;
        for (int slot = 0; slot < 2; ++slot)
            for (const PlacedBrick& brick : Bricks(slot))
                flags.push_back(brick.Selected);
        return flags;
    }
    QString StatusText() { return Frame->Status()->SelectionPane()->text(); }
    QString LastLog() { return View().State().DebugLog.Lines().value(View().State().DebugLog.Lines().size() - 1); }
};

struct PickCase {
    const char* What;
    int ViewMode;
    int ActiveBefore;
    QPoint At;
    int Slot;
    std::vector<std::int32_t> Flags; // A, B, C
    const char* Log;
    const char* Status;
};

const PickCase PickCases[] = {
    {"the higher layer where it covers the lower", 0, 0, OverAllThree, 1, {0, 0, 1},
     "Select brick 0 on layer 1", "Brick 0: Half bat, orientation 3, at (0, 0), layer 1"},
    {"the lower layer where only it is", 0, 1, OnlyA, 0, {1, 0, 0},
     "Select brick 0 on layer 0", "Brick 0: Default brick, orientation 3, at (0, 0), layer 0"},
    {"the later brick of a layer where it covers the earlier", 1, 0, OverBAndA, 0, {0, 1, 0},
     "Select brick 1 on layer 0", "Brick 1: Default brick, orientation 3, at (20, 0), layer 0"},
    {"the later brick where only it is", 0, 1, OnlyB, 0, {0, 1, 0},
     "Select brick 1 on layer 0", "Brick 1: Default brick, orientation 3, at (20, 0), layer 0"},
    {"the earlier brick where a hidden layer would cover it", 1, 0, OnlyAUnderHiddenC, 0, {1, 0, 0},
     "Select brick 0 on layer 0", "Brick 0: Default brick, orientation 3, at (0, 0), layer 0"},
};

TEST_F(ClickSelectionTest, CtrlClickSelectsTheTopmostShownBrickAndMakesItsLayerActive)
{
    for (const PickCase& c : PickCases) {
        SCOPED_TRACE(c.What);
        for (int slot = 0; slot < 2; ++slot)
            View().State().Document.ClearSelection(slot);
        View().State().ViewMode = c.ViewMode;
        Settings().SetActiveLayer(c.ActiveBefore);
        View().PaintNow();
        Settle();
        const int paints = View().ScenePaintCount();
        const int undoSteps = View().State().Document.UndoStack().count();

        CtrlClick(c.At);
        EXPECT_EQ(Settings().ActiveLayer(), c.Slot);
        EXPECT_EQ(Flags(), c.Flags);
        EXPECT_EQ(LastLog(), QString::fromLatin1(c.Log));
        EXPECT_EQ(StatusText(), QString::fromLatin1(c.Status));
        // Selecting lays nothing, is not an edit, and paints once.
        EXPECT_EQ(Bricks(0).size() + Bricks(1).size(), 3u);
        EXPECT_EQ(View().State().Document.UndoStack().count(), undoSteps);
        EXPECT_EQ(View().ScenePaintCount(), paints + 1);
        // The picked brick shows in the selection colours under the pointer.
        EXPECT_TRUE(IsSelectedColour(View().Picture().pixel(c.At)));
    }
}

TEST_F(ClickSelectionTest, PickingOnAnotherLayerClearsTheSelectionOfTheOneThatWasActive)
{
    CtrlClick(OnlyA);
    ASSERT_EQ(Flags(), (std::vector<std::int32_t>{1, 0, 0}));
    // A flag left on layer 1 from before (selections stay when l and o step) goes too.
    Bricks(1).push_back({.X = 200, .Y = 200, .Selected = 1});
    CtrlClick(OverAllThree);
    EXPECT_EQ(Settings().ActiveLayer(), 1);
    EXPECT_EQ(Flags(), (std::vector<std::int32_t>{0, 0, 1, 0}));
}

TEST_F(ClickSelectionTest, CtrlClickOnNoBrickClearsTheActiveLayersSelection)
{
    CtrlClick(OnlyB);
    ASSERT_EQ(StatusText(), "Brick 1: Default brick, orientation 3, at (20, 0), layer 0");
    const int paints = View().ScenePaintCount();
    CtrlClick(NoBrick);
    EXPECT_EQ(Flags(), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(Settings().ActiveLayer(), 0);
    EXPECT_EQ(LastLog(), "Select no brick");
    EXPECT_EQ(StatusText(), "");
    EXPECT_EQ(View().ScenePaintCount(), paints + 1);
    // Hidden layers are not there to be picked: the point is empty.
    View().State().ViewMode = 1;
    Settings().SetActiveLayer(1);
    CtrlClick(OnlyA);
    EXPECT_EQ(Flags(), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(Settings().ActiveLayer(), 1);
}

TEST_F(ClickSelectionTest, APlainClickStillLaysABrickAndACtrlClickNever)
{
    Settings().SetSnapToGrid(false);
    Click({600, 400});
    ASSERT_EQ(Bricks(0).size(), 3u);
    EXPECT_EQ(Bricks(0)[2].X, 67);
    EXPECT_EQ(Bricks(0)[2].Y, 67);
    EXPECT_EQ(Flags(), (std::vector<std::int32_t>{0, 0, 1, 0}));
    EXPECT_EQ(StatusText(), "Brick 2: Default brick, orientation 3, at (67, 67), layer 0");

    // A Ctrl press decides the click: letting go of Ctrl first still lays
    // nothing, and a Ctrl drag neither lays nor pans.
    QTest::mousePress(&View(), Qt::LeftButton, Qt::ControlModifier, NoBrick);
    QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, NoBrick);
    Settle();
    QTest::mousePress(&View(), Qt::LeftButton, Qt::ControlModifier, {600, 400});
    QTest::mouseRelease(&View(), Qt::LeftButton, Qt::ControlModifier, {660, 460});
    Settle();
    EXPECT_EQ(Bricks(0).size(), 3u);
    EXPECT_EQ(Settings().DisplayOffsetX(), 0);
    EXPECT_EQ(Settings().DisplayOffsetY(), 0);
    // The plain click after them lays as before.
    Click({700, 300});
    ASSERT_EQ(Bricks(0).size(), 4u);
    EXPECT_EQ(Bricks(0)[3].X, 70);
    EXPECT_EQ(Bricks(0)[3].Y, -70);
}

TEST_F(ClickSelectionTest, WhileAFileCommandRunsCtrlClickDoesNothing)
{
    Settings().SetInputLock(true);
    const QStringList log = View().State().DebugLog.Lines();
    CtrlClick(OverAllThree);
    Settings().SetInputLock(false);
    EXPECT_EQ(Flags(), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(Settings().ActiveLayer(), 0);
    EXPECT_EQ(View().State().DebugLog.Lines(), log);
}

TEST_F(ClickSelectionTest, TheStatusPaneFollowsTheSelectionAndTheActiveWindow)
{
    EXPECT_EQ(StatusText(), "");
    Press(Qt::Key_Home); // the keys' selection walk
    EXPECT_EQ(StatusText(), "Brick 0: Default brick, orientation 3, at (0, 0), layer 0");
    Type('+');
    EXPECT_EQ(StatusText(), "Brick 1: Default brick, orientation 3, at (20, 0), layer 0");
    Press(Qt::Key_Right); // the brick moves
    EXPECT_EQ(StatusText(), "Brick 1: Default brick, orientation 3, at (21, 0), layer 0");
    Type('o'); // layer 1 has nothing selected
    EXPECT_EQ(StatusText(), "");
    Type('l');
    EXPECT_EQ(StatusText(), "Brick 1: Default brick, orientation 3, at (21, 0), layer 0");

    // Another window has its own selection (none); coming back shows this one's.
    CChildFrame* first = Frame->ActiveChild();
    Frame->NewDrawingWindow();
    Settle();
    EXPECT_EQ(StatusText(), "");
    Frame->Area()->setActiveSubWindow(first);
    Settle();
    // A new window resets ActiveLayer to 0, which the first window shares.
    EXPECT_EQ(StatusText(), "Brick 1: Default brick, orientation 3, at (21, 0), layer 0");
    Press(Qt::Key_Delete); // the last brick goes; the one before it takes the selection
    EXPECT_EQ(StatusText(), "Brick 0: Default brick, orientation 3, at (0, 0), layer 0");
}

TEST_F(ClickSelectionTest, TheStatusTextNamesTheStyleEvenWhenTheCatalogueLacksIt)
{
    struct Case {
        PlacedBrick Brick;
        const char* Text;
    };
    const Case cases[] = {
        {{.X = -5, .Y = 7, .StyleId = 2, .Rotation = 12, .Selected = 1},
         "Brick 0: Slip SL.1.1, orientation 12, at (-5, 7), layer 0"},
        {{.StyleId = 999, .Rotation = 3, .Selected = 1}, "Brick 0: style 999 (not in the catalogue), orientation 3, at (0, 0), layer 0"},
        // Any flag above 0 counts as selected.
        {{.X = 1, .Y = 2, .Selected = 7}, "Brick 0: Default brick, orientation 3, at (1, 2), layer 0"},
        {{.X = 1, .Y = 2, .Selected = 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Bricks(0) = {c.Brick};
        EXPECT_EQ(SelectionStatusPane::TextFor(View().State(), Settings()), QString::fromLatin1(c.Text));
    }
    // An active layer that names no layer has no selected brick.
    Settings().SetActiveLayer(7);
    EXPECT_EQ(SelectionStatusPane::TextFor(View().State(), Settings()), "");
}

TEST_F(ClickSelectionTest, ClosingTheLastWindowEmptiesTheStatusPane)
{
    CtrlClick(OnlyA);
    ASSERT_FALSE(StatusText().isEmpty());
    Frame->ActiveChild()->close();
    Settle();
    ASSERT_EQ(Frame->ActiveChild(), nullptr);
    EXPECT_EQ(StatusText(), "");
}

} // namespace
