// Reading a 100,000-brick drawing from memory and writing it to a file, each
// against the floor of moving the same bytes: splitting them into lines,
// writing them whole. Writes go to a file because a save does, and because an
// in-memory floor would be a bare memcpy that no text writer can come near.

#include "BenchDrawing.h"
#include "files/DrawingFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr int FileBricks = 100000;

// The drawing and its file bytes, made once for every benchmark of the program.
struct FileFixture {
    Layer Drawing;
    QByteArray Bytes;

    FileFixture()
    {
        MakeBenchDrawing(Drawing, FileBricks);
        QBuffer out(&Bytes);
        out.open(QIODevice::WriteOnly);
        WriteDrawing(out, Drawing);
    }
};

const FileFixture& Fixture()
{
    static const FileFixture fixture;
    return fixture;
}

// Heap in use, counting the large blocks malloc hands out by mmap.
std::int64_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return std::int64_t(info.uordblks) + std::int64_t(info.hblkhd);
}

// What one drawing costs on the heap once read, per brick.
double HeapBytesPerBrick(const QByteArray& bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    auto layers = std::make_unique<Layer>();
    layers->ResetToLayer0();
    const std::int64_t before = HeapInUse();
    ReadDrawing(in, *layers);
    const std::int64_t after = HeapInUse();
    const std::int64_t bricks = CountBricks(*layers);
    return bricks > 0 ? double(after - before) / double(bricks) : 0.0;
}

void BM_ReadDrawing(benchmark::State& state)
{
    const FileFixture& fixture = Fixture();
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
    if (CountBricks(layers) != FileBricks)
        state.SkipWithError("the drawing read back has the wrong number of bricks");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * fixture.Bytes.size());
    state.counters["bytes_per_brick"] = HeapBytesPerBrick(fixture.Bytes);
}
BENCHMARK(BM_ReadDrawing)->Unit(benchmark::kMillisecond);

void BM_ReadFloor(benchmark::State& state)
{
    const FileFixture& fixture = Fixture();
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        state.PauseTiming();
        QBuffer in;
        in.setData(fixture.Bytes);
        in.open(QIODevice::ReadOnly);
        lines.clear();
        state.ResumeTiming();
        const QByteArray bytes = in.readAll();
        const char* const begin = bytes.constData();
        const char* const end = begin + bytes.size();
        for (const char* start = begin; start < end;) {
            const char* stop = static_cast<const char*>(std::memchr(start, '\n', size_t(end - start)));
            if (!stop)
                stop = end;
            lines.emplace_back(start, size_t(stop - start));
            start = stop + 1;
        }
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * fixture.Bytes.size());
}
BENCHMARK(BM_ReadFloor)->Unit(benchmark::kMillisecond);

// A temporary file opened for writing from its start; its bytes are only
// read back once the timing is over.
class WriteTarget {
public:
    WriteTarget() : File(Dir.filePath(QStringLiteral("drawing.txt"))) {}

    bool Open() { return File.open(QIODevice::WriteOnly | QIODevice::Truncate); }
    QFile& Device() { return File; }
    // Flushes and closes: part of the timed write, as a save must do it too.
    void Close() { File.close(); }

    bool Holds(const QByteArray& bytes)
    {
        QFile in(File.fileName());
        return in.open(QIODevice::ReadOnly) && in.readAll() == bytes;
    }

private:
    QTemporaryDir Dir;
    QFile File;
};

void BM_WriteDrawing(benchmark::State& state)
{
    const FileFixture& fixture = Fixture();
    WriteTarget target;
    for (auto _ : state) {
        state.PauseTiming();
        if (!target.Open())
            state.SkipWithError("cannot open the temporary file");
        state.ResumeTiming();
        if (!WriteDrawing(target.Device(), fixture.Drawing))
            state.SkipWithError("WriteDrawing failed");
        target.Close();
    }
    if (!target.Holds(fixture.Bytes))
        state.SkipWithError("WriteDrawing wrote other bytes");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * fixture.Bytes.size());
}
BENCHMARK(BM_WriteDrawing)->Unit(benchmark::kMillisecond);

void BM_WriteFloor(benchmark::State& state)
{
    const FileFixture& fixture = Fixture();
    WriteTarget target;
    for (auto _ : state) {
        state.PauseTiming();
        if (!target.Open())
            state.SkipWithError("cannot open the temporary file");
        state.ResumeTiming();
        if (target.Device().write(fixture.Bytes) != fixture.Bytes.size())
            state.SkipWithError("writing the bytes failed");
        target.Close();
    }
    if (!target.Holds(fixture.Bytes))
        state.SkipWithError("the floor wrote other bytes");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * fixture.Bytes.size());
}
BENCHMARK(BM_WriteFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
