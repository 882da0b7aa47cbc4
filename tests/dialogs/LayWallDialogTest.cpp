// The Lay Wall and Lay Pavement dialogs: what their fields ask the generator
// for, OK laying exactly the generator's courses as one undoable step, Cancel
// and errors laying nothing, the generator's note shown, and the preview.

#include "dialogs/CDlgLayPavement.h"
#include "support/NewWindowSettings.h"
#include "dialogs/CDlgLayWall.h"
#include "dialogs/LayDialogParts.h"

#include "edit/LayWork.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"
#include "support/DocumentTestAccess.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Copies the bricks of `count` layers starting at slot `from`, in the shape of LaidWork::Courses,
// so the two compare directly. A slot without a layer gives an empty course, which makes the
// comparison fail instead of crashing the test.
std::vector<std::vector<PlacedBrick>> CoursesOnLayers(const DrawingState& view, int from, int count)
{
    std::vector<std::vector<PlacedBrick>> courses;
    for (int slot = from; slot < from + count; ++slot) {
        const DrawingLayer* layer = view.Layers().Slot(slot);
        courses.push_back(layer ? layer->Bricks : std::vector<PlacedBrick>{});
    }
    return courses;
}

// One fixture serves both dialogs; the aliases LayWallDialog and LayPavementDialog give their
// tests separate suite names. The values the dialogs remember are static, so both sets are cleared
// even when a test opens just one dialog.
class LayDialogTest : public ::testing::Test {
protected:
    // Each test starts from the dialogs' defaults, not from the last test's values.
    void SetUp() override
    {
        CDlgLayWall::ForgetLastValues();
        CDlgLayPavement::ForgetLastValues();
    }

    // A control is found by its type and object name together. The EXPECT reports a missing one by
    // name, since an ASSERT cannot be used in a function that returns a value.
    template <typename T>
    T* Field(QDialog& dialog, const char* name)
    {
        T* field = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    // Runs the dialog and presses `button` from inside its loop; a fault
    // fails the test instead of hanging it.
    int Press(QDialog& dialog, const char* button)
    {
        // Fires as soon as exec() runs its event loop. A dialog still open after the click is
        // ended with -1, which is neither Accepted nor Rejected, so the tests use -1 to mean "OK
        // did not close it".
        QTimer::singleShot(0, &dialog, [this, &dialog, button] {
            QTest::mouseClick(Field<QPushButton>(dialog, button), Qt::LeftButton);
            if (dialog.isVisible())
                dialog.done(-1);
        });
        // Covers a click that ends up waiting in a nested event loop; -2 tells that case from a
        // dialog that merely stayed open.
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-2); });
        return dialog.exec();
    }

    NewWindowSettings Settings;
    DrawingState View;
    // Stands in for the user: it records what is asked or reported in Messages and replies from
    // Answers, so no real message box blocks a test.
    RecordingPrompts Answers;
};

using LayWallDialog = LayDialogTest;

