// The commands on the group through the real window: each once by its key or
// menu entry, undone and redone, checked by the drawing's saved bytes; a
// 6-course wall turned and turned back; copy in one window and paste in
// another; and, with no group, everything as it was.

#include "ShellFixture.h"
#include "edit/Bonds.h"
#include "edit/MousePlacement.h"
#include "files/DrawingFile.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"

#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QMdiArea>
#include <QMimeData>
#include <functional>

namespace {

// The fixture drives the window through keys and menu entries and judges the drawing by Bytes().
// The tests lay a wall, choose a group by layer range, run the command, then compare the bytes
// before and after.
class GroupFrameTest : public DrawingWindowTest {
public:
    void SetUp() override
    {
        // The base set-up comes first. The clipboard belongs to the whole application, so text
        // left by an earlier test could enable Paste where a test expects it disabled.
        DrawingWindowTest::SetUp();
        QGuiApplication::clipboard()->clear();
        // The pointer far from every window, unless a test puts it in one.
        QCursor::setPos(-5000, -5000);
    }

    // A wall of `bond`, `courses` high, on layers 0 up; layer `active` active.
    void LayWall(Bond bond, int courses, int active = 0)
    {
        // The leading colons reach the free function; without them the name would mean this
        // member, which takes other arguments.
        const LaidWork wall = ::LayWall(View().State().TheBrickTypes,
                                        {.TheBond = bond, .LengthBricks = 4, .Courses = courses, .X = 40, .Y = 30});
        Layer layers;
        layers.ResetToLayer0();
        // ResetToLayer0 has already made layer 0, so only the courses above it insert a layer.
        // Three courses give layers 0, 1 and 2, each raised to its course's level, except layer 0,
        // which keeps its own.
        for (int c = 0; c < int(wall.Courses.size()); ++c) {
            if (c > 0)
                layers.InsertLayer(c, DrawingLayer(QStringLiteral("Layer %1").arg(c), wall.Levels[size_t(c)]));
            layers.Slot(c)->Bricks = wall.Courses[size_t(c)];
        }
        // The whole drawing is replaced without a command. Tests rely on the undo stack being
        // empty afterwards and count their steps from 0.
        View().State().Document.ResetDrawing(std::move(layers));
        Settings().SetActiveLayer(active);
        // Neither the drawing nor the active layer was changed by a command, so the window is told
        // to redraw before a test sends it input.
        View().RunCommand(CommandId::RedrawView);
        Settle();
    }
    // Chooses every brick from layer `from` to layer `to`, both included, by slot and then by
    // index: Layers(1, 1) is layer 1 alone. Each layer in the range must exist, because its slot
    // is read without a check.
    BrickGroup Layers(int from, int to)
    {
        std::vector<GroupMember> members;
        for (int slot = from; slot <= to; ++slot)
            for (std::size_t i = 0; i < View().State().Layers().Slot(slot)->Bricks.size(); ++i)
                members.push_back({slot, i});
        return BrickGroup(std::move(members));
    }
    // Only the layers go into the bytes. The group, the active layer and the undo stack are not
    // covered, so tests that care about them check them separately.
    QByteArray Bytes()
    {
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        WriteDrawing(out, View().State().Layers());
        return bytes;
    }
    // View() follows the active window, so later keys and checks go to this view's drawing. A view
    // that no child window holds leaves the active window as it was.
    void Activate(const CPlintharView* view)
    {
        for (CChildFrame* child : Frame->Children())
            if (child->View() == view)
                Frame->Area()->setActiveSubWindow(child);
        Settle();
    }
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Press(Qt::Key_Y, Qt::ControlModifier); }
    // A menu entry chosen, as a click on it does: nothing when it is disabled.
    void Choose(CommandId id)
    {
        MenuAction(id)->trigger();
        Settle();
    }
};

// Name does more than label the case: it must equal the undo step's name and the text in the Undo
// entry, and it tells Cut from the rest.
struct GroupCommandCase {
    const char* Name; // the undo step's name
    int From, To;     // the layers chosen
    std::function<void(GroupFrameTest&)> Run;
};

} // namespace

