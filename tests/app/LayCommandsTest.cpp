// Laying by the course through the real frame: Ctrl+Shift+N and Plinthar >
// Next Course, the remembered shift as radio entries, the error box, and the
// Lay Wall dialog from its menu entry laying a wall, either way repainting once.

#include "ShellFixture.h"
#include "dialogs/CDlgLayWall.h"
#include "edit/LayWork.h"
#include "model/SharedSettings.h"

#include <QComboBox>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// Drives the course-laying commands through a live drawing window and compares the layers, undo
// state, shared settings and scene paint count with what they were before. LayStretchers puts down
// a known wall through the edit functions, so a test has a course to build on without the dialog.
// Bricks then reads the drawing slot by slot. Paint counts are checked as an increase over a value
// read just before the command, because earlier steps have painted too.
class LayCommandsTest : public DrawingWindowTest {
protected:
    void LayStretchers(int bricks)
    {
        DrawingState& state = View().State();
        // The number of courses is left at its default, and the tests rely on that filling slot 0
        // alone: they expect slot 1 to be missing until a next course is laid.
        const LaidWork wall = LayWall(state.TheBrickTypes, {.TheBond = Bond::Stretcher, .LengthBricks = bricks,
                                                            .MortarWidth = Settings().MortarWidth()});
        // An empty string means the wall was laid. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(LayOnLayers(state, Settings(), wall, "Lay Wall"), "");
        Settle();
    }
    // Null means the slot has no layer, which differs from a layer without bricks. The pointer
    // leads into the live layer, so ask for it again after each command.
    const std::vector<PlacedBrick>* Bricks(int slot)
    {
        const DrawingLayer* layer = View().State().Layers().Slot(slot);
        return layer ? &layer->Bricks : nullptr;
    }
};

TEST_F(LayCommandsTest, CtrlShiftNLaysTheNextCourseAndUndoTakesItBack)
{
    LayStretchers(4);
    Press(Qt::Key_N);
    EXPECT_EQ(Bricks(1), nullptr) << "a plain n lays nothing";
    // Ctrl+N opens a drawing window and differs from this shortcut only by Shift, so the window
    // count shows which of the two ran.
    const qsizetype windows = Frame->Area()->subWindowList().size();
    const int paints = View().ScenePaintCount();
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(Bricks(1), nullptr);
    EXPECT_EQ(*Bricks(1), *Bricks(0)) << "no shift until one is chosen";
    // The new course becomes the active layer, so repeating the command builds upwards instead of
    // laying on the same course again.
    EXPECT_EQ(Settings().ActiveLayer(), 1);
    EXPECT_EQ(View().ScenePaintCount(), paints + 1);
    EXPECT_EQ(View().UndoName(), "Next Course");
    EXPECT_EQ(Frame->Area()->subWindowList().size(), windows) << "taken for Ctrl+N";

    Press(Qt::Key_Z, Qt::ControlModifier);
    // Undo has to remove the layer itself and not merely empty it, hence a null slot as well as a
    // count of one.
    EXPECT_EQ(Bricks(1), nullptr);
    EXPECT_EQ(View().State().Layers().LayerCount(), 1);
}

TEST_F(LayCommandsTest, TheShiftIsChosenOnceAndRemembered)
{
    LayStretchers(3);
    const CommandId shifts[] = {CommandId::NextCourseNoShift, CommandId::NextCourseHalfShift,
                                CommandId::NextCourseQuarterShift};
    Frame->UpdateCommandUi();
    EXPECT_TRUE(MenuAction(CommandId::NextCourseNoShift)->isChecked());
    struct Case {
        CommandId Entry;
        CourseShift Shift;
        // The offset is measured from the course directly below, not from the first. With the
        // first brick at x, the three rounds put it at x + 28, x + 42 and x + 42.
        std::int32_t Dx;
    };
    int slot = 0;
    // No shift comes last because it is the starting choice: tested first it would prove nothing,
    // while here it has to replace a quarter shift.
    for (const Case c : {Case{CommandId::NextCourseHalfShift, CourseShift::Half, 28},
                         Case{CommandId::NextCourseQuarterShift, CourseShift::Quarter, 14},
                         Case{CommandId::NextCourseNoShift, CourseShift::None, 0}}) {
        MenuAction(c.Entry)->trigger();
        Settle();
        EXPECT_EQ(Settings().NextCourseShift(), c.Shift);
        Frame->UpdateCommandUi();
        for (CommandId id : shifts)
            EXPECT_EQ(MenuAction(id)->isChecked(), id == c.Entry) << int(id);
        // Through the menu entry as well as the key.
        MenuAction(CommandId::NextCourse)->trigger();
        Settle();
        ++slot;
        ASSERT_NE(Bricks(slot), nullptr);
        EXPECT_EQ(Bricks(slot)->front().X, Bricks(slot - 1)->front().X + c.Dx);
        EXPECT_EQ(Bricks(slot)->front().Y, Bricks(slot - 1)->front().Y);
    }
}

TEST_F(LayCommandsTest, AnEmptyActiveLayerIsSaidInABox)
{
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "The active layer has no bricks to lay the next course on");
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Error);
    // A refused command must leave no undo step behind.
    EXPECT_FALSE(View().State().Document.UndoStack().canUndo());
}

TEST_F(LayCommandsTest, LayWallFromTheMenuLaysTheWallAndRepaintsOnce)
{
    // Cancel goes first because both rounds share one drawing: once OK has laid a wall, the check
    // for an empty undo stack could not hold.
    for (const char* button : {"cancelButton", "okButton"}) {
        SCOPED_TRACE(button);
        // The menu entry does not return while its modal dialog is open, so the dialog has to be
        // worked by a timer started beforehand.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The click may close and delete the dialog, so a QPointer is needed to test it
            // afterwards.
            QPointer<CDlgLayWall> dialog = qobject_cast<CDlgLayWall*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->findChild<QComboBox*>("bondBox")->setCurrentIndex(4); // English
            dialog->findChild<QComboBox*>("lengthUnitBox")->setCurrentIndex(1);
            dialog->findChild<QSpinBox*>("lengthBox")->setValue(5);
            dialog->findChild<QSpinBox*>("coursesBox")->setValue(8);
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
            // If the click did not close the dialog, end it here; otherwise the trigger below
            // would never return and the test would hang.
            if (dialog && dialog->isVisible())
                dialog->done(-1);
        });
        poll.start();
        const int paints = View().ScenePaintCount();
        MenuAction(CommandId::LayWall)->trigger();
        poll.stop();
        Settle();
        EXPECT_EQ(View().ScenePaintCount(), paints + 1);
        EXPECT_FALSE(View().State().SuspendPaint);
        // Wrapping both sides compares the text; two plain char pointers would be compared by
        // address.
        if (QLatin1String(button) == QLatin1String("cancelButton")) {
            EXPECT_FALSE(View().State().Document.UndoStack().canUndo());
            continue;
        }
        // Eight courses give eight layers, not nine, because the first course goes into the empty
        // layer the drawing started with.
        EXPECT_EQ(View().State().Layers().LayerCount(), 8);
        EXPECT_EQ(View().UndoName(), "Lay Wall");
    }
}

} // namespace
