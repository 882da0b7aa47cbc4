// The Wall tool: clicks, keys and double-clicks on a window build the wall
// line they should (each run along X or Y, on the grid when snapping is on),
// the run's length shows beside the pointer, the overlay never reaches the
// picture, and an ended line opens the Lay Plan dialog, whose OK lays it.

#include "dialogs/CDlgLayPlan.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "support/FocusedModal.h"
#include "view/CPlintharView.h"
#include "view/WallTool.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <gtest/gtest.h>

void PrintTo(const PlanPoint& point, std::ostream* out) { *out << point.X << "," << point.Y; }
void PrintTo(const WallLine& line, std::ostream* out)
{
    for (const PlanPoint& corner : line.Corners)
        *out << corner.X << "," << corner.Y << " ";
    *out << (line.Closed ? "closed" : "open");
}

namespace {

class NoFileChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

// What a step of a case does: a click or a double-click aimed at a plan
// point, a move of the pointer there, or a key.
struct Step {
    enum Kind { Click, DoubleClick, MoveTo, Key } What;
    PlanPoint At{};
    Qt::Key Pressed = Qt::Key_unknown;
};

Step ClickAt(std::int32_t x, std::int32_t y) { return {Step::Click, {x, y}}; }
Step DoubleClickAt(std::int32_t x, std::int32_t y) { return {Step::DoubleClick, {x, y}}; }
Step Press(Qt::Key key) { return {Step::Key, {}, key}; }

class WallToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings.ResetForNewView();
        // A step of 10.00004 drawing units: the snapped points are whole multiples of 40 mm.
        Settings.SetGridWidth(80);
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        View->resize(1000, 800);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        View->SetTool(ToolKind::Wall);
        Tool().Finished = [this](const WallLine& line) { Ended.push_back(line); };
    }

    WallTool& Tool() { return dynamic_cast<WallTool&>(View->CurrentTool()); }

    QPoint PixelOf(PlanPoint mm) { return Tool().WindowPointOf(mm).toPoint(); }

    void Run(const Step& step)
    {
        switch (step.What) {
        case Step::Click: QTest::mouseClick(View.get(), Qt::LeftButton, {}, PixelOf(step.At)); break;
        case Step::DoubleClick:
            QTest::mouseClick(View.get(), Qt::LeftButton, {}, PixelOf(step.At));
            QTest::mouseDClick(View.get(), Qt::LeftButton, {}, PixelOf(step.At));
            break;
        case Step::MoveTo: MoveTo(step.At); break;
        case Step::Key: QTest::keyClick(View.get(), step.Pressed); break;
        }
    }

    // The pointer moved with no button down, as the window system sends it
    // to a window that follows the pointer.
    void MoveTo(PlanPoint at)
    {
        const QPointF pixel(PixelOf(at));
        QMouseEvent event(QEvent::MouseMove, pixel, View->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(View.get(), &event);
    }

    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoFileChooser Chooser;
    std::unique_ptr<CPlintharView> View;
    std::vector<WallLine> Ended;
};