TEST_F(GroupFrameTest, EachGroupCommandIsOneStepUndoneAndRedoneByTheSavedBytes)
{
    // The inner function holds the key by value because it runs long after the outer call has
    // returned.
    const auto key = [](Qt::Key k) { return [k](GroupFrameTest& t) { t.Press(k, Qt::ControlModifier); }; };
    const auto menu = [](CommandId id) { return [id](GroupFrameTest& t) { t.Choose(id); }; };
    // The layers suit the command: a group on layers 1 and 2 can move down to 0 and 1, where one
    // holding layer 0 could not. Paste presses two keys and still has to count as one step, since
    // Copy adds none.
    const GroupCommandCase cases[] = {
        {"Turn Left", 0, 2, key(Qt::Key_L)},
        {"Turn Right", 1, 1, key(Qt::Key_R)},
        {"Mirror Along X", 0, 1, menu(CommandId::GroupMirrorX)},
        {"Mirror Along Y", 0, 1, menu(CommandId::GroupMirrorY)},
        {"Move Up a Layer", 1, 2, menu(CommandId::GroupLayerUp)},
        {"Move Down a Layer", 1, 2, menu(CommandId::GroupLayerDown)},
        {"Duplicate", 0, 1, key(Qt::Key_D)},
        {"Cut", 1, 2, key(Qt::Key_X)},
        {"Paste", 0, 1, [](GroupFrameTest& t) { t.Press(Qt::Key_C, Qt::ControlModifier); t.Press(Qt::Key_V, Qt::ControlModifier); }},
    };
    for (const GroupCommandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh wall for each case keeps one command's result and undo steps out of the next.
        LayWall(Bond::English, 3);
        const BrickGroup chosen = Layers(c.From, c.To);
        View().SetGroup(chosen);
        Settle();
        const QByteArray before = Bytes();
        const int steps = View().State().Document.UndoStack().count();

        c.Run(*this);
        const QByteArray after = Bytes();
        EXPECT_NE(after, before);
        EXPECT_EQ(View().State().Document.UndoStack().count(), steps + 1) << "one step";
        EXPECT_EQ(View().UndoName(), c.Name);
        EXPECT_EQ(MenuAction(CommandId::EditUndo)->text(), QStringLiteral("&Undo %1\tCtrl+Z").arg(c.Name));
        // Only Cut leaves nothing chosen. After Duplicate and Paste the group is as large as
        // before, not twice as large. The string_view makes this a comparison of text; two plain
        // char pointers would be compared by address.
        const std::size_t bricksAfter = std::string_view(c.Name) == "Cut" ? 0u : chosen.Size();
        EXPECT_EQ(View().Group().Size(), bricksAfter);
        // Redo has to reach the very bytes the command first made, not merely some changed
        // drawing.
        Undo();
        EXPECT_EQ(Bytes(), before);
        Redo();
        EXPECT_EQ(Bytes(), after);
    }
}

TEST_F(GroupFrameTest, ASixCourseWallTurnedAndTurnedBackIsByteForByteTheWallItWas)
{
    LayWall(Bond::English, 6);
    View().SetGroup(Layers(0, 5));
    const QByteArray wall = Bytes();
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_NE(Bytes(), wall);
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), wall);
    // Four turns the same way make a full circle. Rounding that one turn and its opposite cancel
    // between them could still add up here.
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), wall);
    Choose(CommandId::GroupMirrorX);
    Choose(CommandId::GroupMirrorX);
    EXPECT_EQ(Bytes(), wall) << "mirrored twice";
    // One right turn, one left, four more left and two mirrorings make 8 steps: coming back to the
    // same bytes does not take steps off the stack.
    EXPECT_EQ(View().State().Document.UndoStack().count(), 8);
}

