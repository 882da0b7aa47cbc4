// The scene as an exported picture shows it.

#include "render/ScenePicture.h"

#include "render/PaintTools.h"
#include "render/ScenePainter.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

const ScenePalette& PaletteOf(const PictureOptions& options)
{
    return options.WhiteBackground ? WhitePalette : WindowPalette;
}

void PaintPicture(PaintContext& ctx, const PictureOptions& options)
{
    ctx.Colours = PaletteOf(options);
    if (!options.DrawingOnly) {
        PaintScene(ctx);
        return;
    }
    // PaintScene without the furniture, leaving ActiveLayer as it would.
    if (!ctx.ActiveSettled)
        ctx.Active = ActiveLayerOfScene(ctx.View.Layers(), ctx.Settings.ActiveLayer(), ctx.View.ViewMode);
    ctx.EmptyCatalogueReported = false;
    PaintResources resources(ctx);
    PainterToolsGuard surfaceGuard(ctx.Surface);
    PaintSceneBody(ctx);
}
