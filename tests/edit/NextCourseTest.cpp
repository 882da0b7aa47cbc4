// The next course: the active layer's bricks again on the layer above, one
// level step up, shifted along the wall when asked, as one undoable step that
// makes the layer above active.

#include "edit/NextCourse.h"
#include "support/NewWindowSettings.h"

#include "edit/Bonds.h"
#include "edit/LayWork.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "support/DocumentTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Returns a copy, so a list taken before an undo or another course keeps its contents. An empty
// slot reads as no bricks, which lets a comparison fail instead of following a null pointer.
std::vector<PlacedBrick> BricksOf(const DrawingState& view, int slot)
{
    const DrawingLayer* layer = view.Layers().Slot(slot);
    return layer ? layer->Bricks : std::vector<PlacedBrick>{};
}

class NextCourseTest : public ::testing::Test {
protected:
    // A wall on layer 0 laid by the generator, the way the dialog lays it.
    void LayFirst(const WallRequest& request)
    {
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_EQ(LayOnLayers(View, Settings, LayWall(View.TheBrickTypes, request), "Lay Wall"), "");
    }

    NewWindowSettings Settings;
    DrawingState View;
};

TEST_F(NextCourseTest, StackCoursesAreTheGeneratorsCoursesBrickForBrick)
{
    for (const WallAxis along : {WallAxis::X, WallAxis::Y}) {
        SCOPED_TRACE(along == WallAxis::X ? "along X" : "along Y");
        View.EmptyDrawing(Settings);
        const WallRequest wall{.TheBond = Bond::Stack, .LengthBricks = 6, .Courses = 3, .Along = along,
                               .X = 100, .Y = -40, .MortarWidth = Settings.MortarWidth()};
        WallRequest first = wall;
        first.Courses = 1;
        LayFirst(first);
        ASSERT_EQ(LayNextCourse(View, Settings), "");
        ASSERT_EQ(LayNextCourse(View, Settings), "");

        const LaidWork generated = LayWall(View.TheBrickTypes, wall);
        ASSERT_EQ(generated.Courses.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(BricksOf(View, k), generated.Courses[size_t(k)]) << "course " << k;
        // Made one course (65 mm and a 10 mm joint) above the one below: 75 mm
        // is 18.75 units, so the courses stand at 19 and 38 (150 mm is 37.5).
        EXPECT_EQ(View.Layers().Slot(1)->Level, 19);
        EXPECT_EQ(View.Layers().Slot(2)->Level, 19);
        EXPECT_EQ(Settings.ActiveLayer(), 2);
    }
}

TEST_F(NextCourseTest, ShiftsHalfOrAQuarterBrickAlongTheWall)
{
    struct Case {
        CourseShift Shift;
        WallAxis Along;
        std::int32_t Dx, Dy;
    };
    // The default brick's pitch is 225 mm: half is 112.5 (28 units), a quarter 56.25 (14).
    const Case cases[] = {
        {CourseShift::None, WallAxis::X, 0, 0},     {CourseShift::Half, WallAxis::X, 28, 0},
        {CourseShift::Quarter, WallAxis::X, 14, 0}, {CourseShift::Half, WallAxis::Y, 0, 28},
        {CourseShift::Quarter, WallAxis::Y, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Shift) * 10 + int(c.Along));
        View.EmptyDrawing(Settings);
        LayFirst({.TheBond = Bond::Stretcher, .LengthBricks = 5, .Along = c.Along, .MortarWidth = 10});
        // A selected brick below stays selected there; its copy is not.
        TestLayers(View).Slot(0)->Bricks[2].Selected = 1;
        Settings.SetNextCourseShift(c.Shift);
        ASSERT_EQ(LayNextCourse(View, Settings), "");

        const std::vector<PlacedBrick> below = BricksOf(View, 0);
        const std::vector<PlacedBrick> above = BricksOf(View, 1);
        ASSERT_EQ(above.size(), below.size());
        for (size_t i = 0; i < above.size(); ++i) {
            PlacedBrick expected = below[i];
            expected.X += c.Dx;
            expected.Y += c.Dy;
            expected.Selected = 0;
            EXPECT_EQ(above[i], expected) << "brick " << i;
        }
        EXPECT_EQ(below[2].Selected, 1);
        EXPECT_EQ(Settings.ActiveLayer(), 1);
    }
}

