// Picking in the elevations and the plan: the face the picture shows at a
// pixel, in the same order the faces are painted.

#include "render/OrthoPick.h"

#include "render/StyleIndex.h"

#include <cstdint>

std::optional<BrickHit> OrthoBrickAt(const OrthoScene& scene, QPoint pixel)
{
    const StyleIndex styles(scene.Styles);
    std::optional<BrickHit> best;
    double bestNearness = 0;
    for (int slot = scene.Slots.First; slot <= scene.Slots.Last; ++slot) {
        const DrawingLayer* layer = scene.Layers.Slot(slot);
        if (!layer)
            continue;
        const std::int64_t base = scene.Layers.BaseOf(slot);
        for (std::size_t i = 0; i < layer->Bricks.size(); ++i) {
            const PlacedBrick& brick = layer->Bricks[i];
            const BrickStyle* style = styles.Find(brick.StyleId);
            if (!style)
                continue;
            const OrthoFace face = OrthoFaceOf(scene.Kind, OrthoBoxOf(*style, brick, base));
            if (!OrthoFaceRect(scene.Frame, face).contains(pixel))
                continue;
            // Of equal nearness the later one is painted over the earlier.
            if (!best || face.Nearness >= bestNearness) {
                best = BrickHit{slot, i};
                bestNearness = face.Nearness;
            }
        }
    }
    return best;
}
