// Laying a 10,000-brick wall, and a wall plan of 40 m of one-brick wall
// 2.4 m high (about 11,000 bricks), on a drawing (the courses worked out,
// pushed as one edit, one change signal) against reading a drawing of 10,000
// bricks from memory.

#include "BenchDrawing.h"
#include "edit/LayWork.h"
#include "edit/PlanLaying.h"
#include "files/DrawingFile.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QBuffer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_LayWall(benchmark::State& state)
{
    const int bricks = int(state.range(0));
    constexpr int courses = 10;
    // A half-lap wall of ten courses: bricks/10 to a course, the lapped ones
    // with a half bat at each end.
    std::size_t laid = 0;
    SharedSettings settings;
    int changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        settings.ResetForNewView();
        auto view = std::make_unique<DrawingState>();
        QObject::connect(&view->Document, &CPlintharDoc::DrawingChanged, [&changes](const DrawingChange&) { ++changes; });
        state.ResumeTiming();
        const LaidWork wall = LayWall(view->TheBrickTypes, {.LengthBricks = bricks / courses, .Courses = courses,
                                                            .X = 100, .Y = 100, .MortarWidth = settings.MortarWidth()});
        const QString refused = LayOnLayers(*view, settings, wall, QStringLiteral("Lay Wall"));
        benchmark::DoNotOptimize(refused);
        state.PauseTiming();
        laid = std::size_t(CountBricks(view->Layers()));
        view.reset();
        state.ResumeTiming();
    }
    if (laid < std::size_t(bricks) || changes != int(state.iterations()))
        state.SkipWithError("the wall was not laid in one change");
    state.counters["bricks"] = double(laid);
}
BENCHMARK(BM_LayWall)->Arg(10000)->Unit(benchmark::kMillisecond);

// A 12 x 8 m outline of one-brick English bond: 40 m of wall, 32 courses.
void BM_LayPlan(benchmark::State& state)
{
    WallPlan plan;
    plan.TheBond = Bond::English;
    plan.HeightMm = 2400;
    plan.Lines.push_back({{{0, 0}, {12000, 0}, {12000, 8000}, {0, 8000}}, true});
    std::size_t laid = 0;
    SharedSettings settings;
    int changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        settings.ResetForNewView();
        auto view = std::make_unique<DrawingState>();
        QObject::connect(&view->Document, &CPlintharDoc::DrawingChanged, [&changes](const DrawingChange&) { ++changes; });
        state.ResumeTiming();
        const LaidPlan walls = LayPlan(plan, view->TheBrickTypes, settings.MortarWidth());
        const QString refused = LayOnLayers(*view, settings, walls.Work, QStringLiteral("Lay Plan"));
        benchmark::DoNotOptimize(refused);
        state.PauseTiming();
        laid = std::size_t(CountBricks(view->Layers()));
        view.reset();
        state.ResumeTiming();
    }
    if (laid < 10000 || changes != int(state.iterations()))
        state.SkipWithError("the plan was not laid in one change");
    state.counters["bricks"] = double(laid);
}
BENCHMARK(BM_LayPlan)->Unit(benchmark::kMillisecond);

// The read that the lay is held against, at the same size.
void BM_ReadDrawing(benchmark::State& state)
{
    Layer drawing;
    MakeBenchDrawing(drawing, int(state.range(0)));
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        WriteDrawing(out, drawing);
    }
    Layer layers;
    for (auto _ : state) {
        state.PauseTiming();
        layers.ResetToLayer0();
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        state.ResumeTiming();
        ReadDrawing(in, layers);
        benchmark::ClobberMemory();
    }
    if (CountBricks(layers) != state.range(0))
        state.SkipWithError("the drawing read back has the wrong number of bricks");
}
BENCHMARK(BM_ReadDrawing)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
