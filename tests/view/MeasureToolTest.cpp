// The Measure tool on a window: its points snap to a drawn brick corner
// within 8 pixels and not beyond, at Actual Size and zoomed; the distance
// between two known corners, its parts along X, Y and up and the text shown;
// a drag, the third click and Esc; a point on another layer with Shift; the
// overlay drawn over the picture and never into it.

#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/FaceGeometry.h"
#include "render/Projection.h"
#include "view/CPlintharView.h"
#include "view/MeasureTool.h"

#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

void PrintTo(const MeasurePoint& p, std::ostream* out)
{
    *out << p.X << "," << p.Y << " lift " << p.Lift << " layer " << p.Slot << (p.OnCorner ? " corner" : "");
}

namespace {

class NoFileChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

// A corner of one of the fixture's bricks: which brick, and the side of its
// box along X, Y and up (+1 or -1).
struct Corner {
    int Brick;
    int Sx, Sy, Sz;
};

// Two default bricks (215 x 102 x 65 mm) lying lengthwise along X on layer 0,
// A at (100, 100) and B at (400, 100) drawing units, and one on layer 1, 19
// units (76 mm) up, over A. Their half sizes are 107.5, 51 and 32.5 mm, so
// A's corners lie at X 292.5 or 507.5, Y 349 or 451 mm, 32.5 mm either side
// of the layer's plane; B's at X 1,492.5 or 1,707.5.
class MeasureToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings.ResetForNewView();
        Settings.SetSnapToGrid(false);
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        View->resize(1000, 800);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        Layer layers;
        layers.ResetToLayer0();
        layers.Slot(0)->Bricks = {{.X = 100, .Y = 100, .Rotation = Lengthwise}, {.X = 400, .Y = 100, .Rotation = Lengthwise}};
        layers.InsertLayer(1, DrawingLayer(QStringLiteral("Course 1"), 19));
        layers.Slot(1)->Bricks = {{.X = 100, .Y = 100, .Rotation = Lengthwise}};
        View->State().Document.ResetDrawing(std::move(layers));
        View->SetTool(ToolKind::Measure);
        View->PaintNow();
        QCoreApplication::processEvents();
        const BoxExtents box = BrickExtents(*View->State().TheBrickTypes.Find(0), Lengthwise);
        ASSERT_EQ(box, (BoxExtents{26.875, 12.75, 8.125})) << "the length along X";
    }

    MeasureTool& Tool() { return dynamic_cast<MeasureTool&>(View->CurrentTool()); }

    // The pixel at which the window draws `corner`: the projection of the
    // brick's anchor on its layer, through the zoom.
    QPoint PixelOf(Corner corner, int slot = 0)
    {
        const Layer& layers = View->State().Layers();
        const PlacedBrick& brick = layers.Slot(slot)->Bricks[std::size_t(corner.Brick)];
        const QPointF anchor = BrickAnchor(layers.OriginX, layers.OriginY - layers.BaseOf(slot), brick.X, brick.Y);
        const BoxExtents box = BrickExtents(*View->State().TheBrickTypes.Find(0), brick.Rotation);
        const QPoint drawn =
            BoxCorner(QPoint(int(anchor.x()), int(anchor.y())), box, corner.Sx, corner.Sy, corner.Sz);
        return View->CurrentZoom().ToScreen(QPointF(drawn)).toPoint();
    }

    void MoveTo(QPoint pixel, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers keys = {})
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(pixel), View->mapToGlobal(QPointF(pixel)), Qt::NoButton,
                          buttons, keys);
        QCoreApplication::sendEvent(View.get(), &event);
    }
    void Click(QPoint pixel, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(View.get(), Qt::LeftButton, keys, pixel);
    }

    static constexpr int Lengthwise = 6;
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoFileChooser Chooser;
    std::unique_ptr<CPlintharView> View;
};

