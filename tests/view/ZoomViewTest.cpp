// Zooming a drawing window: the steps through its commands with one paint
// each, a click at a zoom laying the brick of the matching click at Actual
// Size, gestures and pans kept to window pixels, Ctrl and the wheel about the
// pointer, and Fit Drawing.

#include "support/DocumentTestAccess.h"
#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/PaintContext.h"
#include "render/ScenePainter.h"
#include "render/ViewZoom.h"
#include "render/ZoomFit.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <cmath>
#include <utility>

namespace {

class NoChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

struct ZoomViewTest : ::testing::Test {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoChooser Chooser;
    std::unique_ptr<CPlintharView> View;

    void SetUp() override
    {
        Settings.ResetForNewView();
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        View->resize(1280, 800);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        Settle();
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
    void Click(QPoint at)
    {
        QTest::mouseClick(View.get(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(View.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseRelease(View.get(), Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }
    void Wheel(QPointF at, int angle, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(at, View->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(View.get(), &event);
        Settle();
    }
    QPointF Origin() const { return QPointF(600 + Settings.DisplayOffsetX(), 300 + Settings.DisplayOffsetY()); }
    // The point of the drawing under `window`: unzoomed pixels from the origin.
    QPointF DrawingAt(QPointF window) const { return (window - Origin()) / View->ZoomFactor(); }
    std::vector<PlacedBrick>& Bricks(int slot = 0) { return TestLayers(View->State()).Slot(slot)->Bricks; }
};

TEST_F(ZoomViewTest, TheCommandsStepThroughTheZoomsWithOnePaintEach)
{
    EXPECT_EQ(View->ZoomFactor(), 1.0) << "a window opens at Actual Size";
    QSignalSpy changes(View.get(), &CPlintharView::ZoomChanged);
    const std::span<const double> steps = ZoomSteps();
    const auto actual = std::find(steps.begin(), steps.end(), 1.0);
    ASSERT_NE(actual, steps.end());
    // Out to the smallest step, in to the largest, one paint per step.
    for (auto it = std::make_reverse_iterator(actual); it != steps.rend(); ++it) {
        ASSERT_TRUE(View->HandlesCommand(CommandId::ZoomOut));
        const int paints = View->ScenePaintCount();
        Run(CommandId::ZoomOut);
        EXPECT_EQ(View->ZoomFactor(), *it);
        EXPECT_EQ(View->ScenePaintCount(), paints + 1);
    }
    EXPECT_FALSE(View->HandlesCommand(CommandId::ZoomOut)) << "nothing smaller than the smallest step";
    int paints = View->ScenePaintCount();
    Run(CommandId::ZoomOut);
    EXPECT_EQ(View->ZoomFactor(), MinZoom);
    EXPECT_EQ(View->ScenePaintCount(), paints) << "no step, no paint";
    for (size_t i = 1; i < steps.size(); ++i) {
        Run(CommandId::ZoomIn);
        EXPECT_EQ(View->ZoomFactor(), steps[i]);
    }
    EXPECT_FALSE(View->HandlesCommand(CommandId::ZoomIn));
    Run(CommandId::ZoomIn);
    EXPECT_EQ(View->ZoomFactor(), MaxZoom);
    paints = View->ScenePaintCount();
    Run(CommandId::ActualSize);
    EXPECT_EQ(View->ZoomFactor(), 1.0);
    EXPECT_EQ(View->ScenePaintCount(), paints + 1);
    // Every change was told, with its factor, once.
    const qsizetype out = actual - steps.begin();
    const qsizetype in = qsizetype(steps.size()) - 1;
    ASSERT_EQ(changes.size(), out + in + 1);
    EXPECT_EQ(changes.last().at(0).toDouble(), 1.0);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(ZoomViewTest, AClickAtAZoomLaysTheBrickOfTheMatchingClickAtActualSize)
{
    // Two layers, the upper one active and raised, the display moved: the
    // zoom is about the display origin, the click is mapped back before the
    // layer's own origin is taken off.
    TestLayers(View->State()).LayerSlots[1].emplace(QStringLiteral("Layer 1"), 62);
    Settings.SetActiveLayer(1);
    Settings.SetDisplayOffsetX(40);
    Settings.SetDisplayOffsetY(-20);
    struct Case {
        double factor;
        bool snap;
    };
    // Points given as multiples of 12 pixels from the origin at Actual Size,
    // so that each zoom draws them on whole pixels.
    const QPoint offsets[] = {{0, 4}, {5, 0}, {-7, 3}, {3, 12}, {-2, -9}, {8, 8}};
    for (const Case c : {Case{2.0, false}, Case{0.25, false}, Case{0.25, true}, Case{1.5, true},
                         Case{1.0 / 3, false}, Case{2.0 / 3, true}}) {
        SCOPED_TRACE(c.factor);
        Settings.SetSnapToGrid(c.snap);
        for (const QPoint n : offsets) {
            const QPoint atActualSize = Origin().toPoint() + 12 * n;
            View->SetZoomFactor(1.0);
            Settle();
            Click(atActualSize);
            ASSERT_FALSE(Bricks(1).empty());
            const PlacedBrick expected = Bricks(1).back();
            const size_t count = Bricks(1).size();

            View->SetZoomFactor(c.factor);
            Settle();
            const QPointF shown = Origin() + (QPointF(atActualSize) - Origin()) * c.factor;
            ASSERT_EQ(shown, QPointF(shown.toPoint())) << "a whole pixel";
            ASSERT_TRUE(View->rect().contains(shown.toPoint()));
            Click(shown.toPoint());
            ASSERT_EQ(Bricks(1).size(), count + 1);
            EXPECT_EQ(Bricks(1).back(), expected) << n.x() << "," << n.y();
        }
    }
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(ZoomViewTest, GesturesAndPansKeepToWindowPixels)
{
    for (double factor : {2.0, 0.25}) {
        SCOPED_TRACE(factor);
        View->SetZoomFactor(factor);
        Settle();
        // The sample panel is not zoomed: its handle turns the sample as ever.
        const int code = View->State().SampleRotation();
        Drag({60, 110}, {80, 100});
        EXPECT_NE(View->State().SampleRotation(), code);
        // A drag of 45 pixels pans the display 40 pixels, not 40 scaled.
        const int before = Settings.DisplayOffsetX();
        Drag({700, 500}, {745, 500});
        EXPECT_EQ(Settings.DisplayOffsetX(), before + 40);
        EXPECT_TRUE(Bricks().empty());
    }
}

TEST_F(ZoomViewTest, CtrlAndTheWheelZoomAboutThePointer)
{
    const QPointF pointer(913, 547);
    // Without Ctrl the wheel does not zoom.
    Wheel(pointer, 120, Qt::NoModifier);
    EXPECT_EQ(View->ZoomFactor(), 1.0);
    EXPECT_EQ(Settings.DisplayOffsetX(), 0);

    // In and out in whole notches, and half notches that add up: the point of
    // the drawing under the pointer stays there, to within half a pixel.
    struct Turn {
        int angle;
        double factor;
    };
    const Turn turns[] = {{120, 1.5},       {120, 2.0}, {360, 6.0}, {-120, 4.0}, {-600, 2.0 / 3},
                          {60, 2.0 / 3},    {60, 1.0},  {-240, 0.5}, {-1200, MinZoom}, {2400, MaxZoom}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.angle);
        const QPointF before = DrawingAt(pointer);
        const int paints = View->ScenePaintCount();
        const double was = View->ZoomFactor();
        Wheel(pointer, turn.angle, Qt::ControlModifier);
        EXPECT_EQ(View->ZoomFactor(), turn.factor);
        EXPECT_EQ(View->ScenePaintCount(), paints + (turn.factor != was ? 1 : 0));
        const QPointF after = DrawingAt(pointer);
        EXPECT_LE(std::abs(after.x() - before.x()) * turn.factor, 0.5 + 1e-9);
        EXPECT_LE(std::abs(after.y() - before.y()) * turn.factor, 0.5 + 1e-9);
    }
    // A click after a wheel turn lays the brick that a click at Actual Size
    // under the same point of the drawing lays.
    Settings.SetDisplayOffsetX(0);
    Settings.SetDisplayOffsetY(0);
    View->SetZoomFactor(1.0);
    Settle();
    const QPoint at(900, 500);
    Wheel(at, 120, Qt::ControlModifier);
    ASSERT_EQ(View->ZoomFactor(), 1.5);
    EXPECT_EQ(QPoint(Settings.DisplayOffsetX(), Settings.DisplayOffsetY()), QPoint(-150, -100));
    Click(at);
    ASSERT_EQ(Bricks().size(), 1u);
    const PlacedBrick zoomed = Bricks().back();
    View->SetZoomFactor(1.0);
    Settle();
    Click((Origin() + QPointF(300, 200)).toPoint());
    ASSERT_EQ(Bricks().size(), 2u);
    EXPECT_EQ(Bricks().back(), zoomed);
}

TEST_F(ZoomViewTest, FitDrawingPicksTheStepThatShowsEveryBrickAndPaintsOnce)
{
    Run(CommandId::FitDrawing);
    EXPECT_EQ(View->ZoomFactor(), 1.0) << "nothing to fit";
    // Bricks far out in front of the origin: the window zooms out to take them in.
    for (int i = 0; i < 5; ++i)
        Bricks().push_back({.X = 400 * i, .Y = 900 - 200 * i, .StyleId = 0, .Rotation = 3});
    const double expected = CentredFit(View->State(), Settings, View->size()).Step;
    EXPECT_LT(expected, 1.0);
    const int paints = View->ScenePaintCount();
    Run(CommandId::FitDrawing);
    EXPECT_EQ(View->ZoomFactor(), expected);
    EXPECT_EQ(View->ScenePaintCount(), paints + 1);
    // A cluster near the origin: in instead of out.
    Bricks().assign(3, {.X = 40, .Y = 40, .StyleId = 0, .Rotation = 3});
    Run(CommandId::FitDrawing);
    EXPECT_GT(View->ZoomFactor(), 1.0);
    EXPECT_EQ(View->ZoomFactor(), CentredFit(View->State(), Settings, View->size()).Step);
}

// The pixels the window's bricks light: its scene without the sample panel
// and the labels (which cover what lies under them), at the window's zoom and
// offsets, against the same scene with no bricks.
QRect PaintedBricks(CPlintharView& view, SharedSettings& settings, std::vector<PlacedBrick>& bricks)
{
    auto body = [&] {
        QImage picture(view.size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        PaintContext ctx{painter, painter, view.size(), view.State(), settings};
        ctx.Zoom = ZoomAboutDisplayOrigin(view.ZoomFactor(), view.State().Layers(), settings);
        ctx.Active = ActiveLayerOfScene(view.State().Layers(), settings.ActiveLayer(), view.State().ViewMode);
        PaintSceneBody(ctx);
        return picture;
    };
    const QImage withBricks = body();
    const std::vector<PlacedBrick> kept = std::exchange(bricks, {});
    const QImage without = body();
    bricks = kept;
    QRect box;
    for (int y = 0; y < withBricks.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(withBricks.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < withBricks.width(); ++x)
            if (a[x] != b[x])
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

TEST_F(ZoomViewTest, FitDrawingCentresADrawingLyingOffToOneSide)
{
    struct Case {
        const char* Name;
        QPoint Offsets; // the display before Fit Drawing
        std::vector<PlacedBrick> Bricks;
    };
    std::vector<PlacedBrick> row;
    for (int i = 0; i < 16; ++i)
        row.push_back({.X = 0, .Y = 100 * i, .StyleId = 0, .Rotation = 3});
    const Case cases[] = {
        {"a small cluster far to the left: zooms in", {-560, -250},
         {{.X = 40, .Y = 40, .StyleId = 0, .Rotation = 3}, {.X = 120, .Y = 60, .StyleId = 9, .Rotation = 5}}},
        {"a long row down to the left: zooms out", {0, 0}, row},
        {"a cluster below the window's right half", {420, 380},
         {{.X = 0, .Y = 0, .StyleId = 2, .Rotation = 3}, {.X = 300, .Y = 40, .StyleId = 2, .Rotation = 9},
          {.X = 150, .Y = -100, .StyleId = 4, .Rotation = 3}}},
    };
    QSignalSpy said(View.get(), &CPlintharView::StatusText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.SetDisplayOffsetX(c.Offsets.x());
        Settings.SetDisplayOffsetY(c.Offsets.y());
        View->SetZoomFactor(1.0);
        Bricks() = c.Bricks;
        Run(CommandId::FitDrawing);
        const QRect painted = PaintedBricks(*View, Settings, Bricks());
        ASSERT_FALSE(painted.isEmpty());
        // Whole, and as far from the left as from the right, from the top as from the bottom.
        EXPECT_TRUE(QRect(QPoint(1, 1), View->size() - QSize(2, 2)).contains(painted)) << painted.x() << ","
                                                                                         << painted.y() << " "
                                                                                         << painted.width() << "x"
                                                                                         << painted.height();
        const int left = painted.left();
        const int right = View->width() - 1 - painted.right();
        const int top = painted.top();
        const int bottom = View->height() - 1 - painted.bottom();
        EXPECT_LE(std::abs(left - right), 3) << left << " left, " << right << " right";
        EXPECT_LE(std::abs(top - bottom), 3) << top << " above, " << bottom << " below";
        // The next step up would not show it whole.
        const double step = View->ZoomFactor();
        EXPECT_GT(std::max(painted.width() * ZoomStepIn(step) / step / (View->width() - 2),
                           painted.height() * ZoomStepIn(step) / step / (View->height() - 2)),
                  0.98)
            << step;
        // Fitted once, it stays as it is.
        const QPoint offsets(Settings.DisplayOffsetX(), Settings.DisplayOffsetY());
        Run(CommandId::FitDrawing);
        EXPECT_EQ(View->ZoomFactor(), step);
        EXPECT_EQ(QPoint(Settings.DisplayOffsetX(), Settings.DisplayOffsetY()), offsets);
    }
    EXPECT_EQ(said.count(), 0) << "every drawing showed whole";
}

TEST_F(ZoomViewTest, FitDrawingSaysWhenEvenTheSmallestStepCannotShowTheDrawingWhole)
{
    QSignalSpy said(View.get(), &CPlintharView::StatusText);
    // Two bricks further apart than the window shows at 1/16.
    Bricks().push_back({.X = 0, .Y = 0, .StyleId = 0, .Rotation = 3});
    Bricks().push_back({.X = 40000, .Y = 0, .StyleId = 0, .Rotation = 3});
    Run(CommandId::FitDrawing);
    EXPECT_EQ(View->ZoomFactor(), MinZoom);
    ASSERT_EQ(said.count(), 1);
    EXPECT_EQ(said.at(0).at(0).toString(), "The drawing is larger than the window can show whole, even at 1/16");
    // The middle of the drawing is in the middle of the window: its far ends lie outside either side.
    const DrawingFit again = CentredFit(View->State(), Settings, View->size());
    EXPECT_TRUE(again.OffsetMove.isNull()) << again.OffsetMove.x() << "," << again.OffsetMove.y();
    // Brought a little closer together, they fit, and nothing is said.
    Bricks().back().X = 12000;
    said.clear();
    Run(CommandId::FitDrawing);
    EXPECT_EQ(View->ZoomFactor(), MinZoom);
    EXPECT_EQ(said.count(), 0);
}

TEST_F(ZoomViewTest, CtrlClickPicksTheBrickDrawnUnderThePointerAtAZoom)
{
    // Two blocks well apart; at 1/4 the second one's anchor is outside the
    // unzoomed window but drawn inside the zoomed one.
    Bricks().push_back({.X = 100, .Y = 100, .StyleId = 9, .Rotation = 3});
    Bricks().push_back({.X = 1400, .Y = 1400, .StyleId = 9, .Rotation = 3});
    for (double factor : {2.0, 0.25}) {
        SCOPED_TRACE(factor);
        View->SetZoomFactor(factor);
        Settle();
        for (size_t i = 0; i < Bricks().size(); ++i) {
            const PlacedBrick& brick = Bricks()[i];
            // The top face lies just above the anchor: 20 unzoomed pixels up.
            const QPointF anchor(600 + (brick.X - brick.Y) / std::sqrt(2.0), 300 + (brick.X + brick.Y) / std::sqrt(2.0));
            const QPointF top = anchor - QPointF(0, 20);
            const QPoint at = (Origin() + (top - Origin()) * factor).toPoint();
            if (!View->rect().contains(at))
                continue;
            QTest::mouseClick(View.get(), Qt::LeftButton, Qt::ControlModifier, at);
            Settle();
            EXPECT_EQ(Bricks()[i].Selected, 1) << i;
            EXPECT_EQ(Bricks()[1 - i].Selected, 0) << i;
        }
    }
    EXPECT_EQ(Bricks().size(), 2u) << "a Ctrl+click lays nothing";
}

TEST_F(ZoomViewTest, TheZoomBelongsToItsWindow)
{
    Settings.ResetForNewView();
    CPlintharView other(Settings, Prompts, Chooser);
    other.resize(800, 600);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    Run(CommandId::ZoomOut);
    EXPECT_EQ(View->ZoomFactor(), ZoomStepOut(1.0));
    EXPECT_EQ(other.ZoomFactor(), 1.0);
}

} // namespace
