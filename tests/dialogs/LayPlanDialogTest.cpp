// The Lay Plan dialog: the plan its fields make on the drawn line (type,
// cavity, inner style, openings and piers), a problem shown in place of the
// summary with OK off, OK laying the plan as one undoable step and Cancel
// nothing, and its keys: Tab through the fields, Enter for OK, Esc for Cancel.

#include "dialogs/CDlgLayPlan.h"
#include "dialogs/LayDialogParts.h"
#include "dialogs/PlanFeatureTable.h"
#include "edit/PlanLaying.h"
#include "edit/WallPlanCheck.h"
#include "model/DrawingState.h"
#include "platform/StreamPrompts.h"
#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// An L of two 3 m runs: run 1 along X, run 2 along Y.
const WallLine TheL{{{0, 0}, {3000, 0}, {3000, 3000}}, false};

// The settings, drawing and prompts are built afresh for each test, as googletest makes a new
// fixture object every time. The dialog's last values are static and outlive that object, which is
// why SetUp has to clear them.
class LayPlanDialogTest : public ::testing::Test {
protected:
    // Each test starts from the dialog's defaults, not from the last test's values.
    void SetUp() override { CDlgLayPlan::ForgetLastValues(); }

    // Looks a control up by widget type and object name, so a renamed or retyped control fails
    // here with its name in the message. The check is an EXPECT because an ASSERT cannot be used
    // in a function that returns a value.
    template <typename T>
    T* Field(QDialog& dialog, const char* name)
    {
        T* field = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    // Runs the dialog and does `act` inside its loop; a fault fails the test
    // instead of hanging it.
    int RunWith(QDialog& dialog, std::function<void()> act)
    {
        // The zero timer fires once exec() has started its event loop, so `act` works on a running
        // dialog. If `act` leaves the dialog open it is closed with -1, a code apart from Accepted
        // (1) and Rejected (0), which lets a test tell "stayed open" from both.
        QTimer::singleShot(0, &dialog, [&dialog, act] {
            act();
            if (dialog.isVisible())
                dialog.done(-1);
        });
        // The watchdog still fires when `act` waits in an event loop of its own, for instance
        // under a message box. With the dialog as context object, the pending timer goes away when
        // the dialog is destroyed.
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-2); });
        return dialog.exec();
    }
    // Gives Accepted or Rejected if the button closed the dialog, and -1 if it was still open
    // after the click.
    int Click(QDialog& dialog, const char* button)
    {
        return RunWith(dialog, [&] { QTest::mouseClick(Field<QPushButton>(dialog, button), Qt::LeftButton); });
    }
    // The yardstick for the dialog's output: lays the plan the dialog reports with the same brick
    // types and mortar width the dialog was given, so summary, preview and laid bricks can be
    // compared with it.
    LaidPlan Laid(const CDlgLayPlan& dialog)
    {
        return LayPlan(dialog.Plan(), View.TheBrickTypes, Settings.MortarWidth());
    }

    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Answers;
};

