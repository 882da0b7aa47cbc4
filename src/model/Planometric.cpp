// The projection's cosine and the layer origins.

#include "model/Planometric.h"

#include "model/Layer.h"

#include <cmath>

const double ProjectionC = std::cos(ProjectionAngle);

ScenePoint LayerOrigin(const Layer& layers, std::int32_t offsetX, std::int32_t offsetY, int slot)
{
    // Widened before adding, so the sum cannot overflow 32 bits. With OriginY 300, no offset and
    // levels of 75 on layers 1 and 2, slot 2 lands at y = 150.
    return {std::int64_t(layers.OriginX) + offsetX,
            std::int64_t(layers.OriginY) + offsetY - layers.BaseOf(slot)};
}