TEST_F(LayWallDialog, FieldsMakeTheRequest)
{
    // Unit 0 is millimetres and 1 is bricks; Along 0 is X and 1 is Y. Expected names just the
    // members that matter to the case, and the others keep WallRequest's defaults.
    struct Case {
        const char* What;
        int Style, BondIndex, Length, Unit, Courses, Along;
        WallRequest Expected;
    };
    // With 12 bricks the number goes to LengthBricks and LengthMm stays at its default. The pier
    // still carries 500 in LengthMm: its length box is off, but setValue changes a disabled box
    // all the same.
    const Case cases[] = {
        {"mm along X", 0, 0, 2150, 0, 3, 0,
         {.TheBond = Bond::Stretcher, .StyleId = 0, .LengthMm = 2150, .Courses = 3, .Along = WallAxis::X}},
        {"bricks along Y", 2, 4, 12, 1, 8, 1,
         {.TheBond = Bond::English, .StyleId = 2, .LengthBricks = 12, .Courses = 8, .Along = WallAxis::Y}},
        {"a pier", 1, 8, 500, 0, 4, 0, {.TheBond = Bond::PierTwo, .StyleId = 1, .LengthMm = 500, .Courses = 4}},
    };
    // Set before the dialogs are made. The test enters no mortar in any field, so the 12 in the
    // request has to come from the settings.
    Settings.SetMortarWidth(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CDlgLayWall dialog(View, Settings, Answers);
        auto* style = Field<QComboBox>(dialog, "styleBox");
        style->setCurrentIndex(style->findData(c.Style));
        Field<QComboBox>(dialog, "bondBox")->setCurrentIndex(c.BondIndex);
        // The unit is chosen before the length so that the number is entered in that unit.
        Field<QComboBox>(dialog, "lengthUnitBox")->setCurrentIndex(c.Unit);
        Field<QSpinBox>(dialog, "lengthBox")->setValue(c.Length);
        Field<QSpinBox>(dialog, "coursesBox")->setValue(c.Courses);
        Field<QComboBox>(dialog, "alongBox")->setCurrentIndex(c.Along);
        Field<QSpinBox>(dialog, "startX")->setValue(-300);
        Field<QSpinBox>(dialog, "startY")->setValue(45);

        // Compared member by member, so a failure names the field that went wrong.
        const WallRequest got = dialog.Request();
        EXPECT_EQ(got.TheBond, c.Expected.TheBond);
        EXPECT_EQ(got.StyleId, c.Expected.StyleId);
        EXPECT_EQ(got.LengthMm, c.Expected.LengthMm);
        EXPECT_EQ(got.LengthBricks, c.Expected.LengthBricks);
        EXPECT_EQ(got.Courses, c.Expected.Courses);
        EXPECT_EQ(got.Along, c.Expected.Along);
        EXPECT_EQ(got.X, -300);
        EXPECT_EQ(got.Y, 45);
        EXPECT_EQ(got.MortarWidth, 12) << "the program's mortar";
        // A pier has no length or direction to give.
        const bool pier = c.Expected.TheBond == Bond::PierTwo;
        EXPECT_EQ(Field<QSpinBox>(dialog, "lengthBox")->isEnabled(), !pier);
        EXPECT_EQ(Field<QComboBox>(dialog, "alongBox")->isEnabled(), !pier);
    }
}

TEST_F(LayWallDialog, StartsAtTheSelectedBrickUnlessCoordinatesAreTyped)
{
    // The selected brick is the second one, so a dialog that simply took the first brick would
    // start at (10, 20) and fail.
    TestLayers(View).Slot(0)->Bricks = {{.X = 10, .Y = 20}, {.X = 70, .Y = -5, .Selected = 1}};
    CDlgLayWall dialog(View, Settings, Answers);
    EXPECT_TRUE(Field<QRadioButton>(dialog, "atSelected")->isChecked());
    EXPECT_EQ(dialog.Request().X, 70);
    EXPECT_EQ(dialog.Request().Y, -5);
    Field<QRadioButton>(dialog, "atTyped")->setChecked(true);
    // Just X is typed. Y keeps the -5 filled in from the selected brick, giving a start of (3,
    // -5).
    Field<QSpinBox>(dialog, "startX")->setValue(3);
    EXPECT_EQ(dialog.Request().X, 3);
    EXPECT_EQ(dialog.Request().Y, -5) << "the typed fields start at the selected brick";

    TestLayers(View).Slot(0)->Bricks[1].Selected = 0;
    // A new dialog is opened after the selection is cleared, to see how one starts with no brick
    // selected: the choice is off and the typed start is taken.
    CDlgLayWall none(View, Settings, Answers);
    EXPECT_FALSE(Field<QRadioButton>(none, "atSelected")->isEnabled());
    EXPECT_TRUE(Field<QRadioButton>(none, "atTyped")->isChecked());
}

TEST_F(LayWallDialog, OkLaysTheGeneratorsWallAndUndoTakesItAllBack)
{
    Settings.SetActiveLayer(0);
    // Well away from the start of the wall, so no overlap question comes up, and it leaves one
    // brick for undo to preserve.
    TestLayers(View).Slot(0)->Bricks = {{.X = -500, .Y = -500}};
    CDlgLayWall dialog(View, Settings, Answers);
    Field<QComboBox>(dialog, "bondBox")->setCurrentIndex(4); // English
    Field<QComboBox>(dialog, "lengthUnitBox")->setCurrentIndex(1);
    Field<QSpinBox>(dialog, "lengthBox")->setValue(6);
    Field<QSpinBox>(dialog, "coursesBox")->setValue(8);
    // The request is read back from the dialog and given to the generator directly, so the test
    // holds the dialog to the generator's result and not to a fixed list of bricks.
    const WallRequest request = dialog.Request();
    const LaidWork expected = LayWall(View.TheBrickTypes, request);
    ASSERT_EQ(expected.Courses.size(), 8u);

    ASSERT_EQ(Press(dialog, "okButton"), QDialog::Accepted);
    EXPECT_TRUE(Answers.Messages.isEmpty());
    auto laid = CoursesOnLayers(View, 0, 8);
    laid[0].erase(laid[0].begin()); // the brick that was there stays first
    EXPECT_EQ(laid, expected.Courses);
    // The drawing began with one layer; seven were added and the first course joined the brick on
    // layer 0.
    EXPECT_EQ(View.Layers().LayerCount(), 8);
    // The top layer's Level is a single LevelStep, not seven of them added up.
    EXPECT_EQ(View.Layers().Slot(7)->Level, expected.LevelStep);
    EXPECT_EQ(Settings.ActiveLayer(), 0) << "the active layer stays";

    QUndoStack& stack = View.Document.UndoStack();
    EXPECT_EQ(stack.undoText(), "Lay Wall");
    stack.undo();
    // Undo removes the added layers as well as the bricks, and the brick from before stays.
    EXPECT_EQ(View.Layers().LayerCount(), 1);
    EXPECT_EQ(View.Layers().Slot(0)->Bricks.size(), 1u);
    stack.redo();
    EXPECT_EQ(View.Layers().LayerCount(), 8);
}