TEST_F(NextCourseTest, FourCoursesOfEachShiftStandWhereABricklayerSetsThem)
{
    struct Case {
        CourseShift Shift;
        // Where each course's first brick stands along the wall, in mm from
        // the first course's: half a brick forward and back again, or a
        // quarter forward each course and back to the start after four.
        double Along[5];
    } cases[] = {
        {CourseShift::None, {0, 0, 0, 0, 0}},
        {CourseShift::Half, {0, 112.5, 0, 112.5, 0}},
        {CourseShift::Quarter, {0, 56.25, 112.5, 168.75, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Shift));
        View.EmptyDrawing(Settings);
        LayFirst({.TheBond = Bond::Stack, .LengthBricks = 6, .X = 100, .Y = 7, .MortarWidth = 10});
        Settings.SetNextCourseShift(c.Shift);
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(LayNextCourse(View, Settings), "");
        double base = 0;
        for (int k = 0; k <= 4; ++k) {
            SCOPED_TRACE(k);
            const std::vector<PlacedBrick> course = BricksOf(View, k);
            ASSERT_EQ(course.size(), 6u);
            EXPECT_LE(std::abs(4.0 * (course[0].X - 100) - c.Along[k]), 2.0);
            EXPECT_EQ(course[0].Y, 7);
            // Course k stands 75k mm up, to half a unit.
            base += k == 0 ? 0 : View.Layers().Slot(k)->Level;
            EXPECT_LE(std::abs(4.0 * base - 75.0 * k), 2.0);
        }
    }
}

TEST_F(NextCourseTest, SaysHowManyOfItsBricksPassIntoBricksAlreadyAbove)
{
    LayFirst({.TheBond = Bond::Stack, .LengthBricks = 4, .MortarWidth = 10});
    std::size_t overlaps = 99;
    ASSERT_EQ(LayNextCourse(View, Settings, &overlaps), "");
    EXPECT_EQ(overlaps, 0u) << "a layer made for it is clear";
    // Again from layer 0: its four bricks go onto the course just laid.
    Settings.SetActiveLayer(0);
    ASSERT_EQ(LayNextCourse(View, Settings, &overlaps), "");
    EXPECT_EQ(overlaps, 4u);
    EXPECT_EQ(BricksOf(View, 1).size(), 8u) << "laid all the same";
}

// The layer above already exists here, so the course joins it instead of making one. Its name, its
// level of 40 and its own brick must survive both the laying and the undo.
TEST_F(NextCourseTest, ALayerAboveKeepsItsNameLevelAndBricksAndUndoTakesBackOnlyTheCourse)
{
    LayFirst({.TheBond = Bond::Stack, .LengthBricks = 3, .MortarWidth = 10});
    Layer& layers = TestLayers(View);
    ASSERT_TRUE(layers.InsertLayer(1, DrawingLayer(QStringLiteral("Top"), 40)));
    layers.Slot(1)->Bricks.push_back({.X = 7, .Y = 8, .StyleId = 2, .Rotation = 5});
    const std::vector<PlacedBrick> own = layers.Slot(1)->Bricks;
    // Counted from here because laying the first course has already left a step on the stack.
    const int steps = View.Document.UndoStack().count();

    ASSERT_EQ(LayNextCourse(View, Settings), "");
    const DrawingLayer* top = View.Layers().Slot(1);
    EXPECT_EQ(top->Name(), "Top");
    EXPECT_EQ(top->Level, 40);
    // One brick of its own and the three of the course.
    ASSERT_EQ(top->Bricks.size(), 4u);
    EXPECT_EQ(top->Bricks.front(), own.front()) << "its own bricks come first";
    EXPECT_EQ(View.Layers().LayerCount(), 2);
    EXPECT_EQ(View.Document.UndoStack().count(), steps + 1);
    EXPECT_EQ(View.Document.UndoStack().undoText(), "Next Course");

    View.Document.UndoStack().undo();
    // Exactly the three copied bricks go, and the layer stays because the course did not make it.
    EXPECT_EQ(BricksOf(View, 1), own);
    EXPECT_EQ(View.Layers().LayerCount(), 2);
    View.Document.UndoStack().redo();
    EXPECT_EQ(BricksOf(View, 1).size(), 4u);
}

