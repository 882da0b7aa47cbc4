// Editing a drawing through the whole main window, as a user does: clicks on
// the active view, keys through the frame's window (so its accelerator filter
// and focus handling come first), menu actions and routed commands, the real
// chooser dialogs, and the file commands with their messages.

#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "../support/FileAccessLimits.h"
#include "app/FrameMenus.h"
#include "app/FrameStatusBar.h"
#include "view/LogList.h"
#include "dialogs/CDlgChooseBrick.h"
#include "dialogs/CDlgChooseLayer.h"
#include "dialogs/CDlgChooseStyle.h"
#include "model/SharedSettings.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Works the next modal dialog from inside its own event loop, once it is up.
// A dialog the work leaves open is cancelled, so that a fault fails the test
// instead of hanging it.
class ModalWork {
public:
    // Create this before triggering the command that opens the dialog: a modal dialog keeps
    // control until it closes, so nothing after the command could work it. The object must also
    // outlive that command, because its timer is what calls the work.
    explicit ModalWork(std::function<void(QDialog&)> work) : Work(std::move(work))
    {
        Poll.setInterval(10);
        // The slot captures `this` with no context object. That holds because Poll is a member, so
        // the connection ends with the object.
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            // A QPointer, because the work normally closes the dialog and its opener may destroy
            // it before control comes back here. The pointer then reads null and the check below
            // is skipped.
            QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Polling stops before the work runs. The work's clicks and repaints can process
            // events, and a further timeout would start the work a second time on the same dialog.
            Poll.stop();
            // Set before the work, so a fatal assertion that leaves the work early still counts as
            // a dialog that opened. The tests can then tell "no dialog came up" from "the work
            // failed".
            Ran = true;
            Work(*dialog);
            // An ASSERT inside the work returns from the work alone, so a failed lookup gets here
            // with the dialog still up. Rejecting it lets the command that opened it return.
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                dialog->reject();
            }
        });
        Poll.start();
    }
    // Read after the command returns. False means no modal dialog appeared while the timer was
    // polling.
    bool Ran = false;

private:
    std::function<void(QDialog&)> Work;
    // Declared after Work so that it is destroyed first: no timeout can then reach a destroyed
    // function.
    QTimer Poll;
};

