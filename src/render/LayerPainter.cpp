// Painting the bricks of one layer slot on the screen.

#include "render/LayerPainter.h"

#include "render/BrickIndex.h"
#include "render/BrickPainter.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"

namespace {

// The part of the picture painted, taken back through the zoom to the
// unzoomed scene, relative to the layer's origin, a pixel larger each way: the
// index adds its sums in another order than the anchor test, which stays the
// one that decides.
std::vector<QRectF> LocalAreas(const PaintContext& ctx, ScenePoint origin)
{
    std::vector<QRectF> areas;
    const QPointF shift(-double(origin.x), -double(origin.y));
    if (ctx.Area.empty()) {
        const QRectF client = ctx.Zoom.ToScene(QRectF(QPointF(0, 0), QSizeF(ctx.ClientSize)));
        areas.push_back(client.adjusted(-1, -1, 1, 1).translated(shift));
        return areas;
    }
    for (const QRect& r : ctx.Area)
        areas.push_back(ctx.Zoom.ToScene(QRectF(r)).adjusted(-1, -1, 1, 1).translated(shift));
    return areas;
}

// The indices, in list order, of the bricks of `layer` the paint visits; null
// when it visits them all.
const std::vector<std::uint32_t>* Candidates(const PaintContext& ctx, int slot, const DrawingLayer& layer,
                                             ScenePoint origin, std::vector<std::uint32_t>& storage)
{
    if (!ctx.Index || !ctx.Index->Ready(slot, layer.Bricks.size()))
        return nullptr;
    // A whole picture wants the anchors inside it; a part of one, every box that may reach into it.
    ctx.Index->Slot(slot).Collect(LocalAreas(ctx, origin), !ctx.Area.empty(), storage);
    return &storage;
}

template <typename Visit>
void ForEachCandidate(const PaintContext& ctx, int slot, const DrawingLayer& layer, ScenePoint origin, Visit visit)
{
    std::vector<std::uint32_t> storage;
    if (const auto* some = Candidates(ctx, slot, layer, origin, storage)) {
        for (std::uint32_t i : *some)
            visit(layer.Bricks[i]);
        return;
    }
    for (const PlacedBrick& brick : layer.Bricks)
        visit(brick);
}

} // namespace

int PaintBricksOfLayer(PaintContext& ctx, int slot, ScenePoint origin, bool selectionMayShow)
{
    const DrawingLayer* layer = ctx.View.Layers().Slot(slot);
    if (!layer)
        return -1;
    PaintResources resources(ctx);
    PainterToolsGuard guard(ctx.Surface);
    ForEachCandidate(ctx, slot, *layer, origin, [&](const PlacedBrick& brick) {
        PaintBrickGuarded(ctx, origin.x, origin.y, brick, selectionMayShow);
    });
    return 0;
}

int PaintLayer(PaintContext& ctx, int slot)
{
    return PaintBricksOfLayer(ctx, slot, ScreenLayerOrigin(ctx, slot), slot == ctx.Active.Selection);
}

void ReportLayer(PaintContext& ctx, int slot)
{
    const DrawingLayer* layer = ctx.View.Layers().Slot(slot);
    if (!layer)
        return;
    PaintResources resources(ctx);
    const ScenePoint origin = ScreenLayerOrigin(ctx, slot);
    ForEachCandidate(ctx, slot, *layer, origin,
                     [&](const PlacedBrick& brick) { ReportBrickStyle(ctx, origin.x, origin.y, brick); });
}
