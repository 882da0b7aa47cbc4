#pragma once
// The drawings the benchmarks work on: a fixed-seed mix of the built-in styles
// and all 24 orientation codes, spread over ten layers so that every anchor
// lands inside the benchmark's client area.

#include "model/Layer.h"

#include <QSize>
#include <cstdint>

// The client area every painting benchmark uses: a maximised window's worth.
inline constexpr QSize BenchClientSize{1600, 1000};
inline constexpr int BenchLayerCount = 10;
inline constexpr int BenchLayerRise = 20;  // level of every layer above slot 0
inline constexpr int BenchStyleCount = 51; // ids 0..50, the built-in catalogue

// Empties `layers` and fills slots 0..BenchLayerCount-1 with `brickCount`
// bricks dealt round the layers in turn. The same count gives the same drawing.
void MakeBenchDrawing(Layer& layers, int brickCount, std::uint32_t seed = 20240611u);

// `brickCount` bricks of which only `inWindow` lie inside the client area:
// each brick of MakeBenchDrawing(inWindow) followed by copies of it moved off
// the window, beyond its right and lower edges, dealt through the same layers.
void MakeCulledBenchDrawing(Layer& layers, int brickCount, int inWindow);

// `brickCount` default bricks (style 0) laid as they stand in walls: ten
// courses 21 apart, half a brick's step (29) along on every other one, in
// walls of 100 stretchers 58 apart, half of the walls along X and half along
// Y, side by side and clear of each other. Every 1000th brick is laid 29
// along its wall, through the next brick: `faults` says how many such pairs.
void MakeWallBenchDrawing(Layer& layers, int brickCount, int* faults = nullptr);

// The number of bricks in slots 0 up to the first empty slot.
std::int64_t CountBricks(const Layer& layers);
