// A drawing window looking as an elevation or the plan: its picture is the
// renderer's at the window's frame, zoom, pan and Fit move that frame, Ctrl+click
// selects the nearest face under the pointer, a plain click lays nothing, and
// the planometric picture comes back unchanged.

#include "support/DocumentTestAccess.h"
#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/OrthoFace.h"
#include "render/OrthoPalette.h"
#include "render/OrthoView.h"
#include "render/StyleIndex.h"
#include "render/ViewZoom.h"

#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives a CPlintharView through commands, keys, clicks and a wheel event while it shows an
// elevation or the plan, and checks its picture, frame and selection. SetUp puts three known
// bricks on layer 0 and redraws; the tests then switch the view by command and ask the helpers
// where a brick's face lies in the window, or what the renderer paints for the same frame. Those
// helpers read the view's current frame, so they must be called after the switch and after any
// zoom or pan.
class NoChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

struct OrthoWindowTest : ::testing::Test {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoChooser Chooser;
    std::unique_ptr<CPlintharView> View;

    void SetUp() override
    {
        Settings.ResetForNewView();
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        View->resize(400, 300);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        // A front wall of two stretchers, and one brick behind the first.
        Bricks().clear();
        // All three have rotation 3 and lie on layer 0. The third has the first's X and a larger
        // Y, so the front elevation hides it while the back elevation and the plan show it.
        Bricks().push_back({.X = 0, .Y = 0, .StyleId = 0, .Rotation = 3});
        Bricks().push_back({.X = 60, .Y = 0, .StyleId = 5, .Rotation = 3});
        Bricks().push_back({.X = 0, .Y = 40, .StyleId = 9, .Rotation = 3});
        // The bricks went into the layer without the document's edit signals, so the repainter is
        // made to forget what it knew before the redraw.
        View->Repainter().Forget();
        Run(CommandId::RedrawView);
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void Run(CommandId id)
    {
        View->RunCommand(id);
        Settle();
    }
    void Press(Qt::Key key)
    {
        QTest::keyClick(View.get(), key);
        Settle();
    }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(View.get(), Qt::LeftButton, modifiers, at);
        Settle();
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(View.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseRelease(View.get(), Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }
    std::vector<PlacedBrick>& Bricks() { return TestLayers(View->State()).Slot(0)->Bricks; }
    // The window pixel at the middle of brick `index`'s face in `kind`.
    QPoint MiddleOfFace(std::size_t index, OrthoKind kind)
    {
        const StyleIndex styles(View->State().TheBrickTypes);
        const PlacedBrick& brick = Bricks()[index];
        // Find must succeed, as its result is dereferenced unchecked. The face's midpoint is
        // mapped through the frame in force at the call, and toPoint rounds it to the nearest
        // pixel.
        const OrthoFace face = OrthoFaceOf(kind, OrthoBoxOf(*styles.Find(brick.StyleId), brick, 0));
        const QPointF middle((face.MinAlong + face.MaxAlong) / 2, (face.MinUp + face.MaxUp) / 2);
        return FaceToWindow(View->CurrentOrthoFrame(), middle).toPoint();
    }
    QImage Rendered()
    {
        // Format and size both matter, because QImage's comparison counts images that differ in
        // either as unequal.
        QImage image(View->size(), QImage::Format_RGB32);
        const DrawingState& state = View->State();
        // The expected picture takes the view's kind and frame but goes straight to the renderer,
        // so a mismatch points at the view's own painting. Orthographic() is dereferenced, so this
        // may be called only in an elevation or the plan.
        const OrthoScene scene{state.Layers(), state.TheBrickTypes,
                               OrthoSlots(state.Layers(), state.ViewMode, Settings.ActiveLayer()),
                               *View->Orthographic(), View->CurrentOrthoFrame(), 1};
        PaintOrthoImage(image, scene, 1);
        return image;
    }
    std::vector<int> SelectedIndices()
    {
        std::vector<int> selected;
        for (std::size_t i = 0; i < Bricks().size(); ++i)
            if (Bricks()[i].Selected == 1)
                selected.push_back(int(i));
        return selected;
    }
};

TEST_F(OrthoWindowTest, TheWindowShowsTheRenderersPictureOfItsFrame)
{
    struct Case {
        CommandId Id;
        OrthoKind Kind;
        double Zoom;
    };
    // The scale is a quarter of the zoom: 2.0 gives 0.5 pixel for each face unit, and 0.5 gives
    // 0.125.
    const Case cases[] = {{CommandId::ViewFrontElevation, OrthoKind::Front, 2.0},
                          {CommandId::ViewBackElevation, OrthoKind::Back, 1.0},
                          {CommandId::ViewLeftElevation, OrthoKind::Left, 4.0},
                          {CommandId::ViewRightElevation, OrthoKind::Right, 0.5},
                          {CommandId::ViewPlan, OrthoKind::Plan, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Id));
        View->SetZoomFactor(c.Zoom);
        Run(c.Id);
        ASSERT_EQ(View->Orthographic(), c.Kind);
        EXPECT_DOUBLE_EQ(View->CurrentOrthoFrame().Scale, 0.25 * c.Zoom) << "a drawing unit a pixel at Actual Size";
        EXPECT_EQ(View->Picture(), Rendered());
    }
    // Front at 2: the first brick's face in its style's fill, the mortar about it.
    View->SetZoomFactor(2.0);
    Run(CommandId::ViewFrontElevation);
    EXPECT_EQ(View->Picture().pixel(MiddleOfFace(0, OrthoKind::Front)), OrthoFillOf(0));
    EXPECT_EQ(View->Picture().pixel(MiddleOfFace(1, OrthoKind::Front)), OrthoFillOf(5));
    EXPECT_EQ(View->Picture().pixel(2, 2), OrthoMortar);
    // The plan shows the third brick, hidden behind the first in front.
    Run(CommandId::ViewPlan);
    EXPECT_EQ(View->Picture().pixel(MiddleOfFace(2, OrthoKind::Plan)), OrthoFillOf(9));
}

TEST_F(OrthoWindowTest, ZoomPanAndFitMoveTheFrameNotTheSharedOffsets)
{
    // Read first and compared at the very end, after the zooms, pans and Fit: the offsets of the
    // planometric view must not move with an elevation's.
    const std::int32_t offsetX = Settings.DisplayOffsetX(), offsetY = Settings.DisplayOffsetY();
    Run(CommandId::ViewFrontElevation);
    const OrthoFrame opened = View->CurrentOrthoFrame();
    // The zoom keeps the face plane's origin where it is.
    Run(CommandId::ZoomIn);
    EXPECT_DOUBLE_EQ(View->CurrentOrthoFrame().Scale, 0.25 * ZoomStepIn(1.0));
    EXPECT_EQ(View->CurrentOrthoFrame().Offset, opened.Offset);
    Run(CommandId::ActualSize);
    EXPECT_DOUBLE_EQ(View->CurrentOrthoFrame().Scale, 0.25);

    struct Move {
        Qt::Key Key;
        QPointF By;
    };
    for (const Move m : {Move{Qt::Key_F7, {0, -20}}, Move{Qt::Key_F8, {0, 20}}, Move{Qt::Key_F11, {-20, 0}},
                         Move{Qt::Key_F12, {20, 0}}}) {
        // Read again for each key, since the moves add up: F7 takes 20 pixels off the vertical
        // offset and F8 puts them back.
        const QPointF before = View->CurrentOrthoFrame().Offset;
        Press(m.Key);
        EXPECT_EQ(View->CurrentOrthoFrame().Offset, before + m.By) << m.Key;
    }
    // A long drag pans by its length; a short one moves nothing.
    QPointF before = View->CurrentOrthoFrame().Offset;
    // The 50 pixels across are taken in full and the 10 down are dropped, so the offset moves by
    // (50, 0). Ten pixels on both axes, as in the next drag, are too few to count.
    Drag({100, 100}, {150, 110});
    EXPECT_EQ(View->CurrentOrthoFrame().Offset, before + QPointF(50, 0));
    before = View->CurrentOrthoFrame().Offset;
    Drag({100, 100}, {110, 90});
    EXPECT_EQ(View->CurrentOrthoFrame().Offset, before);

    // Ctrl and the wheel zoom about the pointer.
    const QPointF pointer(123, 77);
    // The face point beneath the pointer, read before the turn. After the zoom the same pixel has
    // to map back to it, which takes a new Offset as well as a new Scale.
    const QPointF under = WindowToFace(View->CurrentOrthoFrame(), pointer);
    QWheelEvent turn(pointer, View->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(View.get(), &turn);
    Settle();
    EXPECT_DOUBLE_EQ(View->ZoomFactor(), ZoomStepIn(1.0));
    const QPointF still = WindowToFace(View->CurrentOrthoFrame(), pointer);
    EXPECT_NEAR(still.x(), under.x(), 1e-9);
    EXPECT_NEAR(still.y(), under.y(), 1e-9);

    // Fit: the largest step at which the wall fits inside 20 pixels, centred.
    Run(CommandId::FitDrawing);
    const OrthoExtent extent = OrthoDrawingExtent(View->State().Layers(), View->State().TheBrickTypes, {0, 0},
                                                  OrthoKind::Front);
    const double width = extent.MaxAlong - extent.MinAlong;
    // Width times scale is the wall's width in pixels, and 20 on either side leave 360 of 400.
    // Height is not tested, so the bricks must form a wall limited by its width for the next check
    // to hold.
    EXPECT_LE(width * 0.25 * View->ZoomFactor(), 400 - 40);
    EXPECT_GT(width * 0.25 * ZoomStepIn(View->ZoomFactor()), 400 - 40) << "the next step would not fit";
    const QPointF left = FaceToWindow(View->CurrentOrthoFrame(), {extent.MinAlong, extent.MinUp});
    const QPointF right = FaceToWindow(View->CurrentOrthoFrame(), {extent.MaxAlong, extent.MaxUp});
    // Centred means equal margins: edges at 30 and 370, say, add up to the window's 400. The
    // vertical edges add up to 300 in the same way.
    EXPECT_NEAR(left.x() + right.x(), 400, 1e-6);
    EXPECT_NEAR(left.y() + right.y(), 300, 1e-6);
    EXPECT_EQ(View->Picture(), Rendered());

    EXPECT_EQ(Settings.DisplayOffsetX(), offsetX);
    EXPECT_EQ(Settings.DisplayOffsetY(), offsetY);
}

TEST_F(OrthoWindowTest, CtrlClickSelectsTheNearestFaceUnderThePointer)
{
    struct Case {
        CommandId Id;
        OrthoKind Kind;
        std::size_t Face; // whose face middle is clicked
        std::vector<int> Selected;
    };
    // The rounds share one drawing, and the selection of one is still there when the next begins.
    // The exact lists therefore also show that a Ctrl+click drops an earlier selection.
    const Case cases[] = {
        {CommandId::ViewFrontElevation, OrthoKind::Front, 0, {0}}, // the brick behind it is hidden
        {CommandId::ViewFrontElevation, OrthoKind::Front, 1, {1}},
        {CommandId::ViewBackElevation, OrthoKind::Back, 2, {2}},   // from behind, the back brick is nearer
        {CommandId::ViewPlan, OrthoKind::Plan, 2, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Id));
        Run(c.Id);
        Click(MiddleOfFace(c.Face, c.Kind), Qt::ControlModifier);
        EXPECT_EQ(SelectedIndices(), c.Selected);
        ASSERT_EQ(Bricks().size(), 3u);
    }
    Click({2, 2}, Qt::ControlModifier);
    EXPECT_TRUE(SelectedIndices().empty()) << "a click on the mortar selects nothing";
}

TEST_F(OrthoWindowTest, TheScreenFramesTheSelectedFaceOverThePicture)
{
    Run(CommandId::ViewFrontElevation);
    const StyleIndex styles(View->State().TheBrickTypes);
    const QRect face = OrthoFaceRect(View->CurrentOrthoFrame(),
                                     OrthoFaceOf(OrthoKind::Front, OrthoBoxOf(*styles.Find(5), Bricks()[1], 0)));
    // The frame may show opaque black or opaque magenta at a given pixel, so both count.
    auto isFrame = [](QRgb colour) { return colour == 0xFF000000 || colour == 0xFFFF00FF; };
    EXPECT_FALSE(isFrame(View->grab().toImage().pixel(face.topLeft())));
    Click(MiddleOfFace(1, OrthoKind::Front), Qt::ControlModifier);
    const QImage screen = View->grab().toImage();
    for (QPoint corner : {face.topLeft(), face.bottomRight(), face.topRight(), face.bottomLeft()})
        EXPECT_TRUE(isFrame(screen.pixel(corner))) << corner.x() << "," << corner.y();
    // The middle keeps the style's fill: the selection is an outline here, not a recolouring.
    EXPECT_EQ(screen.pixel(MiddleOfFace(1, OrthoKind::Front)), OrthoFillOf(5));
    EXPECT_EQ(View->Picture(), Rendered()) << "the frame is on the screen, not in the picture";
}

TEST_F(OrthoWindowTest, NoToolLaysOrPicksAnythingByClickInAnElevation)
{
    Run(CommandId::ViewFrontElevation);
    // The number of undo steps catches an edit that the brick count would miss, such as a brick
    // laid and taken away again.
    const int edits = View->State().Document.UndoStack().count();
    for (CommandId tool : {CommandId::ToolPlace, CommandId::ToolSelect, CommandId::ToolWall, CommandId::ToolMeasure}) {
        SCOPED_TRACE(int(tool));
        Run(tool);
        for (QPoint at : {QPoint(200, 150), MiddleOfFace(0, OrthoKind::Front), QPoint(5, 290)})
            Click(at);
        Drag({50, 50}, {300, 250});
        Press(Qt::Key_Return);
        EXPECT_EQ(Bricks().size(), 3u);
        EXPECT_EQ(View->State().Document.UndoStack().count(), edits);
        EXPECT_TRUE(View->Group().IsEmpty());
    }
}

TEST_F(OrthoWindowTest, BackToPlanometricShowsThePictureOfBefore)
{
    // copy() takes pixels of its own, so later paints by the view cannot change the picture kept
    // for the comparison.
    const QImage before = View->Picture().copy();
    const std::int32_t offsetX = Settings.DisplayOffsetX();
    for (CommandId id : {CommandId::ViewFrontElevation, CommandId::ViewPlan, CommandId::ViewRightElevation}) {
        Run(id);
        EXPECT_NE(View->Picture(), before);
        Press(Qt::Key_F12);
        Drag({100, 100}, {200, 200});
    }
    Run(CommandId::ViewPlanometric);
    EXPECT_FALSE(View->Orthographic());
    EXPECT_EQ(Settings.DisplayOffsetX(), offsetX);
    EXPECT_EQ(View->Picture(), before);
    // And the planometric click places as ever.
    Click({300, 200});
    EXPECT_EQ(Bricks().size(), 4u);
}

} // namespace