TEST_F(LayWallDialog, CancelAndErrorsLayNothing)
{
    {
        CDlgLayWall dialog(View, Settings, Answers);
        // Nothing was laid and nothing was said: the message count of 1 below leaves no room for a
        // message from this dialog.
        EXPECT_EQ(Press(dialog, "cancelButton"), QDialog::Rejected);
    }
    // An active layer past the ones in use: said through the prompts, and the dialog stays.
    Settings.SetActiveLayer(5);
    {
        CDlgLayWall dialog(View, Settings, Answers);
        // The error is found when OK is pressed, not when the dialog opens, and it leaves the
        // dialog open with its fields as they were.
        EXPECT_EQ(Press(dialog, "okButton"), -1) << "the dialog closed on an error";
    }
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "The active layer 5 is not a layer of the drawing");
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Error);
    EXPECT_EQ(View.Document.UndoStack().count(), 0);
    EXPECT_TRUE(View.Layers().Slot(0)->Bricks.empty());
}

TEST_F(LayWallDialog, ShowsTheGeneratorsNote)
{
    CDlgLayWall dialog(View, Settings, Answers);
    // Counts the cases with a note. Without it the test would pass even if every note were empty
    // on both sides.
    int noted = 0;
    for (int bond = 0; bond < int(AllBonds().size()); ++bond) {
        for (int length : {1000, 2150, 2345}) {
            Field<QComboBox>(dialog, "bondBox")->setCurrentIndex(bond);
            Field<QSpinBox>(dialog, "lengthBox")->setValue(length);
            Field<QSpinBox>(dialog, "coursesBox")->setValue(4);
            // The generator is asked again for the very request the dialog shows, so the expected
            // note follows any change in its wording.
            const LaidWork work = LayWall(View.TheBrickTypes, dialog.Request());
            EXPECT_EQ(dialog.NoteText(), work.Note) << bond << " " << length;
            // NoteText() and the label on screen are checked apart, since the user sees the label.
            EXPECT_EQ(dialog.findChild<QLabel*>("noteLabel")->text(), work.Note);
            noted += !work.Note.isEmpty();
        }
    }
    EXPECT_GT(noted, 0) << "no case showed a note";
}

TEST_F(LayWallDialog, SaysWhatOkWillLayAsTheFieldsChange)
{
    CDlgLayWall dialog(View, Settings, Answers);
    Field<QComboBox>(dialog, "bondBox")->setCurrentIndex(4); // English
    // Half bricks come every 112.5 mm, joint included: 88 of them take 9,900 mm, or 9,890 mm
    // without the last joint. One more would end at 10,002.5 mm, past the length asked for, so the
    // wall comes out shorter than 10,000 mm.
    Field<QSpinBox>(dialog, "lengthBox")->setValue(10000);
    // Eight courses of 75 mm less the top joint are 590 mm. Four are stretcher courses of 2 x 44 =
    // 88 bricks and four are header courses of 87 headers and two closers, which together fill one
    // header's place: 352 + 348 = 700 bricks and 8 closers.
    Field<QSpinBox>(dialog, "coursesBox")->setValue(8);
    // 88 half bricks: headers flush, a closer (the built-in slip) beside each
    // quoin header, two leaves of 44 stretchers.
    EXPECT_EQ(dialog.SummaryText().toStdString(), "700 bricks and 8 queen closers on 8 courses: 9,890 mm long, 590 mm high");
    EXPECT_EQ(dialog.findChild<QLabel*>("summaryLabel")->text(), dialog.SummaryText());
    Field<QComboBox>(dialog, "bondBox")->setCurrentIndex(0);
    // In stretcher bond a course is 44 stretchers, or 43 with a half bat at both ends. Four of
    // each make 176 + 172 = 348 bricks and 8 half bats.
    EXPECT_EQ(dialog.SummaryText().toStdString(), "348 bricks and 8 half bats on 8 courses: 9,890 mm long, 590 mm high");
    // An error says nothing is laid; the note says why.
    Field<QSpinBox>(dialog, "lengthBox")->setValue(100);
    // The summary goes empty instead of keeping the last good wall's numbers, which would promise
    // something OK cannot lay.
    EXPECT_TRUE(dialog.SummaryText().isEmpty());
    EXPECT_EQ(dialog.NoteText(), "The wall is too short for one brick");
}