// The clicks aim 20 mm past a grid point each way, so that the pixel they
// land on snaps to it.
TEST_F(WallToolTest, ClicksAndKeysBuildTheLine)
{
    struct Case {
        const char* What;
        std::vector<Step> Steps;
        std::vector<WallLine> Ended;
        std::vector<PlanPoint> Left; // the corners still under way
    };
    const Case cases[] = {
        {"each run keeps to the axis it is furthest along; Enter ends an open line",
         {ClickAt(20, 20), ClickAt(1220, 60), ClickAt(1180, 820), Press(Qt::Key_Return)},
         {{{{0, 0}, {1200, 0}, {1200, 800}}, false}},
         {}},
        {"the keypad's Enter ends it too",
         {ClickAt(20, 20), ClickAt(60, 1220), Press(Qt::Key_Enter)},
         {{{{0, 0}, {0, 1200}}, false}},
         {}},
        {"a double-click lays its corner and ends the line there",
         {ClickAt(20, 20), ClickAt(1220, 20), DoubleClickAt(1220, 820)},
         {{{{0, 0}, {1200, 0}, {1200, 800}}, false}},
         {}},
        {"a click on the first corner closes the outline",
         {ClickAt(20, 20), ClickAt(1220, 20), ClickAt(1220, 820), ClickAt(20, 820), ClickAt(20, 20)},
         {{{{0, 0}, {1200, 0}, {1200, 800}, {0, 800}}, true}},
         {}},
        {"closing turns the last run to end in line with the first corner",
         {ClickAt(20, 20), ClickAt(1220, 20), ClickAt(1220, 820), ClickAt(20, 20)},
         {{{{0, 0}, {1200, 0}, {1200, 800}, {0, 800}}, true}},
         {}},
        {"two corners make no outline: a click back on the first is no corner",
         {ClickAt(20, 20), ClickAt(1220, 20), ClickAt(20, 20)},
         {},
         {{0, 0}, {1200, 0}}},
        {"Backspace takes back the last corner",
         {ClickAt(20, 20), ClickAt(1220, 20), ClickAt(1220, 820), Press(Qt::Key_Backspace), ClickAt(2420, 60),
          Press(Qt::Key_Return)},
         {{{{0, 0}, {1200, 0}, {2400, 0}}, false}},
         {}},
        {"Backspace past the first corner lets the line go",
         {ClickAt(20, 20), Press(Qt::Key_Backspace), ClickAt(420, 420), ClickAt(420, 1220), Press(Qt::Key_Return)},
         {{{{400, 400}, {400, 1200}}, false}},
         {}},
        {"Esc lets the line go and Enter then ends nothing",
         {ClickAt(20, 20), ClickAt(1220, 20), Press(Qt::Key_Escape), Press(Qt::Key_Return)},
         {},
         {}},
        {"one corner is no line: Enter ends nothing and the corner stays",
         {ClickAt(20, 20), Press(Qt::Key_Return)},
         {},
         {{0, 0}}},
        {"a second click on the last corner adds none",
         {ClickAt(20, 20), ClickAt(1220, 20), ClickAt(1220, 20), Press(Qt::Key_Return)},
         {{{{0, 0}, {1200, 0}}, false}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Ended.clear();
        for (const Step& step : c.Steps)
            Run(step);
        EXPECT_EQ(Ended, c.Ended);
        EXPECT_EQ(Tool().CornersSoFar(), c.Left);
        QTest::keyClick(View.get(), Qt::Key_Escape);
        ASSERT_TRUE(Tool().CornersSoFar().empty());
    }
    EXPECT_EQ(View->State().Document.UndoStack().count(), 0) << "drawing a line lays nothing";
}

TEST_F(WallToolTest, WithoutSnappingACornerIsWhereTheClickIsToTheDrawingUnit)
{
    Settings.SetSnapToGrid(false);
    const PlanPoint aims[] = {{130, 70}, {1337, 90}, {1301, 913}};
    for (const PlanPoint& aim : aims)
        QTest::mouseClick(View.get(), Qt::LeftButton, {}, PixelOf(aim));
    const std::vector<PlanPoint>& corners = Tool().CornersSoFar();
    ASSERT_EQ(corners.size(), 3u);
    // A pixel is under 3 mm of the plane each way at Actual Size.
    EXPECT_NEAR(corners[0].X, 130, 6);
    EXPECT_NEAR(corners[0].Y, 70, 6);
    EXPECT_NEAR(corners[1].X, 1337, 6);
    EXPECT_EQ(corners[1].Y, corners[0].Y) << "kept along X";
    EXPECT_EQ(corners[2].X, corners[1].X) << "kept along Y";
    EXPECT_NEAR(corners[2].Y, 913, 6);
    for (const PlanPoint& corner : corners) {
        EXPECT_EQ(corner.X % 4, 0) << "whole drawing units";
        EXPECT_EQ(corner.Y % 4, 0);
    }

    // A few pixels off the first corner closes the outline; a few more does not.
    const QPoint first = PixelOf(corners[0]);
    QTest::mouseClick(View.get(), Qt::LeftButton, {}, first + QPoint(WallTool::CloseSlack + 3, 0));
    ASSERT_TRUE(Ended.empty());
    EXPECT_EQ(Tool().CornersSoFar().size(), 4u);
    QTest::mouseClick(View.get(), Qt::LeftButton, {}, first + QPoint(WallTool::CloseSlack, -2));
    ASSERT_EQ(Ended.size(), 1u);
    EXPECT_TRUE(Ended[0].Closed);
    // The fourth corner stopped short of the first: a fifth turns the last run onto it.
    const std::vector<PlanPoint>& outline = Ended[0].Corners;
    ASSERT_EQ(outline.size(), 5u);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const PlanPoint a = outline[i], b = outline[(i + 1) % outline.size()];
        EXPECT_TRUE((a.X == b.X) != (a.Y == b.Y)) << "run " << i + 1 << " along X or Y";
    }
}

TEST_F(WallToolTest, TheRunsLengthShowsBesideThePointerOverThePictureNotInIt)
{
    EXPECT_EQ(Tool().LengthText(), "");
    EXPECT_FALSE(Tool().ShowsOverlay());
    QTest::mouseClick(View.get(), Qt::LeftButton, {}, PixelOf({20, 20}));
    const QImage picture = View->Picture().copy();
    EXPECT_TRUE(View->hasMouseTracking());
    MoveTo({2940, 140});
    EXPECT_EQ(Tool().NextCorner(), (PlanPoint{2920, 0}));
    EXPECT_EQ(Tool().LengthText(), "2,920 mm");
    MoveTo({300, 1060});
    EXPECT_EQ(Tool().LengthText(), "1,040 mm") << "the run follows the pointer onto Y";
    EXPECT_EQ(RunLengthText(40), "40 mm");

    // The band shows on the screen; the picture the scene painted stays as it was.
    ASSERT_TRUE(Tool().ShowsOverlay());
    const QImage shown = View->grab().toImage().convertToFormat(picture.format());
    const QPoint band = ((Tool().WindowPointOf({0, 0}) + Tool().WindowPointOf({0, 1040})) / 2).toPoint();
    bool differs = false;
    for (int dx = -2; dx <= 2; ++dx)
        differs = differs || shown.pixel(band + QPoint(dx, 0)) != picture.pixel(band + QPoint(dx, 0));
    EXPECT_TRUE(differs) << "the band is drawn over the picture";
    EXPECT_EQ(View->Picture(), picture);

    // Another tool puts the line down.
    View->SetTool(ToolKind::Place);
    View->SetTool(ToolKind::Wall);
    EXPECT_TRUE(Tool().CornersSoFar().empty());
    EXPECT_FALSE(View->hasMouseTracking()) << "the pointer is followed only while a line is drawn";
}

TEST_F(WallToolTest, AnEndedLineOpensLayPlanWhoseOkLaysItAsOneStep)
{
    WallTool& tool = Tool();
    tool.Finished = WallTool(*View).Finished;
    bool laid = false;
    QString title;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = FocusedModal<CDlgLayPlan>()) {
            title = dialog->windowTitle();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            laid = true;
        }
    });
    poll.start(10);
    for (const PlanPoint& at : {PlanPoint{20, 20}, PlanPoint{3020, 20}, PlanPoint{3020, 2020}})
        QTest::mouseClick(View.get(), Qt::LeftButton, {}, PixelOf(at));
    QTest::keyClick(View.get(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return laid && !QApplication::activeModalWidget(); }, 5000));
    poll.stop();
    EXPECT_EQ(title, "Plinthar - Lay Plan");
    QUndoStack& stack = View->State().Document.UndoStack();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Lay Plan");
    EXPECT_GT(View->State().Layers().LayerCount(), 1);
    stack.undo();
    EXPECT_EQ(View->State().Layers().LayerCount(), 1);
    EXPECT_TRUE(View->State().Layers().Slot(0)->Bricks.empty());
}


// A window closed after a line ended, before the dialog's turn came, opens no
// dialog: one over a window on its way out would go with it mid-run.
TEST_F(WallToolTest, AWindowClosedBeforeItsDialogOpensNone)
{
    WallTool& tool = Tool();
    tool.Finished = WallTool(*View).Finished;
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = FocusedModal<CDlgLayPlan>()) {
            opened = true;
            dialog->reject();
        }
    });
    poll.start(10);
    for (const PlanPoint& at : {PlanPoint{20, 20}, PlanPoint{3020, 20}})
        QTest::mouseClick(View.get(), Qt::LeftButton, {}, PixelOf(at));
    QTest::keyClick(View.get(), Qt::Key_Return);
    View->close();
    QTest::qWait(100);
    poll.stop();
    EXPECT_FALSE(opened);
    EXPECT_EQ(View->State().Document.UndoStack().count(), 0);
}

} // namespace