// Here slot 1 is empty, so the course makes the layer and its undo has to remove it together with
// the bricks. The first course is a step of its own and stays.
TEST_F(NextCourseTest, UndoTakesAMadeLayerAwayInOneStep)
{
    LayFirst({.TheBond = Bond::Stretcher, .LengthBricks = 4, .MortarWidth = 10});
    const std::vector<PlacedBrick> first = BricksOf(View, 0);
    ASSERT_EQ(LayNextCourse(View, Settings), "");
    ASSERT_EQ(View.Layers().LayerCount(), 2);
    View.Document.UndoStack().undo();
    EXPECT_EQ(View.Layers().LayerCount(), 1);
    EXPECT_EQ(BricksOf(View, 0), first);
}

TEST_F(NextCourseTest, RefusesWithAReasonAndChangesNothing)
{
    struct Case {
        const char* What;
        int Active;
        QString Error;
    };
    LayFirst({.TheBond = Bond::Stack, .LengthBricks = 2, .MortarWidth = 10});
    Layer& layers = TestLayers(View);
    // Fills the table to its last slot with empty layers, which gives slot 3 a layer without
    // bricks.
    for (int slot = 1; slot < Layer::SlotCount; ++slot)
        ASSERT_TRUE(layers.InsertLayer(slot, DrawingLayer(QStringLiteral("L%1").arg(slot), 21)));
    // The last layer needs bricks, or it would be refused for being empty before the missing layer
    // above matters.
    layers.Slot(Layer::SlotCount - 1)->Bricks = BricksOf(View, 0);
    // Slots outside the table get the same reason as an empty layer.
    const Case cases[] = {
        {"an empty layer", 3, "The active layer has no bricks to lay the next course on"},
        {"below the table", -1, "The active layer has no bricks to lay the next course on"},
        {"past the table", 60, "The active layer has no bricks to lay the next course on"},
        {"the last layer", 49, "The active layer is the last, 49: there is no layer above it"},
    };
    const int steps = View.Document.UndoStack().count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Settings.SetActiveLayer(c.Active);
        EXPECT_EQ(LayNextCourse(View, Settings), c.Error);
        // A refusal leaves the active layer as it was, even out of range, whereas a mouse click
        // there resets it to 0.
        EXPECT_EQ(Settings.ActiveLayer(), c.Active);
        EXPECT_EQ(View.Document.UndoStack().count(), steps);
    }
}

// The axis with the wider spread of positions wins. A single brick has no spread, so the direction
// of its length decides, along X for code 7 and along Y for code 3; an empty list counts as X.
TEST_F(NextCourseTest, TheWallRunsTheWayItsBricksSpread)
{
    const BrickStyleList& styles = View.TheBrickTypes;
    struct Case {
        const char* What;
        std::vector<PlacedBrick> Bricks;
        WallAxis Expected;
    };
    const Case cases[] = {
        {"none", {}, WallAxis::X},
        // The spread wins over the way the bricks lie.
        {"spread along Y, lying along X", {{.X = 0, .Y = 0, .Rotation = 7}, {.X = 0, .Y = 58, .Rotation = 7}},
         WallAxis::Y},
        // A header course of a wall along X: the bricks lie across, the course along.
        {"spread along X, headers along Y", {{.X = 0, .Y = 0, .Rotation = 3}, {.X = 30, .Y = 0, .Rotation = 3}},
         WallAxis::X},
        {"one brick, length along X", {{.Rotation = 7}}, WallAxis::X},
        {"one brick, length along Y", {{.Rotation = 3}}, WallAxis::Y},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CourseAxis(styles, c.Bricks, 10), c.Expected) << c.What;
}

} // namespace
