// Generated work laid on a drawing: one course a layer from the active one, one undo step, one change signal.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "edit/KeyCommands.h"
#include "edit/LayWork.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"

#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// Lays generated walls and pavements with LayOnLayers and checks the layers, the undo stack and
// the change signals. The work comes from LayWall or LayPavement as a list of courses; the first
// goes on the active layer and the rest on the layers above it, so the active layer must be set
// before the call. Drawing records each DrawingChanged signal in Changes, which lets a test count
// the signals of a lay, an undo and a redo.
struct Drawing {
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;
    std::vector<DrawingChange> Changes;

    Drawing()
    {
        // The lambda keeps this object's address, so a Drawing has to stay where it was
        // constructed.
        QObject::connect(&View.Document, &CPlintharDoc::DrawingChanged,
                         [this](const DrawingChange& change) { Changes.push_back(change); });
    }
    void Type(char c, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            OnChar(View, Settings, Prompts, {}, QChar(c));
    }
    std::vector<PlacedBrick> Unselected(int slot) const
    {
        std::vector<PlacedBrick> bricks = View.Layers().Slot(slot)->Bricks;
        for (PlacedBrick& b : bricks)
            b.Selected = 0;
        return bricks;
    }
    // A lone selected brick on `slot` to lay from, and the sample turned to `code`.
    void StartRow(int slot, PlacedBrick first)
    {
        first.Selected = 1;
        TestLayers(View).Slot(slot)->Bricks = {first};
        Settings.SetActiveLayer(slot);
        View.SetSampleFaces(FacesFromRotation(first.Rotation));
    }
};

TEST(LayWork, CoursesGoOnTheActiveLayerAndTheLayersAboveInOneUndoStep)
{
    Drawing d;
    Layer& table = TestLayers(d.View);
    const PlacedBrick old{.X = 5, .Y = 6, .Selected = 1};
    table.Slot(0)->Bricks = {old};
    table.InsertLayer(1, DrawingLayer(QStringLiteral("First"), 0));
    table.InsertLayer(2, DrawingLayer(QStringLiteral("Upper"), 40));
    table.Slot(2)->Bricks = {PlacedBrick{.X = 7}};
    d.Settings.SetActiveLayer(1);
    // A copy, because table is the live layer table that the laying changes.
    const Layer before = table;

    // Three courses from layer 1 need slots 1, 2 and 3; slot 3 is empty, so one layer has to be
    // made.
    const LaidWork wall = LayWall(d.View.TheBrickTypes, {.LengthBricks = 4, .Courses = 3});
    ASSERT_EQ(LayOnLayers(d.View, d.Settings, wall, QStringLiteral("Lay Wall")), QString());

    const Layer& after = d.View.Layers();
    EXPECT_EQ(after.LayerCount(), 4);
    EXPECT_EQ(after.Slot(0)->Bricks, before.Slot(0)->Bricks);
    EXPECT_EQ(after.Slot(1)->Bricks, wall.Courses[0]);
    EXPECT_EQ(after.Slot(1)->Name(), QStringLiteral("First"));
    EXPECT_EQ(after.Slot(2)->Name(), QStringLiteral("Upper"));
    EXPECT_EQ(after.Slot(2)->Level, 40);
    // The brick already on the layer stays in front and the course is added behind it.
    std::vector<PlacedBrick> upper = {PlacedBrick{.X = 7}};
    upper.insert(upper.end(), wall.Courses[1].begin(), wall.Courses[1].end());
    EXPECT_EQ(after.Slot(2)->Bricks, upper);
    EXPECT_EQ(after.Slot(3)->Name(), QStringLiteral("Layer (3)"));
    // Made at the third course's top above the layer under the wall (225 mm,
    // 56 units) less the second's (150 mm, 38).
    EXPECT_EQ(after.Slot(3)->Level, 18);
    EXPECT_EQ(after.Slot(3)->Bricks, wall.Courses[2]);
    // Unlike Next Course, laying leaves the active layer where it was.
    EXPECT_EQ(d.Settings.ActiveLayer(), 1);
    ASSERT_EQ(d.Changes.size(), 1u);
    EXPECT_EQ(d.Changes[0].What, DrawingChange::Scope::Everything);

    QUndoStack& stack = d.View.Document.UndoStack();
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Lay Wall"));
    // Another copy, since after refers to the live table and the undo below changes what it shows.
    const Layer laid = after;
    stack.undo();
    ASSERT_EQ(d.Changes.size(), 2u);
    EXPECT_TRUE(d.Changes[1].Undone);
    EXPECT_EQ(d.View.Layers().LayerCount(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(d.View.Layers().Slot(slot)->Bricks, before.Slot(slot)->Bricks) << slot;
        EXPECT_EQ(d.View.Layers().Slot(slot)->Name(), before.Slot(slot)->Name()) << slot;
        EXPECT_EQ(d.View.Layers().Slot(slot)->Level, before.Slot(slot)->Level) << slot;
    }
    stack.redo();
    EXPECT_EQ(d.Changes.size(), 3u);
    EXPECT_EQ(d.View.Layers().LayerCount(), 4);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(d.View.Layers().Slot(slot)->Bricks, laid.Slot(slot)->Bricks) << slot;
}

TEST(LayWork, RefusesWhereTheLayersCannotTakeIt)
{
    struct Case {
        int Active;
        int Courses;
    } cases[] = {{2, 1}, {-1, 1}, {50, 1}, {1, 50}};
    // A new drawing has only layer 0. Layer 2 would leave slot 1 empty beneath it, -1 and 50 lie
    // outside the table, and 50 courses from layer 1 would need slots 1 to 50 when the last is 49.
    // Work that does not fit is refused whole, with no undo step and no signal.
    for (const Case& c : cases) {
        Drawing d;
        d.Settings.SetActiveLayer(c.Active);
        const LaidWork wall = LayWall(d.View.TheBrickTypes, {.LengthBricks = 2, .Courses = c.Courses});
        EXPECT_FALSE(LayOnLayers(d.View, d.Settings, wall, QStringLiteral("Lay Wall")).isEmpty()) << c.Active;
        EXPECT_EQ(d.View.Document.UndoStack().count(), 0);
        EXPECT_TRUE(d.Changes.empty());
    }
    // The first empty slot is a layer to be made, the first course's.
    Drawing d;
    d.Settings.SetActiveLayer(1);
    const LaidWork pavement = LayPavement(d.View.TheBrickTypes, {.WidthMm = 480, .LengthMm = 480});
    EXPECT_EQ(LayOnLayers(d.View, d.Settings, pavement, QStringLiteral("Lay Pavement")), QString());
    // One course up: 65 mm and a 10 mm joint, 19 units.
    EXPECT_EQ(d.View.Layers().Slot(1)->Level, 19);
    // 480 mm holds 4 columns of 112 and 2 rows of 225.
    EXPECT_EQ(d.View.Layers().Slot(1)->Bricks.size(), 8u);
    EXPECT_EQ(d.View.Document.UndoStack().undoText(), QStringLiteral("Lay Pavement"));
    // A failed generation is refused with its own error.
    const LaidWork bad = LayWall(d.View.TheBrickTypes, {.StyleId = 99, .LengthBricks = 2});
    // Layer 1 exists by now and could take a course, so the refusal comes from the generator's
    // error and not from the layers.
    EXPECT_EQ(LayOnLayers(d.View, d.Settings, bad, QStringLiteral("Lay Wall")), bad.Error);
}

} // namespace