TEST_F(GroupFrameTest, CopyInOneWindowAndPasteInAnother)
{
    LayWall(Bond::Flemish, 2);
    View().SetGroup(Layers(0, 1));
    Settle();
    // Kept by reference because View() means the other window once FileNew has run.
    CPlintharView& first = View();
    const std::vector<PlacedBrick> copied = first.State().Layers().Slot(1)->Bricks;
    Press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-plinthar-drawing")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("LayerName\r\nLayer 0\r\nLevel\r\n")));
    EXPECT_EQ(first.State().Document.UndoStack().count(), 0) << "Copy changes nothing";

    Frame->RouteCommand(CommandId::FileNew);
    Settle();
    // The paste below proves something only if the new window is now the active one.
    ASSERT_NE(&View(), &first);
    // The text alone, as a second Plinthar hands it over.
    const QString text = QGuiApplication::clipboard()->text();
    // The text is read out first because setText replaces everything on the clipboard, the drawing
    // format included. Paste then has the text alone to work from.
    QGuiApplication::clipboard()->setText(text);
    Settle();
    ASSERT_TRUE(MenuAction(CommandId::EditPaste)->isEnabled());
    Choose(CommandId::EditPaste);
    ASSERT_EQ(View().State().Layers().LayerCount(), 2) << "the layer above is made";
    // The name is one given to the new layer; the copied layer was called "Layer 1".
    EXPECT_EQ(View().State().Layers().Slot(1)->Name(), "Layer (1)");
    EXPECT_EQ(View().Group().Size(), first.Group().Size());
    // The pointer outside the window and no corner with the text: the bricks
    // lie as the text counts them, from (0, 0).
    const auto& pasted = View().State().Layers().Slot(1)->Bricks;
    ASSERT_EQ(pasted.size(), copied.size());
    // The least X and Y are taken over both copied layers, because the group moves as one piece.
    // If they were 40 and 30, a brick at (50, 41) would be pasted at (10, 11).
    std::int32_t minX = copied[0].X, minY = copied[0].Y;
    for (const auto& layer : {first.State().Layers().Slot(0)->Bricks, copied})
        for (const PlacedBrick& b : layer) {
            minX = std::min(minX, b.X);
            minY = std::min(minY, b.Y);
        }
    for (std::size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(pasted[i].X, copied[i].X - minX);
        EXPECT_EQ(pasted[i].Y, copied[i].Y - minY);
        EXPECT_EQ(pasted[i].Rotation, copied[i].Rotation);
    }

    // Copied with its corner, pasted where it was copied from.
    CPlintharView* other = &View();
    Activate(&first);
    ASSERT_EQ(&View(), &first);
    // Copied again because the clipboard holds only text by now; this copy brings back the format
    // that carries the corner.
    Press(Qt::Key_C, Qt::ControlModifier);
    Activate(other);
    CPlintharView& second = View();
    ASSERT_NE(&second, &first);
    // Takes the first paste out of the second window, so that slot 1 holds the new paste alone
    // when it is compared.
    Undo();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(second.State().Layers().Slot(1)->Bricks, copied);

    // Under the pointer: the corner on the active layer's plane.
    Undo();
    const QPoint at(700, 420);
    // The cursor is placed in screen coordinates, while the point is the view's own.
    QCursor::setPos(second.mapToGlobal(at));
    Press(Qt::Key_V, Qt::ControlModifier);
    const ScenePoint origin = LayerOrigin(second.State().Layers(), Settings().DisplayOffsetX(),
                                          Settings().DisplayOffsetY(), Settings().ActiveLayer());
    // The expected corner comes from the function that places clicks, with the same grid settings,
    // so the test holds whatever the grid snaps to.
    const auto corner = PositionUnderClick(second.ScenePointOf(QPointF(at)), QPointF(origin.x, origin.y), 0.0f,
                                           Settings().SnapToGrid(), SnapStep(Settings().GridWidth()));
    ASSERT_TRUE(corner);
    const auto& under = second.State().Layers().Slot(1)->Bricks;
    ASSERT_EQ(under.size(), copied.size());
    // The first brick need not lie at the group's corner, so shifts are compared, not places. With
    // the least corner at (40, 30) and the pointer's at (120, 80), every brick moves by (80, 50).
    EXPECT_EQ(under[0].X - copied[0].X, corner->X - minX);
    EXPECT_EQ(under[0].Y - copied[0].Y, corner->Y - minY);
}

TEST_F(GroupFrameTest, PastingTextThatIsNoDrawingOrPastLayer49SaysSoAndChangesNothing)
{
    LayWall(Bond::Stretcher, 2, 1);
    const QByteArray before = Bytes();
    QGuiApplication::clipboard()->setText(QStringLiteral("Dear Sir,\nplease find the invoice attached."));
    Settle();
    Press(Qt::Key_V, Qt::ControlModifier);
    // Stops the test here if nothing was said, since last() needs a list that is not empty.
    ASSERT_FALSE(Answers.Messages.isEmpty());
    EXPECT_EQ(Answers.Messages.last().Text, "The Clipboard holds no Plinthar bricks to paste");
    EXPECT_EQ(Bytes(), before);

    // 48 layers copied, pasted on layer 48 of 49.
    Layer layers = View().State().Layers();
    // Slots 2 to 48 join the wall's two layers, which makes 49.
    for (int slot = 2; slot < 49; ++slot)
        layers.InsertLayer(slot, DrawingLayer(QStringLiteral("L"), 19));
    layers.Slot(48)->Bricks = {{.X = 1}};
    View().State().Document.ResetDrawing(layers);
    // The group has two bricks but spans slots 1 to 48, and the empty layers between them count.
    // Pasted from layer 48 it would reach layer 95: layers 48 and 49 exist or can be made, and 50
    // to 95 are the 46 in the message.
    View().SetGroup(BrickGroup({{1, 0}, {48, 0}}));
    Press(Qt::Key_C, Qt::ControlModifier);
    View().SetGroup({});
    Settings().SetActiveLayer(48);
    const QByteArray full = Bytes();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Answers.Messages.last().Text,
              "The Clipboard's bricks lie on 48 layers: 46 of them would lie past layer 49.\n\nNothing was pasted.");
    EXPECT_EQ(Bytes(), full);
    EXPECT_EQ(View().State().Document.UndoStack().count(), 0);
}

