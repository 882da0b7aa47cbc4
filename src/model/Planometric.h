#pragma once
// What the painters and the mouse's inverse of them share about the
// planometric view: the projection's angle and cosine, and the screen point
// at which each layer's position (0, 0) is drawn.

#include <cstdint>

class Layer;

// The projection angle is this literal, a little under a quarter of pi, and C
// its cosine: the factor of every horizontal box offset.
inline constexpr double ProjectionAngle = 0.785394;
extern const double ProjectionC;

// A screen point in 64 bits, since levels read from a file can add up past int.
struct ScenePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

// Where position (0, 0) of layer `slot` is drawn: the table's origin moved by
// the display offsets and raised by the levels of layers 1..slot (layer 0's
// never counts).
ScenePoint LayerOrigin(const Layer& layers, std::int32_t offsetX, std::int32_t offsetY, int slot);
