// The benchmarks' generated drawing: bricks placed by choosing a screen anchor
// first and mapping it back to a position, so the spread fits the window.

#include "BenchDrawing.h"

#include "model/Planometric.h"

#include <QString>
#include <cmath>
#include <random>

namespace {

// Keeps anchors this far inside the client area, so that the truncation in the
// anchor arithmetic can never push one outside.
constexpr int Margin = 8;

} // namespace

void MakeBenchDrawing(Layer& layers, int brickCount, std::uint32_t seed)
{
    layers.Clear();
    for (int i = 0; i < BenchLayerCount; ++i) {
        DrawingLayer layer(QStringLiteral("Layer %1").arg(i), i == 0 ? 0 : BenchLayerRise);
        layer.Bricks.reserve(size_t(brickCount / BenchLayerCount + 1));
        layers.LayerSlots[size_t(i)] = std::move(layer);
    }

    // mt19937's sequence is fixed by the standard; the library distributions
    // are not, so values are taken by plain remainders.
    std::mt19937 rng(seed);
    const double root2 = std::sqrt(2.0);
    for (int n = 0; n < brickCount; ++n) {
        const int slot = n % BenchLayerCount;
        const ScenePoint origin = LayerOrigin(layers, 0, 0, slot);
        const double x0 = double(origin.x);
        const double y0 = double(origin.y);
        const double px = Margin + double(rng() % unsigned(BenchClientSize.width() - 2 * Margin));
        const double py = Margin + double(rng() % unsigned(BenchClientSize.height() - 2 * Margin));
        // The anchor is (x0 + sX - sY, y0 + sX + sY) with sX about X / sqrt 2.
        const double sX = ((px - x0) + (py - y0)) / 2.0;
        const double sY = ((py - y0) - (px - x0)) / 2.0;
        PlacedBrick brick;
        brick.X = std::int32_t(std::lround(sX * root2));
        brick.Y = std::int32_t(std::lround(sY * root2));
        brick.StyleId = std::int32_t(rng() % unsigned(BenchStyleCount));
        brick.Rotation = std::int32_t(rng() % 24u);
        layers.LayerSlots[size_t(slot)]->Bricks.push_back(brick);
    }
}

void MakeCulledBenchDrawing(Layer& layers, int brickCount, int inWindow)
{
    Layer shown;
    MakeBenchDrawing(shown, inWindow);
    layers.Clear();
    for (int i = 0; i < BenchLayerCount; ++i)
        layers.LayerSlots[size_t(i)] = DrawingLayer(shown.Slot(i)->Name(), shown.Slot(i)->Level);
    const int copies = inWindow > 0 ? (brickCount - inWindow) / inWindow : 0;
    for (int i = 0; i < BenchLayerCount; ++i) {
        auto& bricks = layers.LayerSlots[size_t(i)]->Bricks;
        for (const PlacedBrick& brick : shown.Slot(i)->Bricks) {
            bricks.push_back(brick);
            for (int c = 1; c <= copies; ++c) {
                // Moving X by d moves the anchor d / sqrt 2 right and down:
                // 3000 and more puts it past both edges.
                PlacedBrick away = brick;
                away.X += 3000 + 500 * c;
                bricks.push_back(away);
            }
        }
    }
}

void MakeWallBenchDrawing(Layer& layers, int brickCount, int* faults)
{
    constexpr int Courses = 10;
    constexpr int WallBricks = 100;
    constexpr int Step = 58;     // 215 mm and 10 mm of mortar, as the insert keys step
    constexpr int Rise = 21;     // 65 mm and 10 mm of mortar
    constexpr int WallsApart = 200;
    constexpr int FaultEvery = 1000;
    layers.Clear();
    for (int i = 0; i < Courses; ++i) {
        DrawingLayer layer(QStringLiteral("Course %1").arg(i), i == 0 ? 0 : Rise);
        layer.Bricks.reserve(size_t(brickCount / Courses + 1));
        layers.LayerSlots[size_t(i)] = std::move(layer);
    }
    const int perCourse = (brickCount + Courses - 1) / Courses;
    const int walls = (perCourse + WallBricks - 1) / WallBricks;
    const int alongX = (walls + 1) / 2;
    int laid = 0;
    int faulty = 0;
    for (int course = 0; course < Courses && laid < brickCount; ++course) {
        const int lap = course % 2 == 1 ? Step / 2 : 0;
        for (int n = 0; n < perCourse && laid < brickCount; ++n, ++laid) {
            const int wall = n / WallBricks;
            const int place = n % WallBricks;
            int along = place * Step + lap;
            // Not the last of its wall, so it passes into exactly one brick.
            if (laid % FaultEvery == FaultEvery / 2 && place + 1 < WallBricks && n + 1 < perCourse &&
                laid + 1 < brickCount) {
                along += Step / 2;
                ++faulty;
            }
            PlacedBrick brick;
            if (wall < alongX) {
                brick.X = along;
                brick.Y = wall * WallsApart;
                brick.Rotation = 7;
            } else {
                // Beyond the walls along X, so that no two walls cross.
                brick.X = WallBricks * Step + WallsApart + (wall - alongX) * WallsApart;
                brick.Y = along;
                brick.Rotation = 3;
            }
            layers.LayerSlots[size_t(course)]->Bricks.push_back(brick);
        }
    }
    if (faults)
        *faults = faulty;
}

std::int64_t CountBricks(const Layer& layers)
{
    std::int64_t count = 0;
    for (int i = 0; i < Layer::SlotCount && layers.Slot(i); ++i)
        count += std::int64_t(layers.Slot(i)->Bricks.size());
    return count;
}