TEST_F(GroupFrameTest, WithNoGroupTheGroupCommandsAreDisabledAndCutCutsTheLastBrick)
{
    LayWall(Bond::Stretcher, 2);
    Settle();
    // Paste is in this list because SetUp emptied the clipboard, not for want of a group: it is
    // enabled in a window with no group once there is text to paste.
    for (CommandId id : {CommandId::EditCopy, CommandId::EditPaste, CommandId::SelectSameStyle,
                         CommandId::InvertSelection, CommandId::GroupDuplicate, CommandId::GroupTurnLeft,
                         CommandId::GroupTurnRight, CommandId::GroupMirrorX, CommandId::GroupMirrorY,
                         CommandId::GroupLayerUp, CommandId::GroupLayerDown})
        EXPECT_FALSE(MenuAction(id)->isEnabled()) << int(id);
    EXPECT_TRUE(MenuAction(CommandId::EditCut)->isEnabled());
    EXPECT_TRUE(MenuAction(CommandId::EditSelectAll)->isEnabled());
    const QByteArray before = Bytes();
    for (Qt::Key k : {Qt::Key_L, Qt::Key_R, Qt::Key_D, Qt::Key_C, Qt::Key_V})
        Press(k, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(Answers.Messages.isEmpty());

    // A copy taken before the cut, so that removing its last brick gives the expected list.
    std::vector<PlacedBrick> bricks = View().State().Layers().Slot(0)->Bricks;
    Press(Qt::Key_X, Qt::ControlModifier);
    bricks.pop_back();
    EXPECT_EQ(View().State().Layers().Slot(0)->Bricks, bricks) << "Cut takes the last brick, as ever";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString()) << "and puts nothing on the Clipboard";

    // A group on layer 0 moves up but not down.
    View().SetGroup(BrickGroup({{0, 0}}));
    EXPECT_TRUE(MenuAction(CommandId::GroupLayerUp)->isEnabled());
    EXPECT_FALSE(MenuAction(CommandId::GroupLayerDown)->isEnabled());
}

TEST_F(GroupFrameTest, SelectAllSameStyleAndInvertChooseAmongTheShownLayers)
{
    // With layer 2 active and one more layer shown, layer 0 stays hidden, and none of its bricks
    // may be chosen below.
    LayWall(Bond::English, 3, 2);
    View().RunCommand(CommandId::ActiveLayerPlusOne); // layers 1 and 2
    Settle();
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(View().Group(), Layers(1, 2));
    EXPECT_EQ(View().State().Document.UndoStack().count(), 0);

    // The wall's stretchers (style 0) and no closer.
    const auto& course = View().State().Layers().Slot(1)->Bricks;
    std::size_t stretcher = 0;
    // Finds the first stretcher; the search relies on the course having one.
    while (course[stretcher].StyleId != 0)
        ++stretcher;
    View().SetGroup(BrickGroup({{1, stretcher}}));
    Choose(CommandId::SelectSameStyle);
    const BrickGroup same = View().Group();
    EXPECT_TRUE(same.Contains({1, stretcher}));
    for (const GroupMember& m : same.All()) {
        EXPECT_GE(m.Slot, 1);
        EXPECT_EQ(View().State().Layers().Slot(m.Slot)->Bricks[m.Index].StyleId, 0);
    }
    Choose(CommandId::InvertSelection);
    // The sizes add up to all the shown bricks and the loop below finds none in both groups, so
    // the two together account for each brick once.
    EXPECT_EQ(View().Group().Size() + same.Size(), Layers(1, 2).Size());
    for (const GroupMember& m : View().Group().All())
        EXPECT_FALSE(same.Contains(m));
}
