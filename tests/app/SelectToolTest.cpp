// The Select tool through the real window: box selection on the shown
// layers, Shift, Ctrl and clicks; moving the group by drag and by the arrow
// keys; Esc and Delete; the tools' menu pair, keys and buttons.

#include "ShellFixture.h"
#include "edit/Selection.h"
#include "model/SharedSettings.h"
#include "support/DocumentTestAccess.h"

#include <QToolBar>
#include <QUndoStack>

namespace {

// Layer 0 holds P at (0, 0), Q at (200, -200) and R at (200, 200); layers 1
// and 2, each raised 16 pixels, hold S at (0, 0) and T at (200, -200). At
// Actual Size P is anchored at (600, 300), Q at about (883, 300), R at about
// (600, 583); S and T just above P and Q.
const GroupMember P{0, 0}, Q{0, 1}, R{0, 2}, S{1, 0}, T{2, 0};

// Count compares whole pixels, alpha included, so the colour is given as opaque. An image in
// Format_RGB32 also reports its pixels as opaque.
constexpr QRgb FrameDash = 0xffff40ff;

// Each test starts with the five bricks P to T on three layers and the Select tool on. Mouse
// events go straight to the view with chosen buttons and modifiers, so a test can stop halfway
// through a drag and look.
class SelectToolTest : public DrawingWindowTest {
public:
    void SetUp() override
    {
        DrawingWindowTest::SetUp();
        Layer& layers = TestLayers(View().State());
        // The bricks are written straight into the layer data rather than laid by clicks, so their
        // positions are exact and their order in each layer matches the indices in P to T.
        layers.Slot(0)->Bricks = {{.X = 0, .Y = 0}, {.X = 200, .Y = -200}, {.X = 200, .Y = 200}};
        layers.LayerSlots[1].emplace(QStringLiteral("Layer 1"), 16);
        // Style 1 makes S the half bat. Its drawn box is smaller than P's, which lets one box case
        // meet P and miss S although both lie at (0, 0).
        layers.Slot(1)->Bricks = {{.X = 0, .Y = 0, .StyleId = 1}};
        layers.LayerSlots[2].emplace(QStringLiteral("Layer 2"), 16);
        layers.Slot(2)->Bricks = {{.X = 200, .Y = -200}};
        // Without snapping a drag moves bricks by its own length. Tests that want the grid turn it
        // on themselves.
        Settings().SetSnapToGrid(false);
        // The layers were changed behind the view's back, so the picture is brought up to date
        // before a test compares pictures or counts paints.
        View().PaintNow();
        Press(Qt::Key_F4);
    }