TEST_F(LayWallDialog, CoursesOrHeightInMillimetres)
{
    CDlgLayWall dialog(View, Settings, Answers);
    // The same spin box holds either a number of courses or a height, and the unit box decides how
    // it is read. Changing the unit converts the number so that the wall stays the same.
    auto* courses = Field<QSpinBox>(dialog, "coursesBox");
    auto* unit = Field<QComboBox>(dialog, "coursesUnitBox");
    courses->setValue(4);
    // The same wall in mm: four courses of 75 mm less the top joint.
    unit->setCurrentIndex(1);
    EXPECT_EQ(courses->value(), 290);
    courses->setValue(1200);
    // The request carries the height as typed; fitting it to whole courses is seen in the summary
    // below.
    EXPECT_EQ(dialog.Request().HeightMm, 1200);
    // Sixteen courses reach 16 x 75 - 10 = 1,190 mm. A seventeenth would make 1,265 mm, more than
    // the 1,200 asked for.
    EXPECT_TRUE(dialog.SummaryText().contains("on 16 courses:")) << dialog.SummaryText().toStdString();
    EXPECT_TRUE(dialog.SummaryText().endsWith("1,190 mm high")) << dialog.SummaryText().toStdString();
    unit->setCurrentIndex(0);
    // Going back to courses gives the 16 that fit in 1,200 mm, not the 4 entered at first.
    EXPECT_EQ(courses->value(), 16);
    // HeightMm is 0 again, so the request is back to being given by its courses; a height left
    // over here would leave two answers to how high the wall is.
    EXPECT_EQ(dialog.Request().HeightMm, 0);
    EXPECT_EQ(dialog.Request().Courses, 16);
}

TEST_F(LayWallDialog, KeepsItsLastValuesForTheRun)
{
    {
        CDlgLayWall dialog(View, Settings, Answers);
        Field<QComboBox>(dialog, "bondBox")->setCurrentIndex(5);
        Field<QSpinBox>(dialog, "lengthBox")->setValue(3375);
        Field<QSpinBox>(dialog, "coursesBox")->setValue(6);
        Field<QComboBox>(dialog, "alongBox")->setCurrentIndex(1);
        Field<QSpinBox>(dialog, "startX")->setValue(-12);
        Field<QSpinBox>(dialog, "startY")->setValue(34);
        // Closed with Cancel on purpose: the values are remembered although nothing was laid.
        EXPECT_EQ(Press(dialog, "cancelButton"), QDialog::Rejected);
    }
    // The drawing has no selected brick, so the start comes from the typed fields and the kept -12
    // and 34 show in the request.
    CDlgLayWall again(View, Settings, Answers);
    const WallRequest request = again.Request();
    EXPECT_EQ(request.TheBond, Bond::Flemish);
    EXPECT_EQ(request.LengthMm, 3375);
    EXPECT_EQ(request.Courses, 6);
    EXPECT_EQ(request.Along, WallAxis::Y);
    EXPECT_EQ(request.X, -12);
    EXPECT_EQ(request.Y, 34);
}

