// The scene's marker points and layer origins.

#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

ScenePoint GroundMarker(const PaintContext& ctx)
{
    return LayerOrigin(ctx.View.Layers(), ctx.Settings.DisplayOffsetX(), 0, 0);
}

ScenePoint DisplayOrigin(const PaintContext& ctx)
{
    // Layer 0's origin: its own level never counts.
    return LayerOrigin(ctx.View.Layers(), ctx.Settings.DisplayOffsetX(), ctx.Settings.DisplayOffsetY(), 0);
}

ScenePoint ScreenLayerOrigin(const PaintContext& ctx, int slot)
{
    return LayerOrigin(ctx.View.Layers(), ctx.Settings.DisplayOffsetX(), ctx.Settings.DisplayOffsetY(), slot);
}

ScenePoint PageLayerOrigin(const PaintContext& ctx, int slot)
{
    return LayerOrigin(ctx.View.Layers(), 0, 0, slot);
}
