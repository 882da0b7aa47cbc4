// Painting the bricks of one layer slot on the screen.

#include "render/LayerPainter.h"

#include "render/BrickPainter.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"

int PaintBricksOfLayer(PaintContext& ctx, int slot, ScenePoint origin, bool selectionMayShow)
{
    const DrawingLayer* layer = ctx.View.Layers().Slot(slot);
    if (!layer)
        return -1;
    PaintResources resources(ctx);
    PainterToolsGuard guard(ctx.Surface);
    for (const PlacedBrick& brick : layer->Bricks)
        PaintBrickGuarded(ctx, origin.x, origin.y, brick, selectionMayShow);
    return 0;
}

int PaintLayer(PaintContext& ctx, int slot)
{
    return PaintBricksOfLayer(ctx, slot, ScreenLayerOrigin(ctx, slot), slot == ctx.Active.Selection);
}