// The assertion leaves this helper but not its caller. With a missing button the dialog stays
// open, and ModalWork reports and rejects it.
void ClickButton(QDialog& dialog, const char* name)
{
    QPushButton* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// 'u' clicks the spin control's up arrow, 'd' its down arrow.
void Spin(QDialog& dialog, const char* steps)
{
    QToolButton* up = dialog.findChild<QToolButton*>("spinUp");
    QToolButton* down = dialog.findChild<QToolButton*>("spinDown");
    // Both buttons are required even when `steps` is empty, so a chooser without its arrows fails
    // in the cases that do not spin as well.
    ASSERT_TRUE(up && down);
    for (const char* step = steps; *step; ++step)
        QTest::mouseClick(*step == 'u' ? up : down, Qt::LeftButton);
}

void TypeInto(QLineEdit& edit, const QString& text)
{
    // Clearing first makes the typed text replace the old one. The characters then arrive one key
    // at a time, so the dialog sees the intermediate texts too: "99" passes through an empty box
    // and "9".
    edit.clear();
    QTest::keyClicks(&edit, text);
}

// The bricks of a layer as "X" per brick, with '*' after a selected one.
QString Marks(const std::vector<PlacedBrick>& bricks)
{
    // Row(4, 2) gives "0 1 2* 3". One string thus checks the order, the count and the selection
    // together.
    QStringList marks;
    for (const PlacedBrick& brick : bricks)
        marks << QString::number(brick.X) + (brick.Selected ? "*" : "");
    return marks.join(' ');
}

// Bricks at X 0..count-1, Y 10..10+count-1; `selected` (or none when -1) selected.
std::vector<PlacedBrick> Row(int count, int selected)
{
    // X and Y both differ from brick to brick, so a logged "X 1", "Y 11" can come from just one of
    // them. A `selected` of -1 equals no index and leaves the row without a selection.
    std::vector<PlacedBrick> bricks;
    for (int i = 0; i < count; ++i)
        bricks.push_back({.X = i, .Y = 10 + i, .Selected = i == selected ? 1 : 0});
    return bricks;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, which would read as
    // an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes)
{
    // Opening for writing creates the file or empties an existing one. The bytes are complete on
    // disk once `file` closes at the end of the function.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The common ground of these tests: it starts the shell, puts the focus on the view and offers
// gestures, keys and menu choices as short calls. The base class's `Answers` records the message
// boxes and supplies their replies, and `Files` does the same for the file choosers, so those two
// kinds of dialog need no ModalWork.
class FrameEditingTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Frame = &Start();
        // Checked before the first View() call, which dereferences this pointer.
        ASSERT_NE(Frame->ActiveView(), nullptr);
        // Press and Type send keys to the frame's window, not to the view. Without the focus here
        // they would end in some other widget, so the focus is confirmed before a test starts.
        View().setFocus();
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), &View());
    }

    // Looked up on each call, so after a new window opens it gives that window's view. A test that
    // still needs the earlier view must keep its own reference.
    CPlintharView& View() { return *Frame->ActiveView(); }
    SharedSettings& Settings() { return View().Settings(); }
    // A reference to the live bricks, so tests both arrange and inspect the drawing through it.
    // The slot must hold a layer, since the result is dereferenced at once. Changing bricks this
    // way asks for no repaint.
    std::vector<PlacedBrick>& Bricks(int slot = 0) { return TestLayers(View().State()).Slot(slot)->Bricks; }
    QString Title() { return Frame->ActiveChild()->windowTitle(); }
    QStringList Log() { return View().State().DebugLog.Lines(); }
    void ClearLog()
    {
        // Log() returns a copy of the lines, so it is fetched again for each removal and the loop
        // ends when the log itself is empty.
        while (!Log().isEmpty())
            View().State().DebugLog.RemoveAt(0);
    }

    // Lets posted commands and paints run.
    void Settle()
    {
        // Several passes, because handling one event can post another, such as a command that then
        // asks for a paint.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void Click(QPoint at)
    {
        // Press and release fall on the same point, and events are processed before returning.
        // Tests that look at the state between the click and the posted work call QTest directly.
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    void Drag(QPoint from, QPoint to)
    {
        // No move events are sent between the two, so the view has to judge the gesture from where
        // the button went down and where it came up.
        QTest::mousePress(&View(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }
    // Keys go to the frame's window, which hands them to its focus widget.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Frame->windowHandle(), key, modifiers);
        Settle();
    }
    void Type(const char* characters)
    {
        // Events are settled once after the whole string, not after each character. "kkk"
        // therefore delivers three keys before the helper's own Settle.
        for (const char* c = characters; *c; ++c)
            QTest::keyClick(Frame->windowHandle(), *c);
        Settle();
    }
    // Chooses a menu entry, as a click on it does.
    void Choose(CommandId id)
    {
        // A trigger runs the command at once and this helper does not settle afterwards. Tests can
        // therefore look at what a command leaves pending, such as a suspended paint, before its
        // posted redraw runs. For a command that opens a modal dialog, the call returns when the
        // dialog has closed.
        for (const FrameMenus::Entry& entry : Frame->Menus().Entries()) {
            if (entry.Id == id) {
                // Triggering a disabled action does nothing in Qt, so without this check a greyed
                // entry would show up later as a puzzling missing effect.
                ASSERT_TRUE(entry.Action->isEnabled()) << static_cast<int>(id);
                entry.Action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << static_cast<int>(id);
    }
    // Gives null for a command without a menu entry. The callers dereference the result directly,
    // so they may ask just for entries that exist.
    QAction* MenuAction(CommandId id)
    {
        for (const FrameMenus::Entry& entry : Frame->Menus().Entries())
            if (entry.Id == id)
                return entry.Action;
        return nullptr;
    }
    // The state expected after a file command has fully ended. The paint is released by a posted
    // redraw, so events must be settled before this check.
    void ExpectUnlocked()
    {
        EXPECT_FALSE(Settings().InputLock());
        EXPECT_FALSE(View().State().SuspendPaint);
    }

    CMainFrame* Frame = nullptr;
};

// --- Mouse placement ---------------------------------------------------------

TEST_F(FrameEditingTest, ClicksPlaceBricksWhereTheExamplesSay)
{
    // The examples' conditions: a window that reaches the points, the new
    // window's defaults (snapping on, grid 115) and the sample code 3.
    ASSERT_GT(View().width(), 700);
    ASSERT_GT(View().height(), 400);
    ASSERT_EQ(Settings().DisplayOffsetX(), 0);
    ASSERT_EQ(Settings().DisplayOffsetY(), 0);
    ASSERT_EQ(Settings().ActiveLayer(), 0);
    ASSERT_EQ(Settings().GridWidth(), 115);
    ASSERT_TRUE(Settings().SnapToGrid());
    ASSERT_EQ(View().State().SampleRotation(), 3);

    // The cases build on one drawing and run in order: each click adds a brick, and the snap
    // setting carries over from the case before.
    struct Case {
        bool snap;
        QPoint at;
        int x, y;
    };
    const Case cases[] = {
        {false, {600, 400}, 67, 67},  // raised by the lift in front of the origin
        {false, {700, 300}, 70, -70}, // outside the front quadrant: no lift
        {false, {500, 300}, -70, 70},
        {true, {600, 400}, 57, 57}, // 67.43 snapped down to 4 steps of 14.3745
    };
    std::size_t placed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y() << (c.snap ? " snapped" : ""));
        // The command is a toggle, so it is chosen just when the state differs. The first case
        // switches snapping off, the next two leave it, and the last switches it on again.
        if (Settings().SnapToGrid() != c.snap)
            Choose(CommandId::SnapToGrid);
        ASSERT_EQ(Settings().SnapToGrid(), c.snap);
        EXPECT_EQ(MenuAction(CommandId::SnapToGrid)->isChecked(), c.snap);
        Click(c.at);
        // Exactly one more brick per click. Being an ASSERT, it also protects the back() call
        // below from an empty list.
        ASSERT_EQ(Bricks().size(), ++placed);
        const PlacedBrick& brick = Bricks().back();
        EXPECT_EQ(brick.X, c.x);
        EXPECT_EQ(brick.Y, c.y);
        EXPECT_EQ(brick.Rotation, 3);
        EXPECT_EQ(brick.StyleId, Settings().CurrentStyle());
        // The release point keeps the raw window position, without the lift or the snapping that
        // went into the brick's X and Y.
        EXPECT_EQ(View().State().ReleasePoint, c.at);
    }
    // Only the newest brick is selected, and the picture shows it in the
    // selection colours: the top face above its anchor (600, 380).
    EXPECT_EQ(Marks(Bricks()), "67 70 -70 57*");
    // The sampled pixel lies 8 above the anchor, so it falls on the top face and not on the anchor
    // point itself.
    EXPECT_EQ(View().Picture().pixel(600, 372), 0xFF00C0F4u);
}

TEST_F(FrameEditingTest, ClicksOnAHigherLayerAndOnAnEmptySlot)
{
    Layer& layers = TestLayers(View().State());
    // Slots 1 and 2 are filled and slot 3 is left empty for the second half of the test.
    ASSERT_TRUE(layers.InsertLayer(1, DrawingLayer("One", 62)));
    ASSERT_TRUE(layers.InsertLayer(2, DrawingLayer("Two", 62)));
    // Snapping off, so that the click gives the exact 67 instead of a grid step.
    Choose(CommandId::SnapToGrid);
    ASSERT_FALSE(Settings().SnapToGrid());

    // Layer 2's origin is 124 pixels up, at (600, 176).
    Settings().SetActiveLayer(2);
    // This point is 100 pixels below layer 2's origin (276 - 176), just as (600, 400) is 100 below
    // the ground origin at 300. The same distance gives the same 67, 67 as on layer 0.
    Click({600, 276});
    ASSERT_EQ(Bricks(2).size(), 1u);
    EXPECT_EQ(Bricks(2)[0].X, 67);
    EXPECT_EQ(Bricks(2)[0].Y, 67);
    EXPECT_TRUE(Bricks(0).empty());

    // A click with an empty active slot places nothing and sends the user back to layer 0.
    Answers.Messages.clear();
    // Nothing was inserted in slot 3. Setting it as active is accepted; the click is what finds it
    // empty.
    Settings().SetActiveLayer(3);
    // Sent directly and not through Click, so that the reset of the active layer is checked before
    // any posted events run.
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, {600, 400});
    EXPECT_EQ(Settings().ActiveLayer(), 0);
    ASSERT_FALSE(Answers.Messages.isEmpty());
    EXPECT_EQ(Answers.Messages[0].Text, "The drawing has no layers.\n\nThe ActiveLayer has been\nreset to level "
                                        "zero.\n\nCreate a new layer using the Layer Manager.");
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Information);
    Settle();
    EXPECT_TRUE(Bricks(0).empty());
    // The same point as the refused click. It works now because the active layer is back at 0.
    Click({600, 400});
    EXPECT_EQ(Bricks(0).size(), 1u);
}