    // `button` is the one that changed and `held` the ones down afterwards: a press has the left
    // button in both, a move only in `held`, a release only in `button`. The event is handled
    // before Send returns.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, QPointF(at), View().mapToGlobal(QPointF(at)), button, held, modifiers);
        QCoreApplication::sendEvent(&View(), &event);
    }
    // Press, two moves on the way, release; nothing settles in between.
    void DragOnly(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With (500, 200) to (700, 360) the moves arrive at (600, 280) and (700, 360). When both
        // ends are equal the moves stay on the spot, which the box cases use as a click.
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        DragOnly(from, to, modifiers);
        Settle();
    }
    // The index is not checked, so the member must name a brick that exists now. The reference
    // goes stale when the layer's list of bricks changes; Position copies the coordinates out.
    const PlacedBrick& Brick(GroupMember m) { return View().State().Layers().Slot(m.Slot)->Bricks[m.Index]; }
    QPoint Position(GroupMember m) { return {Brick(m).X, Brick(m).Y}; }
    // The order is fixed: element 2 is R and element 4 is T, which the tests rely on. All five
    // bricks must exist, so after a deletion call this only once Undo has brought them back.
    std::vector<QPoint> Positions() { return {Position(P), Position(Q), Position(R), Position(S), Position(T)}; }
    const std::vector<GroupMember>& Chosen() { return View().Group().All(); }
    // This is the place in the undo stack, not its size: Undo lowers it by one and Redo raises it
    // again. Tests compare it with an earlier value, never with a fixed number.
    int UndoCount() { return View().State().Document.UndoStack().index(); }
    // What the window shows on the screen, overlays and all.
    QImage Screen() { return View().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Only an exact match counts, so a blended or smoothed pixel of nearly the same colour is not
    // found.
    static int Count(const QImage& image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
};

// One row of the box test: the view and the group beforehand, the drag, and the group expected.
// After is compared element by element, so its members must stand by layer slot and then by index.
struct BoxCase {
    const char* What;
    // As the rows use it, 0 shows every layer, 1 the active layer alone, and 2 the active layer
    // with the one below.
    int ViewMode;
    int Active;
    std::vector<GroupMember> Before;
    QPoint From, To; // equal for a click
    Qt::KeyboardModifiers Modifiers;
    std::vector<GroupMember> After;
};

// For "Ctrl toggles" the group is P and Q and the box meets P and S: P goes out, S comes in, and
// Q, outside the box, stays, which leaves Q and S. With Shift, bricks the box meets are added and
// none is taken out.
const BoxCase BoxCases[] = {
    {"a box round P and the brick over it", 0, 0, {}, {500, 200}, {700, 360}, Qt::NoModifier, {P, S}},
    {"a box that replaces the group", 0, 0, {Q, R}, {500, 200}, {700, 360}, Qt::NoModifier, {P, S}},
    // P's drawn box reaches past x 578 to the left, the half bat S's does not.
    {"a box off the anchors, over a brick's drawn corner", 0, 0, {}, {540, 200}, {578, 270}, Qt::NoModifier, {P}},
    {"a box over nothing", 0, 0, {P}, {300, 420}, {450, 520}, Qt::NoModifier, {}},
    {"only the active layer shown", 1, 0, {}, {100, 100}, {1000, 700}, Qt::NoModifier, {P, Q, R}},
    {"only layer 1 shown", 1, 1, {}, {100, 100}, {1000, 700}, Qt::NoModifier, {S}},
    {"the active layer and one below", 2, 2, {}, {100, 100}, {1000, 700}, Qt::NoModifier, {S, T}},
    {"every layer", 0, 2, {}, {100, 100}, {1000, 700}, Qt::NoModifier, {P, Q, R, S, T}},
    {"Shift adds", 0, 0, {P}, {850, 280}, {920, 320}, Qt::ShiftModifier, {P, Q, T}},
    {"Ctrl toggles", 0, 0, {P, Q}, {500, 200}, {700, 360}, Qt::ControlModifier, {Q, S}},
    {"a click on a brick chooses it alone", 0, 0, {P, Q}, {600, 583}, {600, 583}, Qt::NoModifier, {R}},
    {"a click that moves a little is a click", 0, 0, {}, {600, 583}, {602, 581}, Qt::NoModifier, {R}},
    {"Shift+click adds", 0, 0, {P}, {600, 583}, {600, 583}, Qt::ShiftModifier, {P, R}},
    {"Ctrl+click takes out", 0, 0, {P, R}, {600, 583}, {600, 583}, Qt::ControlModifier, {P}},
    {"a click on empty ground clears", 0, 0, {P, R}, {300, 500}, {300, 500}, Qt::NoModifier, {}},
    {"Shift+click on empty ground keeps", 0, 0, {P, R}, {300, 500}, {300, 500}, Qt::ShiftModifier, {P, R}},
};

TEST_F(SelectToolTest, ABoxChoosesExactlyTheBricksItMeetsOnTheShownLayers)
{
    // All rows share one window, so each sets view mode, active layer and group afresh and does
    // not depend on the row before.
    for (const BoxCase& c : BoxCases) {
        SCOPED_TRACE(c.What);
        View().State().ViewMode = c.ViewMode;
        Settings().SetActiveLayer(c.Active);
        // ViewMode is a plain field written directly, so the repaint is asked for here.
        View().PaintNow();
        View().SetGroup(BrickGroup(c.Before));
        Settle();
        // The starting values are taken after the group is set and events have settled, so that
        // paints caused by the preparation are not blamed on the drag.
        const QImage picture = View().Picture();
        const int paints = View().ScenePaintCount();
        const int steps = UndoCount();
        const std::vector<QPoint> before = Positions();

        Drag(c.From, c.To, c.Modifiers);
        EXPECT_EQ(Chosen(), c.After);
        // Choosing is no edit, and the picture stays what the scene paints.
        EXPECT_EQ(Positions(), before);
        EXPECT_EQ(UndoCount(), steps);
        // The group's frame is an overlay on the window, so changing the group must neither paint
        // the scene again nor alter the picture.
        EXPECT_EQ(View().ScenePaintCount(), paints);
        EXPECT_EQ(View().Picture(), picture);
    }
}

TEST_F(SelectToolTest, DraggingAChosenBrickMovesTheGroupAsOneStep)
{
    // Four grid steps make 57.48 and the fifth, at 71.85, is beyond 70.7, hence 57. Q takes the
    // same offset instead of snapping by itself: 200 + 57 = 257 and -200 + 57 = -143, so the group
    // keeps its shape.
    struct Case {
        bool Snap;
        QPoint P, Q, S; // afterwards
    };
    // 100 pixels straight down is 70.7 drawing units along X and along Y;
    // snapped to the 115 mm grid's step of 14.37 the grabbed brick lands on 57.
    const Case cases[] = {
        {false, {71, 71}, {271, -129}, {71, 71}},
        {true, {57, 57}, {257, -143}, {57, 57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Snap ? "snapped" : "free");
        Settings().SetSnapToGrid(c.Snap);
        Settings().SetGridWidth(115);
        View().SetGroup(BrickGroup({P, Q, S}));
        Settle();
        const std::vector<QPoint> before = Positions();
        const int steps = UndoCount();
        const int paints = View().ScenePaintCount();

        // While the button is held only the outline moves.
        Send(QEvent::MouseButtonPress, {600, 300}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        Send(QEvent::MouseMove, {600, 400}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // Settling in mid-drag gives any posted paint or edit the chance to run, so the two checks
        // below would notice it.
        Settle();
        EXPECT_EQ(Positions(), before);
        EXPECT_EQ(View().ScenePaintCount(), paints);
        Send(QEvent::MouseButtonRelease, {600, 400}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        Settle();
        EXPECT_EQ(View().ScenePaintCount(), paints + 1) << "one drag, one paint";

        EXPECT_EQ(Position(P), c.P);
        EXPECT_EQ(Position(Q), c.Q);
        EXPECT_EQ(Position(S), c.S);
        // R and T are not in the group. T lies at the same X and Y as Q, one of the moved bricks,
        // but on another layer, and must stay.
        EXPECT_EQ(Position(R), before[2]);
        EXPECT_EQ(Position(T), before[4]);
        EXPECT_EQ(UndoCount(), steps + 1);
        EXPECT_EQ(View().UndoName(), "Move");
        EXPECT_EQ(Chosen(), (std::vector<GroupMember>{P, Q, S}));

        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Positions(), before);
        EXPECT_EQ(Chosen(), (std::vector<GroupMember>{P, Q, S})) << "the group stays on its bricks";
        Press(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Position(P), c.P);
        EXPECT_EQ(Position(Q), c.Q);
        // This last Undo puts the bricks back where the next case expects to grab them.
        Press(Qt::Key_Z, Qt::ControlModifier);
    }
}

TEST_F(SelectToolTest, TheArrowKeysMoveTheGroupByAUnitOrWithShiftByABrick)
{
    View().SetGroup(BrickGroup({P, Q}));
    Settle();
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QPoint By;
    };
    // Code 3 lies its 100 mm width along X and its 215 mm length along Y;
    // with 10 mm of mortar a brick step is 27.5 (28) and 56.25 (56) units.
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, {1, 0}},   {Qt::Key_Left, Qt::NoModifier, {-1, 0}},
        {Qt::Key_Down, Qt::NoModifier, {0, 1}},    {Qt::Key_Up, Qt::NoModifier, {0, -1}},
        {Qt::Key_Right, Qt::ShiftModifier, {28, 0}}, {Qt::Key_Left, Qt::ShiftModifier, {-28, 0}},
        {Qt::Key_Down, Qt::ShiftModifier, {0, 56}},  {Qt::Key_Up, Qt::ShiftModifier, {0, -56}},
    };
    // The moves are not undone between cases, so each case measures from where the last one ended.
    // Opposite keys follow each other and cancel out: 28 to the right, then 28 to the left.
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.Key | c.Modifiers).toString().toStdString());
        const std::vector<QPoint> before = Positions();
        const int steps = UndoCount();
        const int paints = View().ScenePaintCount();
        Press(c.Key, c.Modifiers);
        EXPECT_EQ(View().ScenePaintCount(), paints + 1) << "one key, one paint";
        EXPECT_EQ(Position(P), before[0] + c.By);
        EXPECT_EQ(Position(Q), before[1] + c.By);
        EXPECT_EQ(Position(R), before[2]);
        // Every key press is a step of its own; moves in a row must not be merged into one.
        EXPECT_EQ(UndoCount(), steps + 1);
        EXPECT_EQ(View().UndoName(), "Move");
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Positions(), before);
        Press(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Position(P), before[0] + c.By);
    }
}

