// One placing click on a drawing window of 10,000 bricks, from the button going
// down to the window showing the new picture, Undo of that click, one zoom
// step of a window of 100,000 bricks, and the Select tool's box over 10,000 of
// them and its drag of those, against one PaintScene of the same drawing at
// the same size; and the front elevation of the same drawing in the same window.

#include "BenchDrawing.h"
#include "render/BoxSelection.h"
#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/BrickIndex.h"
#include "render/OrthoView.h"
#include "render/SceneBands.h"
#include "render/ScenePainter.h"
#include "render/ViewZoom.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class NoFileChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

// Well inside the drawing area: left of it lies the sample panel, and no handle
// is near, so the click lays a brick.
constexpr QPoint ClickAt(900, 600);

struct ClickFixture {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoFileChooser Chooser;
    CPlintharView View{Settings, Prompts, Chooser};

    explicit ClickFixture(int bricks)
    {
        Settings.ResetForNewView(); // as the main window does for a new window
        View.resize(BenchClientSize);
        View.show();
        if (!QTest::qWaitForWindowExposed(&View))
            qFatal("the view was never shown");
        Layer layers;
        MakeBenchDrawing(layers, bricks);
        View.State().Document.ResetDrawing(std::move(layers));
        View.PaintNow();
        QCoreApplication::processEvents();
    }

    const std::vector<PlacedBrick>& ActiveBricks()
    {
        return View.State().Layers().Slot(Settings.ActiveLayer())->Bricks;
    }

    void SendButton(QEvent::Type type, QPoint at = ClickAt)
    {
        QMouseEvent event(type, QPointF(at), View.mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&View, &event);
    }

    // Press at `from`, one move to `to`, release there.
    void DragOf(QPoint from, QPoint to)
    {
        SendButton(QEvent::MouseButtonPress, from);
        SendButton(QEvent::MouseMove, to);
        SendButton(QEvent::MouseButtonRelease, to);
    }

    // The square round the window's centre whose box meets about `bricks` bricks.
    QRect BoxMeeting(std::size_t bricks)
    {
        const QPoint centre(BenchClientSize.width() / 2, BenchClientSize.height() / 2);
        int low = 1, high = BenchClientSize.height() / 2;
        while (low < high) {
            const int half = (low + high) / 2;
            const QRect box(centre - QPoint(half, half), centre + QPoint(half, half));
            if (BricksMeetingBox(View.State(), Settings, View.size(), box).size() < bricks)
                low = half + 1;
            else
                high = half;
        }
        return QRect(centre - QPoint(low, low), centre + QPoint(low, low));
    }

