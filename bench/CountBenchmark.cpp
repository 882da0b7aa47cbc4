// The brick count report, and the same count as CSV, over 100,000 bricks of
// the 51 built-in styles on ten layers, against one counting pass over the
// same bricks.

#include "BenchDrawing.h"
#include "edit/BrickCount.h"
#include "edit/BrickCountCsv.h"
#include "model/BuiltInStyles.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

constexpr int CountBricksTotal = 100000;

struct CountFixture {
    Layer Drawing;
    BrickStyleList Styles = BuiltInStyles();

    CountFixture() { MakeBenchDrawing(Drawing, CountBricksTotal); }
};

const CountFixture& Fixture()
{
    static const CountFixture fixture;
    return fixture;
}

void BM_CountReport(benchmark::State& state)
{
    const CountFixture& fixture = Fixture();
    for (auto _ : state) {
        std::optional<QString> report = BuildCountReport(fixture.Drawing, fixture.Styles, 0);
        benchmark::DoNotOptimize(report);
    }
    // Ten layer headings and their 51 style lines each, then the 51 totals.
    const std::optional<QString> report = BuildCountReport(fixture.Drawing, fixture.Styles, 0);
    if (!report || report->count(QStringLiteral("\r\n")) < BenchLayerCount * (BenchStyleCount + 1) + BenchStyleCount)
        state.SkipWithError("the report is missing lines");
}
BENCHMARK(BM_CountReport)->Unit(benchmark::kMillisecond);

// The count, then both forms of the CSV written from it, the drawing's rows and
// the layers' rows, as the one file of both used to be.
void BM_CountCsv(benchmark::State& state)
{
    const CountFixture& fixture = Fixture();
    for (auto _ : state) {
        const BrickCounts counts = CountByStyle(fixture.Drawing);
        QByteArray totals = BuildCountCsv(counts, fixture.Styles, {.Rows = CountCsvRows::Totals, .WastePercent = 5});
        QByteArray layers = BuildCountCsv(counts, fixture.Styles, {.Rows = CountCsvRows::ByLayer, .WastePercent = 5});
        benchmark::DoNotOptimize(totals);
        benchmark::DoNotOptimize(layers);
    }
    // Each with its header: the 51 totals rows, and a row per layer and style.
    const BrickCounts counts = CountByStyle(fixture.Drawing);
    const QByteArray totals = BuildCountCsv(counts, fixture.Styles, {.Rows = CountCsvRows::Totals, .WastePercent = 5});
    const QByteArray layers = BuildCountCsv(counts, fixture.Styles, {.Rows = CountCsvRows::ByLayer, .WastePercent = 5});
    if (totals.count('\n') < 1 + BenchStyleCount || layers.count('\n') < 1 + BenchLayerCount * BenchStyleCount)
        state.SkipWithError("the CSV is missing rows");
}
BENCHMARK(BM_CountCsv)->Unit(benchmark::kMillisecond);

void BM_CountFloor(benchmark::State& state)
{
    const CountFixture& fixture = Fixture();
    for (auto _ : state) {
        std::array<std::int64_t, BenchStyleCount> counts{};
        for (int i = 0; i < Layer::SlotCount && fixture.Drawing.Slot(i); ++i)
            for (const PlacedBrick& brick : fixture.Drawing.Slot(i)->Bricks)
                if (brick.StyleId >= 0 && brick.StyleId < BenchStyleCount)
                    ++counts[size_t(brick.StyleId)];
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_CountFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