TEST_F(SelectToolTest, EscLetsGoOfTheGroupAndWithoutOneEveryKeyIsAsBefore)
{
    View().SetGroup(BrickGroup({P, Q}));
    Settle();
    Press(Qt::Key_Escape);
    EXPECT_TRUE(View().Group().IsEmpty());

    // With no group Esc, the arrows and Delete do in the Select tool what
    // they do in the Place tool, line for line in the log (which they fill).
    auto run = [&] {
        Press(Qt::Key_Escape);
        Press(Qt::Key_Home); // the keys' selection walk: P
        // The arrow moves the brick that Home selected, and Delete then removes it, which makes
        // two undo steps.
        Press(Qt::Key_Right);
        Press(Qt::Key_Delete);
        return View().State().DebugLog.Lines();
    };
    const std::vector<QPoint> start = Positions();
    const QStringList selecting = run();
    // The group's own deletion is named "Delete", so this name shows that the single-brick command
    // ran.
    EXPECT_EQ(View().UndoName(), "Delete Brick");
    EXPECT_EQ(View().State().Layers().Slot(0)->Bricks.size(), 2u);
    // One Undo for the deletion and one for the move, so that the second run starts from the same
    // bricks.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Positions(), start);
    Press(Qt::Key_F3);
    // The whole log is compared. Because one run fills it, lines from the first run or from F3
    // cannot make a difference.
    EXPECT_EQ(run(), selecting);
}

