// Checking a drawing of 100,000 bricks laid in walls for bricks through
// bricks, against reading the same drawing from memory: the check should
// cost no more than opening the drawing did.

#include "BenchDrawing.h"
#include "edit/Overlaps.h"
#include "files/DrawingFile.h"
#include "model/BuiltInStyles.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

constexpr int WallBricks = 100000;

// The drawing, its file bytes and the number of pairs laid into it, made
// once for both benchmarks.
struct WallFixture {
    Layer Drawing;
    QByteArray Bytes;
    int Faults = 0;

    explicit WallFixture(int bricks)
    {
        MakeWallBenchDrawing(Drawing, bricks, &Faults);
        QBuffer out(&Bytes);
        out.open(QIODevice::WriteOnly);
        WriteDrawing(out, Drawing);
    }
};

const WallFixture& Fixture()
{
    static const WallFixture fixture(WallBricks);
    return fixture;
}

void BM_CheckOverlaps(benchmark::State& state)
{
    const WallFixture& fixture = Fixture();
    const BrickStyleList styles = BuiltInStyles();
    std::size_t pairs = 0;
    for (auto _ : state) {
        const std::vector<OverlapPair> found = FindOverlaps(fixture.Drawing, styles);
        pairs = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    // A check that stops finding pairs cannot look fast.
    if (pairs != std::size_t(fixture.Faults) || fixture.Faults == 0)
        state.SkipWithError("the check did not find the bricks laid through bricks");
    state.counters["pairs"] = double(pairs);
}
BENCHMARK(BM_CheckOverlaps)->Arg(WallBricks)->Unit(benchmark::kMillisecond);

// The floor: reading the same drawing, as opening it does.
void BM_ReadDrawing(benchmark::State& state)
{
    const WallFixture& fixture = Fixture();
    Layer layers;
    for (auto _ : state) {
        state.PauseTiming();
        layers.ResetToLayer0();
        QBuffer in;
        in.setData(fixture.Bytes);
        in.open(QIODevice::ReadOnly);
        state.ResumeTiming();
        ReadDrawing(in, layers);
        benchmark::ClobberMemory();
    }
    if (CountBricks(layers) != state.range(0))
        state.SkipWithError("the drawing read back has the wrong number of bricks");
}
BENCHMARK(BM_ReadDrawing)->Arg(WallBricks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