TEST_F(MeasureToolTest, APointSnapsToTheDrawnCornerWithinEightPixelsAndNotBeyond)
{
    // A's corner furthest right on the screen, top: the other corners are
    // 16 pixels away or more, so only this one is in reach.
    const Corner corner{0, 1, -1, 1};
    const MeasurePoint onCorner{507.5, 349, 32.5, 0, true};
    struct Case {
        double Zoom;
        QPoint Off;
        bool Snaps;
    };
    const Case cases[] = {
        {1, {0, 0}, true},  {1, {8, 0}, true},  {1, {0, -8}, true}, {1, {5, -6}, true},
        {1, {9, 0}, false}, {1, {0, -9}, false}, {1, {6, -6}, false}, // 8.49 pixels
        {2, {8, 0}, true},  {2, {9, 0}, false}, {2, {-6, -5}, true}, {0.5, {0, 0}, true},
        {0.5, {0, -9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.Zoom << " off " << c.Off.x() << "," << c.Off.y());
        View->SetZoomFactor(c.Zoom);
        View->PaintNow();
        const QPoint pixel = PixelOf(corner) + c.Off;
        MoveTo(pixel);
        const MeasurePoint under = Tool().PointUnderPointer();
        if (c.Snaps) {
            EXPECT_EQ(under, onCorner);
            continue;
        }
        EXPECT_FALSE(under.OnCorner);
        EXPECT_EQ(under.Lift, 0);
        // The pointer's own point on the plane: a pixel is under 3 mm at Actual Size.
        const double slack = 3 / c.Zoom;
        const QPointF plane = View->PlanePointOf(View->ScenePointOf(QPointF(pixel))) * 4.0;
        EXPECT_NEAR(under.X, plane.x(), 1e-9);
        EXPECT_NEAR(under.Y, plane.y(), 1e-9);
        EXPECT_GT(std::hypot(under.X - onCorner.X, under.Y - onCorner.Y), slack);
    }
}

TEST_F(MeasureToolTest, TwoCornersGiveTheDistanceItsPartsAndTheText)
{
    struct Case {
        const char* What;
        Corner From, To;
        bool Drag;
        QString Text;
    };
    const Case cases[] = {
        {"A's top corner to B's, along X", {0, 1, 1, 1}, {1, 1, 1, 1}, false, "1,200 mm  (X 1,200, Y 0, up 0)"},
        {"back the other way", {1, 1, 1, 1}, {0, 1, 1, 1}, false, "1,200 mm  (X -1,200, Y 0, up 0)"},
        {"across A's width", {0, 1, -1, 1}, {0, 1, 1, 1}, false, "102 mm  (X 0, Y 102, up 0)"},
        {"A's foot to B's top: the brick's height up", {0, 1, 1, -1}, {1, -1, 1, 1}, false,
         "987 mm  (X 985, Y 0, up 65)"},
        {"dragged from corner to corner", {0, -1, 1, 1}, {1, 1, -1, 1}, true, "1,419 mm  (X 1,415, Y -102, up 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QTest::keyClick(View.get(), Qt::Key_Escape);
        const QPoint from = PixelOf(c.From) + QPoint(2, 1), to = PixelOf(c.To) + QPoint(-1, 2);
        if (c.Drag) {
            QTest::mousePress(View.get(), Qt::LeftButton, {}, from);
            MoveTo(to, Qt::LeftButton);
            QTest::mouseRelease(View.get(), Qt::LeftButton, {}, to);
        } else {
            Click(from);
            MoveTo(to);
            EXPECT_EQ(Tool().MeasurementText(), c.Text) << "while the second point follows the pointer";
            Click(to);
        }
        ASSERT_TRUE(Tool().FirstPoint() && Tool().SecondPoint());
        EXPECT_TRUE(Tool().FirstPoint()->OnCorner && Tool().SecondPoint()->OnCorner);
        EXPECT_EQ(Tool().MeasurementText(), c.Text);
        EXPECT_TRUE(Tool().StatusText().endsWith(c.Text)) << Tool().StatusText().toStdString();
    }
    EXPECT_EQ(View->State().Document.UndoStack().count(), 0) << "measuring lays nothing";
}

TEST_F(MeasureToolTest, OnTheGridWithoutACornerNear)
{
    Settings.SetSnapToGrid(true);
    Settings.SetGridWidth(80); // points 40 mm apart
    const QPointF origin = View->CurrentZoom().ToScreen(QPointF(600, 300));
    // Plane points (x, y) mm are at origin + ((x - y), (x + y)) / (4 sqrt 2).
    auto pixelOf = [&](double x, double y) {
        return (origin + QPointF(x - y, x + y) / (4 * std::sqrt(2.0))).toPoint();
    };
    // As a click lays a brick: the step's multiple below, so 310 mm is on
    // 7 steps of 10.00004 units, truncated to 70 units.
    Click(pixelOf(410, 10));
    Click(pixelOf(810, 310));
    EXPECT_EQ(*Tool().FirstPoint(), (MeasurePoint{400, 0, 0, 0, false}));
    EXPECT_EQ(*Tool().SecondPoint(), (MeasurePoint{800, 280, 0, 0, false}));
    EXPECT_EQ(Tool().MeasurementText(), "488 mm  (X 400, Y 280, up 0)");
}

TEST_F(MeasureToolTest, ATopCornerOfTheLayerAboveWithShift)
{
    const QPoint onA = PixelOf({0, 1, 1, 1});
    const QPoint above = PixelOf({0, 1, 1, 1}, 1);
    Click(onA);
    Click(above, Qt::ShiftModifier);
    ASSERT_TRUE(Tool().SecondPoint());
    EXPECT_EQ(*Tool().SecondPoint(), (MeasurePoint{507.5, 451, 32.5, 1, true}));
    EXPECT_EQ(Tool().MeasurementText(), "76 mm  (X 0, Y 0, up 76)");
    // Without Shift the same pixel is on the active layer's plane, and no corner of it is near.
    Click(onA);
    Click(above);
    EXPECT_EQ(Tool().SecondPoint()->Slot, 0);
    EXPECT_FALSE(Tool().SecondPoint()->OnCorner);
    EXPECT_EQ(Tool().SecondPoint()->Lift, 0);
}

TEST_F(MeasureToolTest, TheThirdClickStartsAnewAndEscClears)
{
    const QPoint a = PixelOf({0, 1, 1, 1}), b = PixelOf({1, 1, 1, 1}), c = PixelOf({1, 1, -1, 1});
    Click(a);
    Click(b);
    Click(c);
    ASSERT_TRUE(Tool().FirstPoint());
    EXPECT_EQ(*Tool().FirstPoint(), (MeasurePoint{1707.5, 349, 32.5, 0, true}));
    EXPECT_FALSE(Tool().SecondPoint());
    MoveTo(b);
    EXPECT_EQ(Tool().MeasurementText(), "102 mm  (X 0, Y 102, up 0)");

    QTest::keyClick(View.get(), Qt::Key_Escape);
    EXPECT_FALSE(Tool().FirstPoint());
    EXPECT_EQ(Tool().MeasurementText(), "");
    EXPECT_FALSE(Tool().StatusText().isEmpty()) << "the pointer's place stays";
    // With nothing to clear Esc is not the tool's.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(Tool().Key(esc));

    // Another tool puts the measurement down, and the pointer is no longer followed.
    Click(a);
    View->SetTool(ToolKind::Place);
    EXPECT_FALSE(View->hasMouseTracking());
    View->SetTool(ToolKind::Measure);
    EXPECT_TRUE(View->hasMouseTracking());
    EXPECT_FALSE(Tool().FirstPoint());
}

TEST_F(MeasureToolTest, TheOverlayIsDrawnOverThePictureNotIntoIt)
{
    const QImage picture = View->Picture().copy();
    const QPoint a = PixelOf({0, 1, 1, 1}), b = PixelOf({1, 1, 1, 1});
    Click(a);
    Click(b);
    ASSERT_TRUE(Tool().ShowsOverlay());
    const QImage shown = View->grab().toImage().convertToFormat(picture.format());
    const QPoint middle = (a + b) / 2;
    bool differs = false;
    for (int dy = -2; dy <= 2; ++dy)
        differs = differs || shown.pixel(middle + QPoint(0, dy)) != picture.pixel(middle + QPoint(0, dy));
    EXPECT_TRUE(differs) << "the line is drawn between the points";
    EXPECT_NE(shown.pixel(a), picture.pixel(a)) << "and the points";
    EXPECT_EQ(View->Picture(), picture);
}

} // namespace