TEST_F(LayWallDialog, AsksBeforeLayingThroughBricksAlreadyThere)
{
    // Lays the first wall without a dialog, four bricks long and two courses high from the default
    // start. An empty string back means that there was no error.
    ASSERT_EQ(LayOnLayers(View, Settings, LayWall(View.TheBrickTypes, {.LengthBricks = 4, .Courses = 2}), "Lay Wall"), "");
    // The first wall is a step of its own, so the checks below compare with this count and not
    // with zero.
    const int steps = View.Document.UndoStack().count();
    CDlgLayWall dialog(View, Settings, Answers);
    Field<QRadioButton>(dialog, "atTyped")->setChecked(true);
    Field<QComboBox>(dialog, "lengthUnitBox")->setCurrentIndex(1);
    // Two bricks long and one course high makes a wall of two bricks, starting where the first
    // wall starts.
    Field<QSpinBox>(dialog, "lengthBox")->setValue(2);
    Field<QSpinBox>(dialog, "coursesBox")->setValue(1);
    // Two stretchers on the first two of the four: both pass through them.
    EXPECT_TRUE(dialog.SummaryText().endsWith("2 bricks of the new wall overlap bricks already there."))
        << dialog.SummaryText().toStdString();
    Answers.Answers = {PromptAnswer::No};
    // The reply No counts as not laying, so the dialog stays open and Press ends it with -1.
    EXPECT_EQ(Press(dialog, "okButton"), -1) << "No leaves the dialog open";
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text,
              "2 bricks of the new wall overlap bricks already there. Lay it all the same?");
    EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::YesNo);
    // No step was added, so declining leaves the undo list as it was.
    EXPECT_EQ(View.Document.UndoStack().count(), steps);
    Answers.Answers = {PromptAnswer::Yes};
    // The same dialog is run a second time: after No its fields still hold the wall, and Yes lays
    // it without entering anything again.
    EXPECT_EQ(Press(dialog, "okButton"), QDialog::Accepted);
    // The four bricks of the first wall and the two new ones: Yes adds to the bricks already there
    // and replaces none.
    EXPECT_EQ(View.Layers().Slot(0)->Bricks.size(), 6u);
    // Clear of the wall: no question.
    Answers.Messages.clear();
    CDlgLayWall clear(View, Settings, Answers);
    Field<QRadioButton>(clear, "atTyped")->setChecked(true);
    // The first wall runs along X from 0, so a start 200 mm to the side in Y puts the new one
    // beyond its thickness.
    Field<QSpinBox>(clear, "startY")->setValue(200);
    EXPECT_FALSE(clear.SummaryText().contains("overlap"));
    EXPECT_EQ(Press(clear, "okButton"), QDialog::Accepted);
    EXPECT_TRUE(Answers.Messages.isEmpty());
}

TEST_F(LayWallDialog, PreviewShowsOneRepeatOfTheBond)
{
    // Courses is how many courses pass before the bond repeats, as the preview should show it: 1
    // for stack bond, where all courses are alike, and 4 for garden bond.
    struct Case {
        int BondIndex;
        Bond TheBond;
        size_t Courses;
    };
    for (const Case c : {Case{0, Bond::Stretcher, 2}, Case{1, Bond::Third, 3}, Case{2, Bond::Stack, 1},
                         Case{4, Bond::English, 2}, Case{6, Bond::Garden, 4}, Case{7, Bond::PierOneAndHalf, 2}}) {
        SCOPED_TRACE(int(c.TheBond));
        CDlgLayWall dialog(View, Settings, Answers);
        Field<QComboBox>(dialog, "bondBox")->setCurrentIndex(c.BondIndex);
        // The preview does not follow the wall's length or courses.
        Field<QSpinBox>(dialog, "coursesBox")->setValue(20);
        const auto& preview = dialog.Preview();
        ASSERT_EQ(preview.Courses().size(), c.Courses);
        // The preview is compared with a wall four bricks long and one repeat high, built with the
        // program's mortar width. The 20 courses set above must not show in it.
        WallRequest repeat{.TheBond = c.TheBond, .LengthBricks = 4, .Courses = int(c.Courses),
                           .MortarWidth = Settings.MortarWidth()};
        EXPECT_EQ(preview.Courses(), LayWall(View.TheBrickTypes, repeat).Courses);
    }
}

