// Box selection through the anchor buckets.

#include "render/BoxSelection.h"

#include "render/BrickIndex.h"
#include "render/DrawnBrick.h"
#include "render/StyleIndex.h"

#include "model/ActiveLayer.h"
#include "model/DrawingState.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"

// The buckets only narrow the search: the same test on drawn pixels decides for indexed and
// unindexed layers alike.
std::vector<BrickHit> BricksMeetingBox(const DrawingState& view, const SharedSettings& settings, QSize clientSize,
                                       const QRect& windowBox, const BrickIndex* index, const ViewZoom& zoom)
{
    std::vector<BrickHit> found;
    const QRect box = windowBox.normalized();
    // A box dragged up or leftwards has negative sizes, which isEmpty() would reject had
    // normalized() not swapped its edges.
    if (box.isEmpty())
        return found;
    const Layer& layers = view.Layers();
    // The slots as the next paint walks them, from the value it will see.
    const ActiveLayerSteps active = ActiveLayerOfScene(layers, settings.ActiveLayer(), view.ViewMode);
    const SlotRange shown = ViewModeSlots(view.ViewMode, active.Layers);
    const StyleIndex styles(view.TheBrickTypes);
    // The scene area the box shows; pixel (i, j) runs to (i + 1, j + 1).
    const QRectF sceneBox = zoom.ToScene(QRectF(box.x(), box.y(), box.width(), box.height()));
    std::vector<std::uint32_t> candidates;
    for (int slot = shown.First; slot <= shown.Last; ++slot) {
        const DrawingLayer* layer = layers.Slot(slot);
        if (!layer)
            continue;
        const ScenePoint origin = LayerOrigin(layers, settings.DisplayOffsetX(), settings.DisplayOffsetY(), slot);
        const QPointF at(double(origin.x), double(origin.y));
        auto meets = [&](std::size_t i) {
            // A brick whose anchor lies outside the window, or whose style is not found, gives no
            // shape and so is never hit.
            const std::optional<DrawnBrick> drawn = DrawBrickShape(layer->Bricks[i], at, styles, clientSize, zoom, false);
            return drawn && zoom.ScreenBounds(drawn->Box).intersects(box);
        };
        if (index && index->Ready(slot, layer->Bricks.size())) {
            // Collect appends, and indices left from another slot would be read against this
            // layer's list.
            candidates.clear();
            // Anchors are filed relative to the layer's origin: with the origin at (300, 200), a
            // scene box starting at (310, 220) is looked up from (10, 20).
            index->Slot(slot).Collect({sceneBox.translated(-at.x(), -at.y())}, true, candidates);
            for (std::uint32_t i : candidates)
                if (meets(i))
                    found.push_back({slot, i});
            continue;
        }
        // An index that is absent or not ready for this brick count costs a pass over the whole
        // layer.
        for (std::size_t i = 0; i < layer->Bricks.size(); ++i)
            if (meets(i))
                found.push_back({slot, i});
    }
    return found;
}