TEST_F(FrameEditingTest, HandleGesturesTurnTheSampleAndLongDragsPan)
{
    struct Case {
        const char* name;
        QPoint from, to;
        int rotation; // the sample's code afterwards
        int offsetX, offsetY;
        std::size_t bricks;
    };
    // Rotation, offsets and brick count carry over from row to row. The sample starts at 3, turns
    // to 7 and returns to 3, while the offsets stay at 40 and -20 once both pans are done. Pans
    // come out in steps of 20: 45 pixels give 40 and 21 give 20, while 19 falls short of a step
    // and counts as a click.
    const Case cases[] = {
        {"left handle, right and up: spin clockwise", {60, 110}, {80, 100}, 7, 0, 0, 0},
        {"left handle, one pixel down: spin anti-clockwise", {60, 110}, {60, 111}, 3, 0, 0, 0},
        {"45 pixels right pans 40", {600, 400}, {645, 400}, 3, 40, 0, 0},
        {"21 pixels up pans 20 up", {600, 400}, {600, 379}, 3, 40, -20, 0},
        {"19 pixels is a click", {600, 400}, {619, 400}, 3, 40, -20, 1},
        {"a click on a handle places a brick", {60, 110}, {60, 110}, 3, 40, -20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int paints = View().ScenePaintCount();
        Drag(c.from, c.to);
        EXPECT_EQ(View().State().SampleRotation(), c.rotation);
        EXPECT_EQ(Settings().DisplayOffsetX(), c.offsetX);
        EXPECT_EQ(Settings().DisplayOffsetY(), c.offsetY);
        EXPECT_EQ(Bricks().size(), c.bricks);
        // An exact count, so a gesture that paints twice fails as surely as one that does not
        // paint.
        EXPECT_EQ(View().ScenePaintCount(), paints + 1) << "every gesture paints the scene once";
    }

    // While a file command holds the input lock, releases are dropped.
    const QPoint lastRelease = View().State().ReleasePoint;
    // Set by hand to stand for a running file command. The gestures below would otherwise turn the
    // sample, pan by 100 and place a brick, one effect for each of the values checked afterwards.
    Settings().SetInputLock(true);
    Drag({60, 110}, {80, 100});
    Drag({600, 400}, {700, 400});
    Click({600, 400});
    Settings().SetInputLock(false);
    EXPECT_EQ(View().State().SampleRotation(), 3);
    EXPECT_EQ(Settings().DisplayOffsetX(), 40);
    EXPECT_EQ(Bricks().size(), 2u);
    // The dropped releases are not even recorded: the point is still that of the last accepted
    // gesture.
    EXPECT_EQ(View().State().ReleasePoint, lastRelease);
}

// --- Keys and the selection --------------------------------------------------

TEST_F(FrameEditingTest, KeysWalkTheSelectionAndEchoToTheLog)
{
    // Each case starts from a fresh row of bricks. `typed` is used when it is not zero, otherwise
    // `key` is pressed, so a row sets one of the two.
    struct Case {
        const char* name;
        int count;
        int selected; // -1: none
        Qt::Key key;
        char typed; // a character instead of `key`
        QString after;
        QStringList log;
        bool repaints; // a key that changes nothing paints nothing
    };
    // With no selection, '-' and '+' both take the last brick, but '+' also logs its details. Page
    // keys move by 10 and stop at the ends: from 15 of 20, up gives 5 and down gives 19. After a
    // Delete the last remaining brick is selected, so removing 1 from "0 1* 2" leaves "0 2*".
    // Arrow keys without a selection move the last brick if there are two, so X 1 becomes 0, but
    // leave a single brick alone.
    const Case cases[] = {
        {"- from 2", 4, 2, {}, '-', "0 1* 2 3", {"Char -", "Layer 0", "Brick index 1", "X 1", "Y 11"}, true},
        {"+ from 2", 4, 2, {}, '+', "0 1 2 3*", {"Char +", "Layer 0", "Brick index 3", "X 3", "Y 13"}, true},
        {"+ at the last", 4, 3, {}, '+', "0 1 2 3*", {"Char +", "Layer 0", "Brick index 3", "X 3", "Y 13"}, false},
        {"+ from 0", 4, 0, {}, '+', "0 1* 2 3", {"Char +", "Layer 0", "Brick index 1", "X 1", "Y 11"}, true},
        {"- at the first", 4, 0, {}, '-', "0* 1 2 3", {"Char -"}, false},
        {"- with none", 4, -1, {}, '-', "0 1 2 3*", {"Char -"}, true},
        {"+ with none", 4, -1, {}, '+', "0 1 2 3*", {"Char +", "Layer 0", "Brick index 3", "X 3", "Y 13"}, true},
        {"Page Down with none", 4, -1, Qt::Key_PageDown, 0, "0 1 2 3*", {"VK_NEXT Page Down"}, true},
        {"Page Up with none", 4, -1, Qt::Key_PageUp, 0, "0* 1 2 3", {"VK_PRIOR Page Up"}, true},
        {"Page Up from 15", 20, 15, Qt::Key_PageUp, 0, Marks(Row(20, 5)), {"VK_PRIOR Page Up"}, true},
        {"Page Down from 15", 20, 15, Qt::Key_PageDown, 0, Marks(Row(20, 19)), {"VK_NEXT Page Down"}, true},
        {"Home", 4, 2, Qt::Key_Home, 0, "0* 1 2 3",
         {"VK_HOME", "Select the first brick", "Brick index 0", "Layer 0", "X 0", "Y 10"}, true},
        {"End", 4, 1, Qt::Key_End, 0, "0 1 2 3*",
         {"VK_END", "Select last brick", "Brick index 3", "Layer 0", "X 3", "Y 13"}, true},
        {"Delete the middle one", 3, 1, Qt::Key_Delete, 0, "0 2*", {"VK_DELETE"}, true},
        {"Delete the last one", 3, 2, Qt::Key_Delete, 0, "0 1*", {"VK_DELETE"}, true},
        {"Delete with none", 3, -1, Qt::Key_Delete, 0, "0 1 2", {"VK_DELETE"}, false},
        {"Left moves the last of two", 2, -1, Qt::Key_Left, 0, "0 0", {"VK_LEFT", "X 0"}, true},
        {"Right on one unselected brick", 1, -1, Qt::Key_Right, 0, "0", {"VK_RIGHT"}, false},
        {"Down moves the selected one", 4, 1, Qt::Key_Down, 0, "0 1* 2 3", {"VK_DOWN", "Y 12"}, true},
        {"Insert only logs", 4, 1, Qt::Key_Insert, 0, "0 1* 2 3", {"VK_INSERT"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bricks() = Row(c.count, c.selected);
        ClearLog();
        // Paints still waiting from the previous case must run before the count is taken, or they
        // would be charged to this key.
        Settle();
        const int paints = View().ScenePaintCount();
        // The one-character string gives Type the terminating zero that its loop needs.
        if (c.typed)
            Type(std::string(1, c.typed).c_str());
        else
            Press(c.key);
        EXPECT_EQ(Marks(Bricks()), c.after);
        // The whole log is compared, not just its tail, so an extra line fails too. This is why it
        // is cleared for each case.
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(View().ScenePaintCount(), paints + (c.repaints ? 1 : 0));
    }
    // The log window over the view shows the same lines.
    ASSERT_NE(View().DebugLogWindow(), nullptr);
    QListWidget* list = View().DebugLogWindow()->List();
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(list->count(), Log().size());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text(), Log()[i]);
}

TEST_F(FrameEditingTest, AcceleratorKeysNeverReachTheViewsKeyHandler)
{
    // Shift+Delete is Cut: the last brick goes, the selection stays, and the
    // view never sees a Delete (which would have removed the selected brick).
    Bricks() = Row(3, 1);
    ClearLog();
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    // Cut drops brick 2 and keeps the selection on 1. A plain Delete on the same row would have
    // left "0 2*", so the result alone tells which of the two ran.
    EXPECT_EQ(Marks(Bricks()), "0 1*");
    EXPECT_TRUE(Log().isEmpty()) << Log().join(" | ").toStdString();

    // Ctrl+X is Cut too; a plain x is only a logged character.
    Press(Qt::Key_X, Qt::ControlModifier);
    // Cut again takes the last brick, which this time is the selected one, and the remaining brick
    // is not selected in its place.
    EXPECT_EQ(Marks(Bricks()), "0");
    Type("x");
    EXPECT_EQ(Marks(Bricks()), "0");
    // One line in all: neither Cut left a trace in the log, and the plain character did.
    EXPECT_EQ(Log(), QStringList{"Char x"});
}

TEST_F(FrameEditingTest, TypingTenCharactersKeepsTheNineNewestLines)
{
    ClearLog();
    // Capitals are used because each adds a single line, while some small letters are commands
    // that log more, as q does with "Char q" and "Sync style". Ten lines into a log of nine push
    // out the oldest, "Char A".
    Type("ABCDEFGHIJ");
    EXPECT_EQ(Log(), (QStringList{"Char B", "Char C", "Char D", "Char E", "Char F", "Char G", "Char H", "Char I",
                                  "Char J"}));
    EXPECT_EQ(View().DebugLogWindow()->List()->count(), 9);
}

TEST_F(FrameEditingTest, FunctionKeysShiftTheDisplayOfEveryWindow)
{
    struct Case {
        Qt::Key key;
        QString log;
        int x, y;
    };
    // The offsets add up from row to row. For Y the logged sign is the reverse of the stored one:
    // F7 logs +20 and takes the offset from 0 to -20. Near the end F7 and F12 together make both
    // offsets non-zero, so that F9 is seen to clear both.
    const Case cases[] = {
        {Qt::Key_F7, "VK_F7 Display Y +20", 0, -20}, {Qt::Key_F8, "VK_F8 Display Y -20", 0, 0},
        {Qt::Key_F12, "VK_F12 Disp X +20", 20, 0},   {Qt::Key_F11, "VK_F11 Disp X -20", 0, 0},
        {Qt::Key_F7, "VK_F7 Display Y +20", 0, -20}, {Qt::Key_F12, "VK_F12 Disp X +20", 20, -20},
        {Qt::Key_F9, "VK_F9 zero display", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log.toStdString());
        Press(c.key);
        EXPECT_EQ(Log().last(), c.log);
        EXPECT_EQ(Settings().DisplayOffsetX(), c.x);
        EXPECT_EQ(Settings().DisplayOffsetY(), c.y);
    }
    // A digit sets the style for new bricks of every window; the offsets are shared too.
    CPlintharView& first = View();
    Frame->RouteCommand(CommandId::NewWindow);
    // View() now finds the new window's view, which is why the first one was kept in a reference.
    ASSERT_NE(&View(), &first);
    View().setFocus();
    Type("7");
    // Read through the first window's settings although the digit went to the second, which shows
    // that the settings are shared.
    EXPECT_EQ(first.Settings().CurrentStyle(), 7);
    EXPECT_EQ(Log().last(), "Char 7");
    // The log, unlike the settings, belongs to one window: the first still ends with its F9 line.
    EXPECT_NE(first.State().DebugLog.Lines().last(), "Char 7") << "keys go to the active window only";
}

TEST_F(FrameEditingTest, ViewMenuCommandsReachTheActiveView)
{
    struct Case {
        CommandId id;
        int mode;
    };
    for (const Case c : {Case{CommandId::ActiveLayerOnly, 1}, Case{CommandId::ActiveLayerPlusOne, 2},
                         Case{CommandId::ActiveLayerPlusTwo, 3}, Case{CommandId::AllLayers, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.id));
        Choose(c.id);
        EXPECT_EQ(View().State().ViewMode, c.mode);
        // All four entries are looked at after each choice, because choosing one mode must also
        // uncheck the one before.
        for (CommandId other : {CommandId::AllLayers, CommandId::ActiveLayerOnly, CommandId::ActiveLayerPlusOne,
                                CommandId::ActiveLayerPlusTwo})
            EXPECT_EQ(MenuAction(other)->isChecked(), other == c.id) << static_cast<int>(other);
    }
    // Compared with the earlier value and not with a fixed one, so the test does not depend on the
    // default.
    const bool grid = Settings().ShowGrid();
    Choose(CommandId::ShowGrid);
    EXPECT_NE(Settings().ShowGrid(), grid);
    EXPECT_EQ(MenuAction(CommandId::ShowGrid)->isChecked(), Settings().ShowGrid());
}

// --- The selected brick ------------------------------------------------------

TEST_F(FrameEditingTest, InsertKeysLayBricksAMortarJointBesideTheSelectedOne)
{
    // The expected positions at mortar 10 were worked out for this width, which is also restored
    // before the last part.
    ASSERT_EQ(Settings().MortarWidth(), 10);
    struct Case {
        const char* typed;
        int mortar;
        QString log;
        std::vector<PlacedBrick> after;
    };
    // Left unselected, since this is how the old brick must look after the insert: the selection
    // passes to the new one.
    const PlacedBrick old{.X = 1000, .Y = 2000, .Rotation = 3};
    auto at = [](int x, int y, int selected) { return PlacedBrick{.X = x, .Y = y, .Rotation = 3, .Selected = selected}; };
    // Back and front move Y by 58, which is 53 plus half the mortar of 10. With mortar 15 the
    // half, 7.5, is cut to 7, and 2000 - 60 gives 1940. Back and left put the new brick before the
    // old one in the list, right and front after it. As each new brick becomes the selected one,
    // "kkk" goes on from it: 1030, 1060, 1090.
    const Case cases[] = {
        {"i", 10, "Insert brick on back", {at(1000, 1942, 1), old}},
        {"j", 10, "Insert brick on left", {at(970, 2000, 1), old}},
        {"k", 10, "Insert brick on right", {old, at(1030, 2000, 1)}},
        {"m", 10, "Insert brick on front", {old, at(1000, 2058, 1)}},
        {"i", 15, "Insert brick on back", {at(1000, 1940, 1), old}}, // 53 + 7
        {"kkk", 10, "Insert brick on right", {old, at(1030, 2000, 0), at(1060, 2000, 0), at(1090, 2000, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " mortar " << c.mortar);
        Settings().SetMortarWidth(c.mortar);
        // A copy is selected, so that `old` stays as the expected result.
        PlacedBrick selected = old;
        selected.Selected = 1;
        Bricks() = {selected};
        Type(c.typed);
        EXPECT_EQ(Bricks(), c.after);
        EXPECT_EQ(Log().last(), c.log);
    }

    // Without a selection nothing is inserted and nothing is said.
    Settings().SetMortarWidth(10);
    Bricks() = {old};
    Answers.Messages.clear();
    Type("ijkm");
    // Comparing whole bricks also shows that the old one was neither moved nor selected by the
    // four keys.
    EXPECT_EQ(Bricks(), std::vector<PlacedBrick>{old});
    EXPECT_TRUE(Answers.Messages.isEmpty());
}

TEST_F(FrameEditingTest, TurnAndSyncKeysWorkOnTheSelectedBrick)
{
    struct Case {
        const char* typed;
        int from, to;
    };
    // a takes 3 to 7 and s takes it back, so "as" ends where it began. s does not simply lower the
    // code: from 6 it goes to 10.
    for (const Case c : {Case{"a", 3, 7}, Case{"s", 7, 3}, Case{"s", 6, 10}, Case{"as", 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.typed << " from " << c.from);
        Bricks() = {PlacedBrick{.Rotation = c.from, .Selected = 1}};
        Type(c.typed);
        EXPECT_EQ(Bricks()[0].Rotation, c.to);
    }

    Bricks() = {PlacedBrick{.Rotation = 3}};
    Answers.Messages.clear();
    Type("a");
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "No brick is selected !");
    EXPECT_EQ(Bricks()[0].Rotation, 3);

    // q copies style and orientation to the sample; the next click uses them.
    Choose(CommandId::SnapToGrid);
    // Style and rotation both differ from the values seen so far, so neither can match by being
    // left over from the steps above.
    Bricks() = {PlacedBrick{.X = 5, .StyleId = 9, .Rotation = 17, .Selected = 1}};
    Type("q");
    EXPECT_EQ(Settings().CurrentStyle(), 9);
    // Rotation 17 reaches the sample as the pair 4 and 1. The click below turns that pair back
    // into 17 on a new brick, so both directions are covered.
    EXPECT_EQ(View().State().SampleFaceY, 4);
    EXPECT_EQ(View().State().SampleFaceUp, 1);
    EXPECT_EQ(Log().mid(Log().size() - 2), (QStringList{"Char q", "Sync style"}));
    // Snapping was switched off above, and the checks that follow look at the style and rotation,
    // not at the position.
    Click({700, 300});
    ASSERT_EQ(Bricks().size(), 2u);
    EXPECT_EQ(Bricks()[1].StyleId, 9);
    EXPECT_EQ(Bricks()[1].Rotation, 17);

    // The menu command does the same.
    Settings().SetCurrentStyle(0);
    Bricks() = {PlacedBrick{.StyleId = 12, .Rotation = 3, .Selected = 1}};
    Frame->RouteCommand(CommandId::SyncStyle);
    EXPECT_EQ(Settings().CurrentStyle(), 12);
    EXPECT_EQ(View().State().SampleRotation(), 3);
}

// --- The choosers ------------------------------------------------------------

TEST_F(FrameEditingTest, StyleChooserStepsAndResolvesAndHoldsThePaint)
{
    const BrickStyleList& styles = View().State().TheBrickTypes;
    struct Case {
        const char* name;
        int current;
        const char* spin;
        const char* typed; // replaces the box's text when set
        int shown;
        QString text;
        const char* button;
        int result;
    };
    // The number in the box and the style shown can differ: 99 stays as text while the list shows
    // 50, and OK then stores 50, the style shown. Stepping down from 0 wraps to 50, but stepping
    // up at 50 does not wrap to 0. Cancel drops the 12 that was typed and shown.
    const Case cases[] = {
        {"opens on 7", 7, "", nullptr, 7, "7", "okButton", 7},
        {"up from 7", 7, "u", nullptr, 8, "8", "okButton", 8},
        {"down from 0 jumps to the largest", 0, "d", nullptr, 50, "50", "okButton", 50},
        {"up at 50 stays", 50, "u", nullptr, 50, "50", "okButton", 50},
        {"99 typed shows 50 and keeps 99", 7, "", "99", 50, "99", "okButton", 50},
        {"cancel keeps the style", 7, "", "12", 12, "12", "cancelButton", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().SetCurrentStyle(c.current);
        // Outstanding paints are finished first, so that the picture and the count taken below are
        // steady.
        Settle();
        // Values are collected while the dialog is up and compared once the command has returned,
        // so a mismatch cannot cut the work short and leave the dialog open.
        struct Seen {
            QString caption, openText, text;
            QStringList openLines, lines;
            int shown = -1;
            bool suspended = false, pictureKept = false;
            int paintsDuring = 0;
        } seen;
        const QImage before = View().Picture();
        const int paints = View().ScenePaintCount();
        ModalWork work([&](QDialog& dialog) {
            auto* chooser = qobject_cast<CDlgChooseStyle*>(&dialog);
            ASSERT_NE(chooser, nullptr);
            seen.caption = dialog.windowTitle();
            seen.openText = chooser->EditText();
            seen.openLines = chooser->ListLines();
            Spin(dialog, c.spin);
            if (c.typed)
                TypeInto(*chooser->Edit(), c.typed);
            seen.text = chooser->EditText();
            seen.lines = chooser->ListLines();
            seen.shown = chooser->ShownStyleId();
            // The window system may ask the view to paint while the chooser is up.
            seen.suspended = View().State().SuspendPaint;
            // Forces a paint at the worst moment. The view must show its old picture again without
            // painting the scene, hence the equal image and a count of 0.
            View().repaint();
            seen.pictureKept = View().Picture() == before;
            seen.paintsDuring = View().ScenePaintCount() - paints;
            ClickButton(dialog, c.button);
        });
        Choose(CommandId::SelectStyle);
        // Fatal: without a dialog, `seen` still holds its initial values and the checks below
        // would mean nothing.
        ASSERT_TRUE(work.Ran);
        EXPECT_EQ(seen.caption, "Plinthar - Choose Style");
        EXPECT_EQ(seen.openText, QString::number(c.current));
        // value(0) gives an empty string for an empty list, so a chooser with no lines fails the
        // comparison instead of stopping the program.
        EXPECT_EQ(seen.openLines.value(0), styles.Find(c.current)->Name);
        EXPECT_EQ(seen.shown, c.shown);
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.lines.value(0), styles.Find(c.shown)->Name);
        EXPECT_TRUE(seen.suspended);
        EXPECT_TRUE(seen.pictureKept);
        EXPECT_EQ(seen.paintsDuring, 0);
        EXPECT_EQ(Settings().CurrentStyle(), c.result);
        // The command has returned but its redraw is still posted. Processing events lets it run,
        // and the next two checks depend on that.
        Settle();
        EXPECT_FALSE(View().State().SuspendPaint) << "the chooser's redraw releases the paint";
        EXPECT_GT(View().ScenePaintCount(), paints);
    }
}

TEST_F(FrameEditingTest, StyleChooserOpensWithTheFactsOfTheCurrentStyle)
{
    Settings().SetCurrentStyle(7);
    QStringList lines;
    ModalWork work([&](QDialog& dialog) {
        auto* chooser = qobject_cast<CDlgChooseStyle*>(&dialog);
        ASSERT_NE(chooser, nullptr);
        lines = chooser->ListLines();
        ClickButton(dialog, "okButton");
    });
    // Routed straight to the frame, while the stepping test above goes through the menu entry, so
    // both ways of opening the chooser are used.
    Frame->RouteCommand(CommandId::SelectStyle);
    ASSERT_TRUE(work.Ran);
    // The two trailing spaces are part of the lines the chooser writes.
    EXPECT_EQ(lines, (QStringList{"Floor Tile 316*316", "Width 316  ", "Length 316  ", "Height 7  "}));
}

TEST_F(FrameEditingTest, BrickChooserRestylesTheSelectedBrick)
{
    const BrickStyleList& styles = View().State().TheBrickTypes;
    struct Case {
        const char* name;
        int brickStyle;
        int spinUps, spinDowns;
        const char* button;
        int current; // CurrentStyle afterwards, and the brick's style
    };
    // From 3, 48 steps up lead to 51, one past the last style, and OK stores that number. Two
    // steps down lead to 1. Cancel is not without effect: the box stood at 7 and the brick had
    // style 4, yet the brick ends with the current style, 0.
    const Case cases[] = {
        {"up to 51, past the last style", 3, 48, 0, "okButton", 51},
        {"down twice", 3, 0, 2, "okButton", 1},
        {"cancel gives the brick the current style", 4, 3, 0, "cancelButton", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().SetCurrentStyle(0);
        // Two bricks of the same style, with just the second selected. The first one shows that
        // the chooser leaves other bricks as they were.
        Bricks() = {PlacedBrick{.StyleId = c.brickStyle}, PlacedBrick{.StyleId = c.brickStyle, .Selected = 1}};
        Settle();
        QStringList openLines, lines;
        QString text;
        // Starts as true, the failing value, so the check below cannot pass unless the work really
        // read the flag.
        bool suspended = true;
        ModalWork work([&](QDialog& dialog) {
            auto* chooser = qobject_cast<CDlgChooseBrick*>(&dialog);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(dialog.windowTitle(), "Plinthar - Choose Brick");
            openLines = chooser->ListLines();
            // All steps up come before any step down. The joined array is a temporary that lives
            // until the call ends, long enough for the pointer into it.
            Spin(dialog, (QByteArray(c.spinUps, 'u') + QByteArray(c.spinDowns, 'd')).constData());
            text = chooser->EditText();
            lines = chooser->ListLines();
            suspended = View().State().SuspendPaint;
            ClickButton(dialog, c.button);
        });
        const int paints = View().ScenePaintCount();
        Type("b");
        ASSERT_TRUE(work.Ran);
        const BrickStyle& style = *styles.Find(c.brickStyle);
        EXPECT_EQ(openLines, (QStringList{style.Name, QString("Type %1  ").arg(style.Id),
                                          QString("Width %1  ").arg(style.Width),
                                          QString("Length %1  ").arg(style.Length),
                                          QString("Height %1  ").arg(style.Height)}));
        // The number the box should hold, without an upper limit: 3 + 48 = 51 for the first case.
        const int last = c.brickStyle + c.spinUps - c.spinDowns;
        EXPECT_EQ(text, QString::number(last));
        // Past the catalogue the list keeps the last style it showed (50).
        EXPECT_EQ(lines.value(0), styles.Find(std::min(last, 50))->Name);
        EXPECT_FALSE(suspended) << "the brick chooser leaves the paint alone";
        EXPECT_EQ(Settings().CurrentStyle(), c.current);
        EXPECT_EQ(Bricks()[1].StyleId, c.current);
        EXPECT_EQ(Bricks()[0].StyleId, c.brickStyle);
        // The opener's redraw; the window system may add a paint of its own as the dialog goes.
        EXPECT_GT(View().ScenePaintCount(), paints) << "a redraw after the chooser closed";
    }
    EXPECT_EQ(qobject_cast<CDlgChooseBrick*>(QApplication::activeModalWidget()), nullptr);

    // Without a selection the chooser does not open.
    Bricks() = {PlacedBrick{.StyleId = 4}};
    Answers.Messages.clear();
    // Rejects a chooser that opens against expectation, so the test fails on `Ran` instead of
    // waiting for ever.
    ModalWork unexpected([](QDialog& dialog) { dialog.reject(); });
    Type("b");
    EXPECT_FALSE(unexpected.Ran);
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "Please select a brick first");
    EXPECT_EQ(Bricks()[0].StyleId, 4);
}

TEST_F(FrameEditingTest, LayerChooserSetsTheActiveLayer)
{
    Layer& layers = TestLayers(View().State());
    ASSERT_TRUE(layers.InsertLayer(1, DrawingLayer("One", 62)));
    ASSERT_TRUE(layers.InsertLayer(2, DrawingLayer("Two", 62)));
    struct Case {
        const char* name;
        int active;
        QByteArray spin;
        const char* typed;
        QString text;
        const char* button;
        int result;
        bool stillSelected;
    };
    // Cancel keeps layer 2 and its selection. OK with a different layer clears the selection on
    // layer 2, while OK with the unchanged 0 leaves it. Up is not held to the layers that exist:
    // from 2, 51 steps give 53, and that becomes active although just slots 0 to 2 were filled.
    const Case cases[] = {
        {"OK with 0 clears layer 2's selection", 2, "", "0", "0", "okButton", 0, false},
        {"cancel keeps both", 2, "", "0", "0", "cancelButton", 2, true},
        {"down at 0 stays at 0", 0, "dd", nullptr, "0", "okButton", 0, true},
        {"down from 2", 2, "d", nullptr, "1", "okButton", 1, false},
        {"up has no ceiling", 2, QByteArray(51, 'u'), nullptr, "53", "okButton", 53, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().SetActiveLayer(c.active);
        // The selection is put back before each case, since an earlier OK may have cleared it. The
        // slot is named outright because the active layer changes between cases.
        Bricks(2) = {PlacedBrick{.Selected = 1}};
        Settle();
        QString openText, text;
        bool suspended = false;
        ModalWork work([&](QDialog& dialog) {
            auto* chooser = qobject_cast<CDlgChooseLayer*>(&dialog);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(dialog.windowTitle(), "Plinthar - Choose Layer");
            openText = chooser->EditText();
            Spin(dialog, c.spin.constData());
            if (c.typed)
                TypeInto(*chooser->Edit(), c.typed);
            text = chooser->EditText();
            suspended = View().State().SuspendPaint;
            ClickButton(dialog, c.button);
        });
        Choose(CommandId::ChooseLayer);
        ASSERT_TRUE(work.Ran);
        EXPECT_EQ(openText, QString::number(c.active));
        EXPECT_EQ(text, c.text);
        // The paint is held while this chooser is up, as with the style chooser and unlike the
        // brick chooser.
        EXPECT_TRUE(suspended);
        EXPECT_EQ(Settings().ActiveLayer(), c.result);
        EXPECT_EQ(Bricks(2)[0].Selected, c.stillSelected ? 1 : 0);
        Settle();
        EXPECT_FALSE(View().State().SuspendPaint);
    }
}

// --- Open, Save, Save As and Close -------------------------------------------

class FrameFileTest : public FrameEditingTest {
protected:
    // Gives each file test a drawing of two layers with one brick each, whose saved form is
    // `Written`. Changing a brick or layer here means changing those bytes as well.
    void SetUp() override
    {
        FrameEditingTest::SetUp();
        // Others may pass through the scratch directory, as through any home.
        ASSERT_TRUE(QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                          QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                          QFileDevice::ExeOther));
        DrawingLayer& ground = *TestLayers(View().State()).Slot(0);
        // Selected on purpose: the file has no field for the selection, so the brick must come
        // back unselected.
        ground.Bricks = {PlacedBrick{.X = 115, .StyleId = 3, .Rotation = 5, .Selected = 1}};
        ASSERT_TRUE(TestLayers(View().State()).InsertLayer(1, DrawingLayer("Top", 62)));
        // The negative X makes sure that a sign survives writing and reading.
        Bricks(1) = {PlacedBrick{.X = -4, .Y = 7, .StyleId = 12, .Rotation = 20}};
    }
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
    // Saves the drawing through Save As to `path`, answering its messages.
    void SaveAs(const QString& path)
    {
        // The answer has to be in place before the command runs, because the chooser takes it
        // during the command.
        Files.Answers = {path};
        Choose(CommandId::FileSaveAs);
        Settle();
        // Messages and chooser calls are emptied, so that a test's counts start after this
        // preparation.
        Answers.Messages.clear();
        Files.Calls.clear();
    }

    static const QByteArray Written;
    // The directory and everything in it are removed when the fixture is destroyed.
    QTemporaryDir Dir;
};

// The complete expected file, compared byte by byte. Each label and each value has its own line
// ending in CR LF, and a layer's name and level come before its bricks. A layer without bricks is
// just its name and level, which is what the shortened comparisons in the tests rely on.
const QByteArray FrameFileTest::Written = "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n"
                                          "Bricktype:\r\n3\r\nRotation:\r\n5\r\nXPosition:\r\n115\r\nYPosition:\r\n0\r\n"
                                          "LayerName\r\nTop\r\nLevel\r\n62\r\n"
                                          "Bricktype:\r\n12\r\nRotation:\r\n20\r\nXPosition:\r\n-4\r\nYPosition:\r\n7\r\n";

TEST_F(FrameFileTest, SaveWithoutAPathAsksLikeSaveAsThenSavesWithoutAsking)
{
    const QString path = Path("wall.txt");
    Files.Answers = {path};
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);
    // The chosen path is shown first, then the success message. A later save without the chooser
    // shows the second alone.
    EXPECT_EQ(Answers.Texts(), (QStringList{path, "File Saved OK"}));
    for (const RecordingPrompts::Shown& shown : Answers.Messages)
        EXPECT_EQ(shown.Buttons, PromptButtons::Ok);
    EXPECT_EQ(Contents(path), Written);
    EXPECT_EQ(Title(), "wall.txt");
    EXPECT_EQ(View().State().DrawingPath(), path);
    EXPECT_EQ(Frame->RecentFiles().Paths().value(0), path);
    ExpectUnlocked();

    // Makes the drawing smaller, so the second save must also get rid of the bytes that the first
    // one left.
    Bricks(1).clear();
    Answers.Messages.clear();
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Files.Calls.size(), 1) << "a drawing with a file is saved without asking";
    EXPECT_EQ(Answers.Texts(), QStringList{"File Saved OK"});
    // The expected bytes are cut where the second layer's brick begins, leaving that layer with
    // its name and level.
    EXPECT_EQ(Contents(path), Written.left(Written.indexOf("Bricktype:\r\n12")));
    ExpectUnlocked();
}

TEST_F(FrameFileTest, SavedDrawingOpensBackIntoTheWindow)
{
    const QString path = Path("wall.txt");
    SaveAs(path);
    // The ground layer is emptied after saving, so a brick found there later must have come from
    // the file. The offsets are changed for the same reason: opening has to reset them.
    Bricks(0).clear();
    Settings().SetDisplayOffsetX(40);
    Settings().SetDisplayOffsetY(-20);
    Files.Answers = {path};
    Press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Open);
    // No reply was queued for the question, and the open goes ahead. The single message is the
    // question itself.
    ASSERT_EQ(Answers.Messages.size(), 1) << "no message on success";
    EXPECT_EQ(Answers.Messages[0].Text, "Close the current drawing ?");
    EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::YesNo);

    const Layer& layers = TestLayers(View().State());
    ASSERT_EQ(layers.LayerCount(), 2);
    EXPECT_EQ(layers.Slot(0)->Name(), "Layer 0");
    EXPECT_EQ(layers.Slot(1)->Name(), "Top");
    EXPECT_EQ(layers.Slot(1)->Level, 62);
    EXPECT_EQ(Bricks(0), (std::vector<PlacedBrick>{{.X = 115, .StyleId = 3, .Rotation = 5}})) << "read back unselected";
    EXPECT_EQ(Bricks(1), (std::vector<PlacedBrick>{{.X = -4, .Y = 7, .StyleId = 12, .Rotation = 20}}));
    EXPECT_EQ(Title(), "wall.txt");
    EXPECT_EQ(Settings().DisplayOffsetX(), 0);
    EXPECT_EQ(Settings().DisplayOffsetY(), 0);
    EXPECT_EQ(Settings().ActiveLayer(), 0);
    ExpectUnlocked();
}