TEST(CoursesPreviewPaint, DrawsTheBricksInsideItsFrame)
{
    SharedSettings settings;
    settings.ResetForNewView();
    DrawingState view;
    CoursesPreview preview(view.TheBrickTypes, nullptr);
    preview.resize(320, 220);
    // The preview without bricks is the reference for the pixel comparison, so it is grabbed
    // before Show.
    const QImage empty = preview.grab().toImage();
    const LaidWork wall = LayWall(view.TheBrickTypes, {.TheBond = Bond::English, .LengthBricks = 4, .Courses = 2,
                                                       .MortarWidth = 10});
    preview.Show(wall.Courses, wall.LevelStep);
    const QImage shown = preview.grab().toImage();
    // Both images are read with the same coordinates below, so a difference in size has to stop
    // the test here.
    ASSERT_EQ(shown.size(), empty.size());
    // The bricks sit in the middle, away from the frame.
    const QRgb background = empty.pixel(160, 110);
    // Counts the pixels that differ from the empty preview. The threshold of 2000 out of 320 x 220
    // = 70,400 asks for a real drawing and not a few stray lines, without fixing its exact look.
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            changed += shown.pixel(x, y) != empty.pixel(x, y);
    EXPECT_GT(changed, 2000);
    EXPECT_NE(shown.pixel(160, 110), background);
    EXPECT_EQ(shown.pixel(0, 0), empty.pixel(0, 0)) << "the frame stays";
    // A point just inside the corner stays as it was, so the bricks keep off the edge and do not
    // merely run under the frame.
    EXPECT_EQ(shown.pixel(2, 2), empty.pixel(2, 2));
}

using LayPavementDialog = LayDialogTest;

TEST_F(LayPavementDialog, OkLaysTheRequestedPavementCancelNothing)
{
    // Counts the patterns that were really laid. The loop skips ahead when the generator reports
    // an error, so without the final count the test could pass with nothing laid.
    int laid = 0;
    for (int pattern = 0; pattern < 4; ++pattern) {
        SCOPED_TRACE(pattern);
        // Starts each pattern from an empty drawing, so the bricks on layer 0 can be compared
        // whole and no earlier bricks can bring up an overlap question.
        View.EmptyDrawing(Settings);
        {
            CDlgLayPavement dialog(View, Settings, Answers);
            EXPECT_EQ(Press(dialog, "cancelButton"), QDialog::Rejected);
        }
        EXPECT_TRUE(View.Layers().Slot(0)->Bricks.empty());

        CDlgLayPavement dialog(View, Settings, Answers);
        Field<QComboBox>(dialog, "patternBox")->setCurrentIndex(pattern);
        Field<QSpinBox>(dialog, "widthBox")->setValue(1200);
        Field<QSpinBox>(dialog, "lengthBox")->setValue(900);
        Field<QRadioButton>(dialog, "atTyped")->setChecked(true);
        Field<QSpinBox>(dialog, "startX")->setValue(40);
        Field<QSpinBox>(dialog, "startY")->setValue(-8);
        const PavementRequest request = dialog.Request();
        // The index in the pattern box is also the value of PavingPattern, so the entries have to
        // keep the order of that enum.
        EXPECT_EQ(request.Pattern, PavingPattern(pattern));
        EXPECT_EQ(request.WidthMm, 1200);
        EXPECT_EQ(request.LengthMm, 900);
        EXPECT_EQ(request.X, 40);
        EXPECT_EQ(request.Y, -8);
        EXPECT_EQ(request.MortarWidth, Settings.MortarWidth());
        const LaidWork expected = LayPavement(View.TheBrickTypes, request);
        // An error takes the place of the note in the same text; the note shows when the pavement
        // can be laid.
        EXPECT_EQ(dialog.NoteText(), expected.Error.isEmpty() ? expected.Note : expected.Error);
        // Fails just when the preview is empty although there is no error. With an error, either
        // an empty or a filled preview is accepted.
        EXPECT_FALSE(dialog.Preview().Courses().empty() && expected.Error.isEmpty());

        const int result = Press(dialog, "okButton");
        if (!expected.Error.isEmpty()) {
            // A pavement that cannot be laid keeps the dialog open, and the rest of the loop body
            // has nothing to check.
            EXPECT_EQ(result, -1);
            continue;
        }
        ASSERT_EQ(result, QDialog::Accepted);
        // A pavement is one course, so it lies on the active layer alone and needs no layers
        // added.
        ASSERT_EQ(expected.Courses.size(), 1u);
        EXPECT_EQ(View.Layers().Slot(0)->Bricks, expected.Courses[0]);
        EXPECT_EQ(View.Document.UndoStack().undoText(), "Lay Pavement");
        View.Document.UndoStack().undo();
        // One undo takes the whole pavement back and leaves layer 0 empty, as it was before OK.
        EXPECT_TRUE(View.Layers().Slot(0)->Bricks.empty());
        ++laid;
    }
    // The default brick is about twice as long as it is wide: every pattern fits it.
    EXPECT_EQ(laid, 4);
}

} // namespace
