// The scene's marker points and layer origins.

#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

ScenePoint GroundMarker(const PaintContext& ctx)
{
    const Layer& layers = ctx.View.Layers();
    return {std::int64_t(layers.OriginX) + ctx.Settings.DisplayOffsetX, layers.OriginY};
}

ScenePoint DisplayOrigin(const PaintContext& ctx)
{
    const Layer& layers = ctx.View.Layers();
    return {std::int64_t(layers.OriginX) + ctx.Settings.DisplayOffsetX,
            std::int64_t(layers.OriginY) + ctx.Settings.DisplayOffsetY};
}

ScenePoint ScreenLayerOrigin(const PaintContext& ctx, int slot)
{
    const ScenePoint origin = DisplayOrigin(ctx);
    return {origin.x, origin.y - ctx.View.Layers().BaseOf(slot)};
}

ScenePoint PageLayerOrigin(const PaintContext& ctx, int slot)
{
    const Layer& layers = ctx.View.Layers();
    return {layers.OriginX, std::int64_t(layers.OriginY) - layers.BaseOf(slot)};
}
