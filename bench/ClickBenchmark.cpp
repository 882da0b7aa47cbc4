// One placing click on a drawing window of 10,000 bricks, from the button going
// down to the window showing the new picture, Undo of that click, and one zoom
// step of a window of 100,000 bricks, against one PaintScene of the same
// drawing at the same size.

#include "BenchDrawing.h"
#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/BrickIndex.h"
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

    void SendButton(QEvent::Type type)
    {
        QMouseEvent event(type, QPointF(ClickAt), View.mapToGlobal(QPointF(ClickAt)),
                          Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&View, &event);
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