TEST_F(SelectToolTest, DeleteAndEditDeleteTakeTheGroupAwayInOneStep)
{
    EXPECT_FALSE(Frame->IsCommandEnabled(CommandId::EditClear));
    // The Undo at the end of the first pass restores the bricks, so the menu entry is tried on the
    // same drawing as the key.
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "Edit > Delete" : "Del");
        View().SetGroup(BrickGroup({P, R, T}));
        Settle();
        ASSERT_TRUE(Frame->IsCommandEnabled(CommandId::EditClear));
        const int steps = UndoCount();
        const int paints = View().ScenePaintCount();
        if (byMenu) {
            // Triggering a disabled QAction does nothing, so the menu's enabled state must catch
            // up with the new group first.
            Frame->UpdateCommandUi();
            MenuAction(CommandId::EditClear)->trigger();
            Settle();
        } else {
            Press(Qt::Key_Delete);
        }
        EXPECT_TRUE(View().Group().IsEmpty());
        EXPECT_EQ(View().ScenePaintCount(), paints + 1);
        const Layer& layers = View().State().Layers();
        ASSERT_EQ(layers.Slot(0)->Bricks.size(), 1u);
        // P and R had indices 0 and 2 in the same layer, so removing one must not shift the aim at
        // the other. Q is left and has moved from index 1 to 0, which is why its coordinates are
        // checked directly.
        EXPECT_EQ(QPoint(layers.Slot(0)->Bricks[0].X, layers.Slot(0)->Bricks[0].Y), QPoint(200, -200));
        EXPECT_EQ(layers.Slot(1)->Bricks.size(), 1u);
        EXPECT_TRUE(layers.Slot(2)->Bricks.empty());
        EXPECT_EQ(UndoCount(), steps + 1);
        EXPECT_EQ(View().UndoName(), "Delete");
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(layers.Slot(0)->Bricks.size(), 3u);
        EXPECT_EQ(layers.Slot(2)->Bricks.size(), 1u);
        EXPECT_TRUE(View().Group().IsEmpty()) << "the bricks come back, not chosen";
    }
}

TEST_F(SelectToolTest, TheGroupNeverNamesABrickThatAnotherEditTookAway)
{
    View().SetGroup(BrickGroup({P, R}));
    Settle();
    // An edit that is not the group's removes the last brick of the active
    // layer, R (what Cut does with no group); P stays chosen.
    RemoveLastBrick(View().State(), Settings());
    Settle();
    EXPECT_EQ(Chosen(), (std::vector<GroupMember>{P}));
    // Undo brings R back into the layer but not into the group.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Chosen(), (std::vector<GroupMember>{P}));
    // Close empties the drawing, and the group with it.
    Answers.Answers = {PromptAnswer::Yes};
    Frame->RouteCommand(CommandId::FileClose);
    Settle();
    EXPECT_TRUE(View().Group().IsEmpty());
}

