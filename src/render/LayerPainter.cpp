// Painting the bricks of one layer slot on the screen.

#include "render/LayerPainter.h"

#include "render/BrickPainter.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

int PaintBricksOfLayer(PaintContext& ctx, int slot, ScenePoint origin, bool selectionMayShow)
{
    if (!ctx.View.Layers().Slot(slot))
        return -1;
    PaintResources resources(ctx);
    PainterToolsGuard guard(ctx.Surface);
    // A message box shown while painting runs the event loop, which may change
    // the list; so the layer is looked up again and each brick copied.
    for (size_t i = 0;; ++i) {
        const DrawingLayer* layer = ctx.View.Layers().Slot(slot);
        if (!layer || i >= layer->Bricks.size())
            break;
        const PlacedBrick brick = layer->Bricks[i];
        PaintBrickGuarded(ctx, origin.x, origin.y, brick, selectionMayShow);
    }
    return 0;
}

int PaintLayer(PaintContext& ctx, int slot)
{
    return PaintBricksOfLayer(ctx, slot, ScreenLayerOrigin(ctx, slot), slot == ctx.Settings.ActiveLayer());
}