    // Press, release, then run the event loop until the posted redraw has
    // painted the scene and the window.
    void PlacingClick()
    {
        const int paintsBefore = View.ScenePaintCount();
        SendButton(QEvent::MouseButtonPress);
        SendButton(QEvent::MouseButtonRelease);
        while (View.ScenePaintCount() == paintsBefore)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Undo through the view's command, then the event loop until the posted
    // redraw has painted.
    // Whether the window shows what a full paint of its drawing shows.
    bool PictureIsFull()
    {
        QImage fresh(View.Picture().size(), View.Picture().format());
        QPainter painter(&fresh);
        PaintContext ctx{painter, painter, View.size(), View.State(), Settings};
        PaintScene(ctx);
        painter.end();
        return fresh == View.Picture();
    }

    void UndoOnce()
    {
        const int paintsBefore = View.ScenePaintCount();
        View.RunCommand(CommandId::EditUndo);
        while (View.ScenePaintCount() == paintsBefore)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

void BM_PlacingClick(benchmark::State& state)
{
    ClickFixture fixture(int(state.range(0)));
    const std::size_t bricks = fixture.ActiveBricks().size();
    const int paintsBefore = fixture.View.ScenePaintCount();
    for (auto _ : state) {
        fixture.PlacingClick();
        // Keep the drawing the same size for every click.
        state.PauseTiming();
        if (fixture.ActiveBricks().size() != bricks + 1) {
            state.ResumeTiming();
            state.SkipWithError("the click did not lay exactly one brick");
            break;
        }
        fixture.UndoOnce();
        state.ResumeTiming();
    }
    // The click's paint and the paint of its undo.
    const double paints = double(fixture.View.ScenePaintCount() - paintsBefore) / 2;
    state.counters["paints_per_click"] = paints / double(std::max<std::int64_t>(1, state.iterations()));
    if (paints != double(state.iterations()))
        state.SkipWithError("a click did not paint the scene exactly once");
    else if (!fixture.Prompts.Messages.isEmpty())
        state.SkipWithError("the click showed a message box");
    // One more click, left standing: its picture must be a full paint's.
    fixture.PlacingClick();
    if (!fixture.PictureIsFull())
        state.SkipWithError("after the click the window's picture differs from a full paint");
}
BENCHMARK(BM_PlacingClick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UndoClick(benchmark::State& state)
{
    ClickFixture fixture(int(state.range(0)));
    const std::size_t bricks = fixture.ActiveBricks().size();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.PlacingClick();
        if (fixture.ActiveBricks().size() != bricks + 1) {
            state.ResumeTiming();
            state.SkipWithError("the click did not lay exactly one brick");
            break;
        }
        state.ResumeTiming();
        fixture.UndoOnce();
        if (fixture.ActiveBricks().size() != bricks) {
            state.SkipWithError("undo did not take the brick back");
            break;
        }
    }
    if (!fixture.Prompts.Messages.isEmpty())
        state.SkipWithError("the click or its undo showed a message box");
    else if (!fixture.PictureIsFull())
        state.SkipWithError("after the undo the window's picture differs from a full paint");
}
BENCHMARK(BM_UndoClick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One full paint of the window's scene as the window paints it: in bands on
// every core, through the anchor buckets.
void BM_OnePaintScene(benchmark::State& state)
{
    ClickFixture fixture(int(state.range(0)));
    BrickIndex index;
    index.Prepare(fixture.View.State().Layers(), fixture.View.State().TheBrickTypes);
    QImage image(BenchClientSize, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintSceneInBands(image, BenchClientSize, fixture.View.State(), fixture.Settings, &index, PaintThreadCount());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OnePaintScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The front elevation of the same drawing in the same window, fitted so that
// every brick is in it, in bands on every core as the planometric paint:
// the sort of the faces grows with the whole drawing.
void BM_PaintElevation(benchmark::State& state)
{
    ClickFixture fixture(int(state.range(0)));
    const DrawingState& view = fixture.View.State();
    const SlotRange shown = OrthoSlots(view.Layers(), view.ViewMode, fixture.Settings.ActiveLayer());
    const OrthoFrame frame = FitOrthoFrame(
        OrthoDrawingExtent(view.Layers(), view.TheBrickTypes, shown, OrthoKind::Front), BenchClientSize, 20);
    QImage image(BenchClientSize, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintOrthoImage(image, {view.Layers(), view.TheBrickTypes, shown, OrthoKind::Front, frame},
                        PaintThreadCount());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintElevation)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Select tool's box over 10,000 bricks: press, drag, release, until the
// window shows their frames.
void BM_BoxSelect(benchmark::State& state)
{
    ClickFixture fixture(int(state.range(0)));
    CPlintharView& view = fixture.View;
    view.SetTool(ToolKind::Select);
    const QRect box = fixture.BoxMeeting(10000);
    QCoreApplication::processEvents();
    const int paintsBefore = view.ScenePaintCount();
    for (auto _ : state) {
        state.PauseTiming();
        view.SetGroup({});
        QCoreApplication::processEvents();
        const int shown = view.ScreenPaintCount();
        state.ResumeTiming();
        fixture.DragOf(box.topLeft(), box.bottomRight());
        while (view.ScreenPaintCount() == shown)
            QCoreApplication::processEvents();
    }
    state.counters["chosen"] = double(view.Group().Size());
    if (view.Group().Size() < 9000 || view.Group().Size() > 11000)
        state.SkipWithError("the box did not choose about 10,000 bricks");
    else if (view.ScenePaintCount() != paintsBefore)
        state.SkipWithError("choosing painted the scene");
}
BENCHMARK(BM_BoxSelect)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Those 10,000 bricks dragged 40 pixels, there and back by turns, from the
// press to the window showing them moved.
void BM_MoveGroup(benchmark::State& state)
{
    ClickFixture fixture(int(state.range(0)));
    CPlintharView& view = fixture.View;
    fixture.Settings.SetSnapToGrid(false);
    view.SetTool(ToolKind::Select);
    const QRect box = fixture.BoxMeeting(10000);
    fixture.DragOf(box.topLeft(), box.bottomRight());
    QCoreApplication::processEvents();
    const std::size_t chosen = view.Group().Size();
    // The brick drawn at the box's centre meets the box, so it is chosen.
    QPoint grab = box.center();
    int way = 1;
    std::int64_t moved = 0;
    for (auto _ : state) {
        const int paintsBefore = view.ScenePaintCount();
        const int undoBefore = view.State().Document.UndoStack().index();
        const QPoint to = grab + QPoint(40 * way, 0);
        fixture.DragOf(grab, to);
        while (view.ScenePaintCount() == paintsBefore)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.PauseTiming();
        moved += view.State().Document.UndoStack().index() - undoBefore;
        grab = to;
        way = -way;
        state.ResumeTiming();
    }
    state.counters["chosen"] = double(chosen);
    state.counters["partial"] = view.LastPaintWasPartial();
    state.counters["painted_share"] = double(view.Repainter().LastPaintedRegion().boundingRect().width()) *
                                      view.Repainter().LastPaintedRegion().boundingRect().height() /
                                      (double(BenchClientSize.width()) * BenchClientSize.height());
    if (moved != state.iterations() || view.Group().Size() != chosen)
        state.SkipWithError("a drag did not move the group in one step");
    else if (chosen < 9000 || chosen > 11000)
        state.SkipWithError("the box did not choose about 10,000 bricks");
    else if (!fixture.PictureIsFull())
        state.SkipWithError("after the move the window's picture differs from a full paint");
}
BENCHMARK(BM_MoveGroup)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Zoom Out from Actual Size to the next step, through the view's command, until
// the window shows the zoomed picture.
void BM_ZoomStep(benchmark::State& state)
{
    ClickFixture fixture(int(state.range(0)));
    const double zoomedOut = ZoomStepOut(1.0);
    std::int64_t paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.View.SetZoomFactor(1.0);
        fixture.View.PaintNow();
        QCoreApplication::processEvents();
        const int before = fixture.View.ScenePaintCount();
        state.ResumeTiming();
        fixture.View.RunCommand(CommandId::ZoomOut);
        while (fixture.View.ScenePaintCount() == before)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.PauseTiming();
        // Anything still queued would be a second paint of the same step.
        QCoreApplication::processEvents();
        paints += fixture.View.ScenePaintCount() - before;
        const bool stepped = fixture.View.ZoomFactor() == zoomedOut;
        state.ResumeTiming();
        if (!stepped) {
            state.SkipWithError("Zoom Out did not go to the next step");
            break;
        }
    }
    state.counters["paints_per_step"] = double(paints) / double(std::max<std::int64_t>(1, state.iterations()));
    if (paints != state.iterations())
        state.SkipWithError("a zoom step did not paint the scene exactly once");
    else if (!fixture.Prompts.Messages.isEmpty())
        state.SkipWithError("the zoom showed a message box");
}
BENCHMARK(BM_ZoomStep)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
