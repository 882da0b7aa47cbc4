// Painting a whole window of 10,000 and 100,000 bricks with PaintScene,
// against filling and outlining the same faces with a bare QPainter loop.

#include "BenchDrawing.h"
#include "PaintFloor.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "render/BrickIndex.h"
#include "render/SceneBands.h"
#include "render/ScenePainter.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The picture area left of x 700 and above y 260 holds the sample panel, the
// labels and the debug overlay, which the floor does not paint.
constexpr QRect LabelArea(0, 0, 700, 260);

struct PaintFixture {
    SharedSettings Settings;
    DrawingState View;
    // The messages of the last paint.
    std::vector<PaintMessage> Messages;
    FloorScene Floor;

    // The anchor buckets a drawing window keeps, built once as the window does.
    BrickIndex Index;

    explicit PaintFixture(int bricks, int inWindow = 0)
    {
        Settings.ResetForNewView(); // as a new window starts
        Layer layers;
        if (inWindow > 0)
            MakeCulledBenchDrawing(layers, bricks, inWindow);
        else
            MakeBenchDrawing(layers, bricks);
        View.Document.ResetDrawing(std::move(layers));
        Floor = BuildFloorScene(View.Layers(), View.TheBrickTypes, BenchClientSize);
        Index.Prepare(View.Layers(), View.TheBrickTypes);
    }

    // The whole picture as a drawing window paints it, on `threads` threads.
    void PaintSceneOnto(QImage& image, int threads)
    {
        Messages = PaintSceneInBands(image, BenchClientSize, View, Settings, &Index, threads).Messages;
    }
};

QImage NewImage()
{
    QImage image(BenchClientSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

void PaintFloorOnto(QImage& image, const FloorScene& floor)
{
    QPainter painter(&image);
    PaintFloorScene(painter, floor);
}

// The share of pixels outside the label area on which the two pictures agree:
// near 1 when the scene painted the floor's faces, far below when it did not.
double SamePixels(const QImage& a, const QImage& b)
{
    std::int64_t same = 0;
    std::int64_t total = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (LabelArea.contains(x, y))
                continue;
            ++total;
            same += rowA[x] == rowB[x];
        }
    }
    return total > 0 ? double(same) / double(total) : 0.0;
}

void PaintSceneOnThreads(benchmark::State& state, int threads)
{
    PaintFixture fixture(int(state.range(0)));
    QImage image = NewImage();
    for (auto _ : state) {
        fixture.PaintSceneOnto(image, threads);
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = threads;

    QImage floor = NewImage();
    PaintFloorOnto(floor, fixture.Floor);
    const double same = SamePixels(image, floor);
    const double drawn = double(fixture.Floor.BricksDrawn) / double(fixture.Floor.BricksTotal);
    state.counters["drawn"] = drawn;
    state.counters["same_pixels"] = same;
    if (drawn < 0.99)
        state.SkipWithError("fewer than 99% of the bricks fall inside the window");
    else if (same < 0.9)
        state.SkipWithError("the scene's picture differs from the floor's");
    else if (!fixture.Messages.empty())
        state.SkipWithError("the scene showed a message box");
    state.SetItemsProcessed(std::int64_t(state.iterations()) * fixture.Floor.BricksDrawn);
}

// Every core, as a drawing window paints.
void BM_PaintScene(benchmark::State& state)
{
    PaintSceneOnThreads(state, PaintThreadCount());
}
BENCHMARK(BM_PaintScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintSceneOneThread(benchmark::State& state)
{
    PaintSceneOnThreads(state, 1);
}
BENCHMARK(BM_PaintSceneOneThread)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A drawing of state.range(0) bricks of which 10,000 lie in the window: the
// bricks outside cost next to nothing.
void BM_PaintCulled(benchmark::State& state)
{
    constexpr int InWindow = 10000;
    PaintFixture fixture(int(state.range(0)), InWindow);
    QImage image = NewImage();
    for (auto _ : state) {
        fixture.PaintSceneOnto(image, PaintThreadCount());
        benchmark::ClobberMemory();
    }
    // The same picture as the drawing of the 10,000 alone.
    PaintFixture shown(InWindow);
    QImage expected = NewImage();
    shown.PaintSceneOnto(expected, 1);
    if (image != expected)
        state.SkipWithError("the bricks outside the window changed the picture");
    state.counters["in_window"] = InWindow;
    state.SetItemsProcessed(std::int64_t(state.iterations()) * InWindow);
}
BENCHMARK(BM_PaintCulled)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintFloor(benchmark::State& state)
{
    PaintFixture fixture(int(state.range(0)));
    QImage image = NewImage();
    for (auto _ : state) {
        PaintFloorOnto(image, fixture.Floor);
        benchmark::ClobberMemory();
    }
    state.counters["drawn"] = double(fixture.Floor.BricksDrawn) / double(fixture.Floor.BricksTotal);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * fixture.Floor.BricksDrawn);
}
BENCHMARK(BM_PaintFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