TEST_F(FrameFileTest, OpenAndCloseAnsweredNoKeepTheDrawing)
{
    const QString path = Path("wall.txt");
    SaveAs(path);
    struct Case {
        CommandId id;
        QStringList texts;
    };
    const Case cases[] = {
        {CommandId::FileOpen,
         {"Close the current drawing ?", "File open aborted\nbecause you choose\nnot to close your current drawing."}},
        {CommandId::FileClose, {"Close the current drawing ?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        Answers.Messages.clear();
        // Queued again for each case, together with a file that a chooser would return. If one
        // were shown in spite of the No, it would appear in `Files.Calls`.
        Answers.Answers = {PromptAnswer::No};
        Files.Answers = {Path("other.txt")};
        Choose(c.id);
        Settle();
        EXPECT_EQ(Answers.Texts(), c.texts);
        EXPECT_TRUE(Files.Calls.isEmpty()) << "no file is asked for";
        EXPECT_EQ(Bricks(0).size(), 1u);
        EXPECT_EQ(TestLayers(View().State()).LayerCount(), 2);
        EXPECT_EQ(Title(), "wall.txt");
        EXPECT_EQ(View().State().DrawingPath(), path);
        ExpectUnlocked();
    }
}

TEST_F(FrameFileTest, CloseAnsweredYesEmptiesTheDrawing)
{
    SaveAs(Path("wall.txt"));
    // Moved off layer 0 so that the reset on closing can be seen.
    Settings().SetActiveLayer(1);
    Choose(CommandId::FileClose);
    EXPECT_EQ(Answers.Texts(), QStringList{"Close the current drawing ?"});
    ASSERT_EQ(TestLayers(View().State()).LayerCount(), 1);
    EXPECT_EQ(TestLayers(View().State()).Slot(0)->Name(), "Layer 0");
    EXPECT_TRUE(Bricks(0).empty());
    EXPECT_EQ(Settings().ActiveLayer(), 0);
    EXPECT_EQ(Title(), "Not a file");
    EXPECT_TRUE(View().State().DrawingPath().isEmpty());
    // The checks above look at what the command does at once. The paint is released by its posted
    // redraw, so events run before the unlock check.
    Settle();
    ExpectUnlocked();
    EXPECT_EQ(Contents(Path("wall.txt")), Written) << "closing never touches the file";
}

TEST_F(FrameFileTest, OpenThatGetsNoFileLeavesAnEmptyDrawingNotAFile)
{
    struct Case {
        const char* name;
        QString chosen;
        QStringList texts;
        QString pathAfter;
    };
    const QString missing = Path("missing.txt");
    // A cancelled chooser leaves the drawing without a path, while a file that fails to open
    // leaves its path behind. The part after the loop depends on the second case being the last.
    const Case cases[] = {
        {"dialog cancelled", QString(), {"Close the current drawing ?"}, QString()},
        {"file cannot be opened", missing, {"Close the current drawing ?", "File Open:\nError: failed to open the file"},
         missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveAs(Path("wall.txt"));
        // Read back instead of using `Written`: the first case empties the drawing, so in the
        // second round SaveAs writes a file with just the bare ground layer.
        const QByteArray saved = Contents(Path("wall.txt"));
        // A change made after the save. It must disappear from the drawing without reaching the
        // file.
        Bricks(0).push_back({.X = 1});
        Settings().SetDisplayOffsetX(40);
        Files.Answers = {c.chosen};
        const int paints = View().ScenePaintCount();
        Choose(CommandId::FileOpen);
        EXPECT_EQ(Answers.Texts(), c.texts);
        EXPECT_EQ(TestLayers(View().State()).LayerCount(), 1);
        EXPECT_TRUE(Bricks(0).empty());
        EXPECT_EQ(Title(), "Not a file");
        EXPECT_EQ(View().State().DrawingPath(), c.pathAfter);
        EXPECT_EQ(Settings().DisplayOffsetX(), 0);
        // Checked before events are settled: the input lock is already released when the command
        // returns, but the paint is not.
        EXPECT_FALSE(Settings().InputLock());
        EXPECT_TRUE(View().State().SuspendPaint) << "held until the posted redraw";
        Settle();
        ExpectUnlocked();
        EXPECT_GT(View().ScenePaintCount(), paints);
        EXPECT_EQ(Contents(Path("wall.txt")), saved) << "the file is left alone";
    }

    // After the failed open, Save writes to the file that could not be read, without asking.
    Bricks(0) = {PlacedBrick{.X = 1}};
    Answers.Messages.clear();
    Files.Calls.clear();
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Files.Calls.isEmpty());
    EXPECT_EQ(Answers.Texts(), QStringList{"File Saved OK"});
    EXPECT_EQ(Title(), "missing.txt");
    // Just the beginning is compared: the ground layer, then the brick placed above with its
    // default style 0.
    EXPECT_TRUE(Contents(missing).startsWith("LayerName\r\nLayer 0\r\nLevel\r\n0\r\nBricktype:\r\n0\r\n"));
}

TEST_F(FrameFileTest, SaveAsCancelledWritesNothing)
{
    // An empty answer stands for a cancelled chooser.
    Files.Answers = {QString()};
    Choose(CommandId::FileSaveAs);
    EXPECT_EQ(Files.Calls.size(), 1);
    EXPECT_TRUE(Answers.Messages.isEmpty());
    EXPECT_EQ(Title(), "Plinthar1");
    EXPECT_TRUE(View().State().DrawingPath().isEmpty());
    Settle();
    ExpectUnlocked();
    // The scratch directory starts empty, so any file in it would be one that the cancelled
    // command had made.
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FrameFileTest, AFailedSaveNamesThePathAndTheReasonInTheStatusBarAndTheLog)
{
    // Save As into a folder that is not there: the box as it always was.
    const QString missing = Path("no folder/wall.txt");
    Files.Answers = {missing};
    Choose(CommandId::FileSaveAs);
    Settle();
    // The path is announced before the file is created, so it appears even though the save then
    // fails.
    EXPECT_EQ(Answers.Texts(), (QStringList{missing, "File Save As:\nError: failed to create/open file"}));
    const QString noFolder = "Cannot write " + missing + ": No such file or directory";
    EXPECT_EQ(Frame->Status()->currentMessage(), noFolder);
    EXPECT_EQ(View().State().DebugLog.Lines().last(), noFolder);

    // Ctrl+S into a folder that takes no new files.
    const QString locked = Path("locked");
    ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
    const QString path = locked + "/wall.txt";
    // The first save succeeds and gives the drawing its path. Without it, Ctrl+S would open the
    // chooser instead of failing on the directory.
    SaveAs(path);
    Answers.Messages.clear();
    {
        // The restriction covers just this block. Press processes events before it returns, so the
        // whole save runs inside it.
        const UnwritableDirectory unwritable(locked);
        // If the restriction did not take hold the save would succeed, so the test stops here
        // instead of reporting a wrong message.
        ASSERT_TRUE(unwritable.Active);
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    Settle();
    EXPECT_EQ(Answers.Texts(), QStringList{"File Save:\nError: failed to open file"});
    const QString denied = "Cannot write " + path + ": Permission denied";
    EXPECT_EQ(Frame->Status()->currentMessage(), denied);
    EXPECT_EQ(View().State().DebugLog.Lines().last(), denied);
}

TEST_F(FrameFileTest, SaveIntoADirectoryThatCannotBeWrittenKeepsTheOldFile)
{
    const QString locked = Path("locked");
    ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
    const QString path = locked + "/wall.txt";
    SaveAs(path);
    ASSERT_EQ(Contents(path), Written);
    // Emptying both layers makes the drawing differ from the file, so any write that got through
    // would change the bytes compared below.
    Bricks(0).clear();
    Bricks(1).clear();
    const int paints = View().ScenePaintCount();
    {
        const UnwritableDirectory unwritable(locked);
        ASSERT_TRUE(unwritable.Active);
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(Answers.Texts(), QStringList{"File Save:\nError: failed to open file"});
    EXPECT_TRUE(Files.Calls.isEmpty());
    EXPECT_EQ(Contents(path), Written);
    // Hidden files are listed too, so a partly written or temporary file left in the directory
    // would be found.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"wall.txt"});
    EXPECT_EQ(Title(), "wall.txt");
    EXPECT_EQ(View().State().DrawingPath(), path);
    ExpectUnlocked();
    EXPECT_EQ(View().ScenePaintCount(), paints) << "no redraw after a failed Save";

    // Save As into the same directory names the new file, then fails; the path sticks.
    const QString other = locked + "/other.txt";
    Answers.Messages.clear();
    Files.Answers = {other};
    {
        const UnwritableDirectory unwritable(locked);
        ASSERT_TRUE(unwritable.Active);
        Choose(CommandId::FileSaveAs);
    }
    EXPECT_EQ(Answers.Texts(), (QStringList{other, "File Save As:\nError: failed to create/open file"}));
    EXPECT_EQ(View().State().DrawingPath(), other);
    // The path has moved on to the new file while the title still names the last file that was
    // saved. The title follows with the next successful save.
    EXPECT_EQ(Title(), "wall.txt");
    EXPECT_FALSE(QFile::exists(other));
    Settle();
    ExpectUnlocked();

    // Once the directory takes files again, Save writes to that path without asking.
    Answers.Messages.clear();
    Files.Calls.clear();
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Files.Calls.isEmpty());
    EXPECT_EQ(Answers.Texts(), QStringList{"File Saved OK"});
    EXPECT_EQ(Title(), "other.txt");
    // Both layers were emptied earlier in the test, so each consists of its name and level. The
    // first file keeps its full contents, because the drawing no longer points to it.
    EXPECT_EQ(Contents(other), "LayerName\r\nLayer 0\r\nLevel\r\n0\r\nLayerName\r\nTop\r\nLevel\r\n62\r\n");
    EXPECT_EQ(Contents(path), Written);
}

TEST_F(FrameFileTest, AWriteThatFailsKeepsTheOldFileAndTheTitle)
{
    const QString path = Path("wall.txt");
    SaveAs(path);
    // Large on purpose. Each brick takes 73 bytes with these values, so 2000 of them come to about
    // 146,000, far beyond the 4096 allowed below, and the write fails part way and not when the
    // file is opened.
    Bricks(0).assign(2000, PlacedBrick{.X = 1000000, .Y = -1000000, .StyleId = 12});
    const QString other = Path("other.txt");
    // Gives Save As an existing target, so that a failure can be seen to keep someone's earlier
    // file and not merely to create none.
    Put(other, "old drawing");
    struct Case {
        const char* name;
        CommandId id;
        QString chosen;
        QStringList texts;
        QString target;
        QByteArray oldBytes;
    };
    // Save comes first because it needs the path still to be wall.txt; Save As changes the path
    // even when it fails.
    const Case cases[] = {
        {"Save", CommandId::FileSave, QString(), {"File Save:\nError: failed to write layer information."}, path,
         Written},
        {"Save As", CommandId::FileSaveAs, other,
         {other, "File Save As:\nError: failed to write layer information."}, other, "old drawing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers.Messages.clear();
        Files.Answers = {c.chosen};
        {
            // The limit is confined to this block, so the checks that follow run without it.
            const FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.Active);
            Frame->RouteCommand(c.id);
        }
        EXPECT_EQ(Answers.Texts(), c.texts);
        EXPECT_EQ(Contents(c.target), c.oldBytes);
        EXPECT_EQ(Title(), "wall.txt");
        Settle();
        ExpectUnlocked();
    }
    // Just the two old files are left, hidden ones counted, so the failed writes leave no partial
    // file behind.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"other.txt", "wall.txt"}));
}

// --- Suspended paint ---------------------------------------------------------

TEST_F(FrameEditingTest, WhilePaintIsSuspendedTheWindowKeepsItsPictureUntilTheRedraw)
{
    // Brings the picture up to date first, or an outstanding paint could be mistaken for a change
    // made during the suspension.
    Settle();
    const QImage before = View().Picture();
    const int paints = View().ScenePaintCount();
    View().State().SuspendPaint = true;
    // Changes the drawing so that a real paint must give a different picture. Otherwise the
    // comparison at the end could not tell whether the scene was painted.
    Bricks() = {PlacedBrick{.Rotation = 3}, PlacedBrick{.X = 300, .Rotation = 3}};
    View().repaint();
    Frame->repaint();
    Settle();
    EXPECT_EQ(View().Picture(), before);
    EXPECT_EQ(View().ScenePaintCount(), paints);
    // The refused paints must not release the suspension themselves. That is left to the redraw
    // command.
    EXPECT_TRUE(View().State().SuspendPaint);

    Frame->PostCommand(CommandId::RedrawView);
    EXPECT_EQ(View().ScenePaintCount(), paints) << "posted: runs after the current handler";
    Settle();
    EXPECT_FALSE(View().State().SuspendPaint);
    // Exactly one: the paints asked for during the suspension are not made up for afterwards.
    EXPECT_EQ(View().ScenePaintCount(), paints + 1);
    EXPECT_NE(View().Picture(), before);
}

} // namespace