TEST_F(SelectToolTest, TheToolsAreARadioPairInTheMenuOnTheirKeysAndTheirButtons)
{
    QToolBar* tools = Frame->ToolsToolbar();
    ASSERT_NE(tools, nullptr);
    // The buttons are found by their position in the toolbar. value() gives null when there are
    // too few, which the assertion below catches.
    QAction* placeButton = tools->actions().value(0);
    QAction* selectButton = tools->actions().value(1);
    ASSERT_TRUE(placeButton && selectButton);
    EXPECT_FALSE(placeButton->icon().isNull());
    EXPECT_FALSE(selectButton->icon().isNull());
    // Checks that the view, the menu and the toolbar agree. The checked marks follow the view only
    // after UpdateCommandUi, so it comes first.
    auto expect = [&](ToolKind kind) {
        Frame->UpdateCommandUi();
        const bool select = kind == ToolKind::Select;
        EXPECT_EQ(View().CurrentToolKind(), kind);
        EXPECT_EQ(MenuAction(CommandId::ToolPlace)->isChecked(), !select);
        EXPECT_EQ(MenuAction(CommandId::ToolSelect)->isChecked(), select);
        EXPECT_EQ(placeButton->isChecked(), !select);
        EXPECT_EQ(selectButton->isChecked(), select);
    };
    expect(ToolKind::Select); // F4 in SetUp
    View().SetGroup(BrickGroup({Q}));
    Press(Qt::Key_F3);
    expect(ToolKind::Place);
    EXPECT_TRUE(View().Group().IsEmpty()) << "the group's keys are the Select tool's";
    MenuAction(CommandId::ToolSelect)->trigger();
    Settle();
    expect(ToolKind::Select);
    placeButton->trigger();
    Settle();
    expect(ToolKind::Place);
    selectButton->trigger();
    Settle();
    expect(ToolKind::Select);
    // A new window starts with Place.
    Frame->NewDrawingWindow();
    // View() now means the new window, while the menu and toolbar are shared by the frame. They
    // showed Select for the old window and have to change to Place.
    Settle();
    expect(ToolKind::Place);
}

TEST_F(SelectToolTest, TheGroupsFrameShowsOnTheScreenAtEveryZoomAndNeverInThePicture)
{
    for (const double zoom : {1.0 / 16, 0.5, 1.0, 4.0}) {
        SCOPED_TRACE(zoom);
        View().SetGroup({});
        View().SetZoomFactor(zoom);
        Settle();
        // These zooms are powers of two, which a double holds exactly, so plain equality works. It
        // stops the test if the view settled on another zoom than the one asked for.
        ASSERT_EQ(View().ZoomFactor(), zoom);
        const QImage picture = View().Picture();
        // With no group the dash colour must be absent from the screen, or finding it below would
        // prove nothing.
        EXPECT_EQ(Count(Screen(), FrameDash), 0);
        View().SetGroup(BrickGroup({P}));
        Settle();
        EXPECT_GT(Count(Screen(), FrameDash), 0);
        EXPECT_EQ(View().Picture(), picture);
        EXPECT_EQ(Count(View().Picture(), FrameDash), 0);
    }
}

TEST_F(SelectToolTest, TheFrameShowsOnlyOnTheLayersTheViewModeShows)
{
    // The brick of layer 2 alone, then with the view showing only layer 0.
    const GroupMember onTop{2, 0};
    View().SetGroup(BrickGroup({onTop}));
    Settle();
    EXPECT_GT(Count(Screen(), FrameDash), 0);
    // With layer 0 active and only the active layer shown, the chosen brick on layer 2 is hidden.
    Settings().SetActiveLayer(0);
    View().RunCommand(CommandId::ActiveLayerOnly);
    Settle();
    EXPECT_EQ(Count(Screen(), FrameDash), 0);
    EXPECT_EQ(Chosen(), (std::vector<GroupMember>{onTop})) << "a hidden brick stays chosen";
}

TEST_F(SelectToolTest, ThePlaceToolStillLaysOnAClickAndTheSelectToolNever)
{
    const std::size_t bricks = View().State().Layers().Slot(0)->Bricks.size();
    Click({300, 500});
    // A click with the Select tool on empty ground leaves the number of bricks as it was.
    EXPECT_EQ(View().State().Layers().Slot(0)->Bricks.size(), bricks);
    Press(Qt::Key_F3);
    Click({600, 400});
    ASSERT_EQ(View().State().Layers().Slot(0)->Bricks.size(), bricks + 1);
    // A new brick goes to the end of its layer, so the old count, 3, is its index.
    EXPECT_EQ(Position({0, bricks}), QPoint(67, 67));
}

} // namespace