TEST_F(LayPlanDialogTest, FieldsMakeThePlanOnTheDrawnLine)
{
    // The integers are what goes into the fields; Type and the members after it are what must come
    // out. In the half brick case 75 and 22 are entered, yet 0 and 0 are expected, because the
    // cavity's width and inner leaf count only for a cavity wall.
    struct Case {
        const char* What;
        int BondIndex, TypeIndex, Height, Cavity, InnerStyle;
        std::optional<WallType> Type;
        std::int32_t CavityMm, InnerStyleId;
        bool CavityFields;
    };
    // The bond box lists the wall bonds as Lay Wall does, without the piers.
    const Case cases[] = {
        {"the bond's own thickness", 0, 0, 2400, 75, 22, std::nullopt, 0, 0, false},
        {"half brick", 4, 1, 1200, 75, 22, WallType::HalfBrick, 0, 0, false},
        {"one brick", 5, 2, 900, 50, 3, WallType::OneBrick, 0, 0, false},
        {"cavity, its width and inner leaf", 5, 3, 2400, 100, 22, WallType::Cavity, 100, 22, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CDlgLayPlan dialog(View, Settings, Answers, TheL);
        auto* bond = Field<QComboBox>(dialog, "bondBox");
        // Seven entries, indexes 0 to 6; in Lay Wall's own box the piers follow at 7 and 8.
        EXPECT_EQ(bond->count(), 7);
        bond->setCurrentIndex(c.BondIndex);
        Field<QComboBox>(dialog, "typeBox")->setCurrentIndex(c.TypeIndex);
        Field<QSpinBox>(dialog, "heightBox")->setValue(c.Height);
        // setValue works on a disabled box too, so the cases without a cavity really do put a
        // number there that the plan must ignore.
        Field<QSpinBox>(dialog, "cavityBox")->setValue(c.Cavity);
        auto* inner = Field<QComboBox>(dialog, "innerStyleBox");
        // Styles are chosen by the id stored with the item, since an id need not equal the item's
        // position in the list.
        inner->setCurrentIndex(inner->findData(c.InnerStyle));
        auto* style = Field<QComboBox>(dialog, "styleBox");
        style->setCurrentIndex(style->findData(2));

        WallPlan expected;
        // Taken from the item's data, so the expected bond is whatever the chosen entry stands for
        // and the table above needs just its index.
        expected.TheBond = Bond(bond->currentData().toInt());
        expected.StyleId = 2;
        expected.Type = c.Type;
        expected.CavityMm = c.CavityMm;
        expected.InnerStyleId = c.InnerStyleId;
        expected.HeightMm = c.Height;
        expected.Lines = {TheL};
        // No row was added to the feature table, so the expected plan leaves Openings and Piers as
        // they are by default.
        EXPECT_EQ(dialog.Plan(), expected);
        EXPECT_EQ(Field<QSpinBox>(dialog, "cavityBox")->isEnabled(), c.CavityFields);
        EXPECT_EQ(inner->isEnabled(), c.CavityFields);
    }
}

TEST_F(LayPlanDialogTest, RowsOfTheTableAreTheOpeningsAndPiers)
{
    CDlgLayPlan dialog(View, Settings, Answers, TheL);
    PlanFeatureTable& table = dialog.Features();
    // QTest sends the click straight to the button, so the dialog need not be shown or running for
    // this.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(Field<QPushButton>(dialog, "addButton"), Qt::LeftButton);
    ASSERT_EQ(table.rowCount(), 3);
    // Row 0: an opening; row 1 turned into a pier of one brick; row 2 a pier of half a brick.
    table.NumberBox(0, PlanFeatureTable::RunColumn)->setValue(2);
    table.NumberBox(0, PlanFeatureTable::FromColumn)->setValue(900);
    table.NumberBox(0, PlanFeatureTable::WidthColumn)->setValue(1200);
    table.NumberBox(0, PlanFeatureTable::SillColumn)->setValue(900);
    table.NumberBox(0, PlanFeatureTable::HeadColumn)->setValue(2100);
    // Index 1 of the kind box turns a row into a pier. Run is left alone here and comes out as 1
    // in the expected pier below.
    table.KindBox(1)->setCurrentIndex(1);
    table.NumberBox(1, PlanFeatureTable::FromColumn)->setValue(2000);
    table.ProjectionBox(1)->setCurrentIndex(1);
    // From and projection are not touched in this row, so the expected pier shows the starting
    // values: 0 mm and half a brick.
    table.KindBox(2)->setCurrentIndex(1);
    table.NumberBox(2, PlanFeatureTable::RunColumn)->setValue(2);
    // The numbers are run, from, width, sill and head, in that order. One table feeds two lists,
    // and the kind of a row decides which list it goes to.
    EXPECT_EQ(dialog.Plan().Openings, (std::vector<PlanOpening>{{2, 900, 1200, 900, 2100}}));
    EXPECT_EQ(dialog.Plan().Piers, (std::vector<PlanPier>{{1, 2000, PierProjection::OneBrick},
                                                          {2, 0, PierProjection::HalfBrick}}));
    // Only an opening's sizes and only a pier's projection can be typed.
    EXPECT_TRUE(table.NumberBox(0, PlanFeatureTable::WidthColumn)->isEnabled());
    EXPECT_FALSE(table.ProjectionBox(0)->isEnabled());
    EXPECT_FALSE(table.NumberBox(1, PlanFeatureTable::SillColumn)->isEnabled());
    EXPECT_TRUE(table.ProjectionBox(1)->isEnabled());

    // Remove takes the current row, else the last.
    table.setCurrentCell(1, 0);
    // Takes out the one brick pier in row 1; the half brick pier moves up from row 2 to row 1.
    QTest::mouseClick(Field<QPushButton>(dialog, "removeButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.Plan().Piers, (std::vector<PlanPier>{{2, 0, PierProjection::HalfBrick}}));
    EXPECT_EQ(dialog.Plan().Openings.size(), 1u);
    // Cell (-1, -1) leaves the table with no current cell, so Remove falls back to the last row,
    // which is the remaining pier, and the opening in row 0 stays.
    table.setCurrentCell(-1, -1);
    QTest::mouseClick(Field<QPushButton>(dialog, "removeButton"), Qt::LeftButton);
    EXPECT_TRUE(dialog.Plan().Piers.empty());
    EXPECT_EQ(dialog.Plan().Openings.size(), 1u);
}

TEST_F(LayPlanDialogTest, AProblemShowsInPlaceOfTheSummaryAndTurnsOkOff)
{
    CDlgLayPlan dialog(View, Settings, Answers, TheL);
    auto* ok = Field<QPushButton>(dialog, "okButton");
    ASSERT_TRUE(ok->isEnabled());
    // An empty feature table is a valid plan, so the dialog starts with a summary, a preview and
    // OK on.
    EXPECT_EQ(dialog.SummaryText(), PlanSummaryText(Laid(dialog)));
    EXPECT_EQ(dialog.Preview().Courses(), Laid(dialog).Work.Courses);

    // An opening past its run's end.
    dialog.Features().AddOpening({.Run = 1, .FromMm = 2500, .WidthMm = 900, .SillMm = 0, .HeadMm = 2100});
    // Run 1 is 3000 mm long and the opening would end at 2500 + 900 = 3400 mm. The check is run
    // here with the same inputs as the dialog's, so the test does not depend on the wording of the
    // problem.
    const std::vector<PlanProblem> problems = CheckWallPlan(dialog.Plan(), View.TheBrickTypes, Settings.MortarWidth());
    ASSERT_FALSE(problems.empty());
    EXPECT_FALSE(ok->isEnabled());
    // The summary has to begin with the first problem; text after it is allowed.
    EXPECT_TRUE(dialog.SummaryText().startsWith(problems.front().Text));
    EXPECT_TRUE(dialog.Preview().Courses().empty());
    // The click has no effect on a disabled button, so RunWith finds the dialog open and ends it
    // with -1.
    EXPECT_EQ(Click(dialog, "okButton"), -1) << "a disabled OK closes nothing";
    EXPECT_EQ(View.Document.UndoStack().count(), 0);

    // Moved back inside the run, the plan lays again.
    dialog.Features().NumberBox(0, PlanFeatureTable::FromColumn)->setValue(900);
    // The opening now ends at 900 + 900 = 1800 mm, inside the 3000 mm run.
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.SummaryText(), PlanSummaryText(Laid(dialog)));
}

TEST_F(LayPlanDialogTest, OkLaysThePlanAsOneStepThatUndoTakesBackAndRedoLaysAgain)
{
    Settings.SetActiveLayer(0);
    // This brick lies 2 m off the corner of the L on both axes, clear of the new work. It also
    // gives undo something to leave behind: layer 0 must go back to one brick, not to none.
    TestLayers(View).Slot(0)->Bricks = {{.X = -2000, .Y = -2000}};
    CDlgLayPlan dialog(View, Settings, Answers, TheL);
    Field<QSpinBox>(dialog, "heightBox")->setValue(600);
    dialog.Features().AddOpening({.Run = 2, .FromMm = 900, .WidthMm = 900, .SillMm = 0, .HeadMm = 450});
    // Worked out before OK is pressed, while the dialog still holds the plan.
    const LaidPlan expected = Laid(dialog);
    const std::size_t courses = expected.Work.Courses.size();
    // With more than one course the laying has to add layers, which the undo and redo checks below
    // rely on.
    ASSERT_GT(courses, 1u);

    ASSERT_EQ(Click(dialog, "okButton"), QDialog::Accepted);
    EXPECT_TRUE(Answers.Messages.isEmpty());
    std::vector<std::vector<PlacedBrick>> laid;
    // Course i lands on layer i because the active layer, where laying starts, is 0.
    for (std::size_t slot = 0; slot < courses; ++slot)
        laid.push_back(View.Layers().Slot(int(slot))->Bricks);
    laid[0].erase(laid[0].begin()); // the brick that was there stays first
    EXPECT_EQ(laid, expected.Work.Courses);
    EXPECT_EQ(Settings.ActiveLayer(), 0);

    QUndoStack& stack = View.Document.UndoStack();
    // Adding layers and filling them counts as one step, so a single undo takes back both.
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Lay Plan");
    stack.undo();
    EXPECT_EQ(View.Layers().LayerCount(), 1);
    EXPECT_EQ(View.Layers().Slot(0)->Bricks.size(), 1u);
    stack.redo();
    EXPECT_EQ(View.Layers().LayerCount(), int(courses));
    EXPECT_EQ(View.Layers().Slot(int(courses) - 1)->Bricks, expected.Work.Courses.back());
}

// Enter is sent to a spin box inside the table, the place where a key press could most easily be
// taken by the table or its editor and never reach OK.
TEST_F(LayPlanDialogTest, EnterIsOkFromAnyFieldEscAndCancelLayNothing)
{
    struct Case {
        const char* What;
        Qt::Key Key;
        int Result;
        int Steps;
    };
    // Esc goes first because the Enter case lays bricks: clearing the undo stack forgets steps but
    // leaves their bricks in the drawing, so in this order both cases start from an empty one.
    const Case cases[] = {
        {"Esc", Qt::Key_Escape, QDialog::Rejected, 0},
        {"Enter in a field of the table", Qt::Key_Return, QDialog::Accepted, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        View.Document.UndoStack().clear();
        CDlgLayPlan dialog(View, Settings, Answers, TheL);
        dialog.Features().AddOpening({.Run = 1, .FromMm = 900, .WidthMm = 900, .SillMm = 0, .HeadMm = 450});
        QSpinBox* from = dialog.Features().NumberBox(0, PlanFeatureTable::FromColumn);
        const int result = RunWith(dialog, [&] {
            // Keyboard focus is reported only in an active window, so the test waits for that. A
            // failed ASSERT leaves just this lambda; RunWith then closes the dialog with -1 and
            // the result check below fails as well.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            from->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), from);
            QTest::keyClick(from, c.Key);
        });
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(View.Document.UndoStack().count(), c.Steps);
    }
    View.Document.UndoStack().clear();
    CDlgLayPlan dialog(View, Settings, Answers, TheL);
    EXPECT_EQ(Click(dialog, "cancelButton"), QDialog::Rejected);
    EXPECT_EQ(View.Document.UndoStack().count(), 0);
}

TEST_F(LayPlanDialogTest, KeepsItsFieldsButNotItsRowsForTheRun)
{
    // The first dialog is gone before the second is made, so whatever the second shows can only
    // come from the values kept between dialogs. They are kept even though the first one ends with
    // Cancel.
    WallPlan kept;
    {
        CDlgLayPlan dialog(View, Settings, Answers, TheL);
        Field<QComboBox>(dialog, "bondBox")->setCurrentIndex(5);
        Field<QComboBox>(dialog, "typeBox")->setCurrentIndex(3);
        Field<QSpinBox>(dialog, "heightBox")->setValue(1500);
        Field<QSpinBox>(dialog, "cavityBox")->setValue(90);
        auto* inner = Field<QComboBox>(dialog, "innerStyleBox");
        inner->setCurrentIndex(inner->findData(22));
        dialog.Features().AddPier({.Run = 1, .FromMm = 600, .Projection = PierProjection::HalfBrick});
        kept = dialog.Plan();
        EXPECT_EQ(Click(dialog, "cancelButton"), QDialog::Rejected);
    }
    const WallLine other{{{0, 0}, {0, 2000}}, false};
    CDlgLayPlan dialog(View, Settings, Answers, other);
    // The line belongs to the new dialog and the rows are not kept; the rest of the plan, such as
    // height 1500 and cavity 90, must match what the first dialog had.
    kept.Lines = {other};
    kept.Piers.clear();
    EXPECT_EQ(dialog.Plan(), kept);
    // The enabled state has to follow the restored wall type, not just the restored numbers.
    EXPECT_TRUE(Field<QSpinBox>(dialog, "cavityBox")->isEnabled());
}

TEST_F(LayPlanDialogTest, TabWalksDownTheFieldsAlongEachRowThenTheButtons)
{
    CDlgLayPlan dialog(View, Settings, Answers, TheL);
    Field<QComboBox>(dialog, "typeBox")->setCurrentIndex(3); // cavity: its fields take part
    PlanFeatureTable& table = dialog.Features();
    table.AddOpening({.Run = 1, .FromMm = 900, .WidthMm = 900, .SillMm = 0, .HeadMm = 450});
    table.AddPier({.Run = 2, .FromMm = 600, .Projection = PierProjection::HalfBrick});
    // The walk starts with the focus on the style box, so the list begins with the widget one Tab
    // after it.
    std::vector<QWidget*> expected = {Field<QComboBox>(dialog, "bondBox"), Field<QComboBox>(dialog, "typeBox"),
                                      Field<QSpinBox>(dialog, "heightBox"), Field<QSpinBox>(dialog, "cavityBox"),
                                      Field<QComboBox>(dialog, "innerStyleBox")};
    // An opening's projection and a pier's sizes are off, and Tab passes them by.
    for (int column = 0; column < PlanFeatureTable::ColumnCount; ++column)
        if (column != PlanFeatureTable::PierColumn)
            expected.push_back(table.cellWidget(0, column));
    for (int column : {PlanFeatureTable::KindColumn, PlanFeatureTable::RunColumn, PlanFeatureTable::FromColumn,
                       PlanFeatureTable::PierColumn})
        expected.push_back(table.cellWidget(1, column));
    for (const char* button : {"addButton", "removeButton", "okButton", "cancelButton"})
        expected.push_back(Field<QPushButton>(dialog, button));

    std::vector<QWidget*> walked;
    RunWith(dialog, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* style = Field<QComboBox>(dialog, "styleBox");
        style->setFocus();
        // One Tab for each expected widget. The loop also ends when nothing has the focus, as
        // there would be no widget to send the key to; the shorter list then fails the comparison.
        for (std::size_t i = 0; i < expected.size() && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.push_back(QApplication::focusWidget());
        }
        // Closes the dialog as Cancel does, so RunWith has nothing left to close.
        dialog.reject();
    });
    EXPECT_EQ(walked, expected);
}

// The whole plan shows, drawn smaller: bricks reach near every side of the
// preview and none is cut by its frame.
TEST(CoursesPreviewFit, DrawsWorkLargerThanThePreviewSmallerUntilItAllShows)
{
    DrawingState view;
    WallPlan plan;
    plan.HeightMm = 1200;
    // A closed rectangle of 6 m by 4 m, far larger than the preview can show without shrinking it.
    plan.Lines = {{{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, true}};
    const LaidPlan laid = LayPlan(plan, view.TheBrickTypes, 10);
    ASSERT_FALSE(laid.Work.Courses.empty());
    CoursesPreview preview(view.TheBrickTypes, nullptr);
    preview.resize(320, 220);
    // Grabbed before any work is shown, to have the bare frame and background to compare with.
    const QImage empty = preview.grab().toImage();
    const QRgb background = empty.pixel(160, 110);
    // How far the bricks reach in from each side: left, top, right, bottom.
    auto reach = [&](const QImage& shown) {
        // Starts as a null rectangle, and uniting with a null rectangle gives the other one, so
        // the result is the bounding box of the pixels that differ from the background. The
        // outermost ring of pixels is skipped because the frame is drawn there and would count as
        // bricks.
        QRect drawn;
        for (int y = 1; y < shown.height() - 1; ++y)
            for (int x = 1; x < shown.width() - 1; ++x)
                if (shown.pixel(x, y) != background)
                    drawn |= QRect(x, y, 1, 1);
        return drawn;
    };
    preview.FitToArea(true);
    preview.Show(laid.Work.Courses, laid.Work.LevelStep);
    const QImage fitted = preview.grab().toImage();
    // QRect's right and bottom are the last pixels inside it. In an image 320 pixels wide the
    // columns run from 0 to 319, so a right edge of at most 317 keeps two columns free, the same
    // as a left edge of at least 2.
    const QRect drawn = reach(fitted);
    // A margin of a few pixels inside the frame: no brick is cut by it.
    EXPECT_GE(drawn.left(), 2);
    EXPECT_GE(drawn.top(), 2);
    EXPECT_LE(drawn.right(), 317);
    EXPECT_LE(drawn.bottom(), 217);
    // One direction is enough, since work of other proportions than the preview need not fill
    // both. 290 of 320 or 190 of 220 leaves at most 30 pixels for the two margins together.
    EXPECT_TRUE(drawn.width() >= 290 || drawn.height() >= 190) << "as large as the preview allows";
    EXPECT_EQ(fitted.pixel(0, 0), empty.pixel(0, 0)) << "the frame stays";
}

} // namespace
