/*
 * Works out the ActiveLayer value each painting step sees. The constructor only reads the
 * settings, while the two settle functions also store the value the picture leaves behind and set
 * ActiveSettled, so that PaintScene keeps their steps instead of working them out again.
 */
#include "render/PaintContext.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

PaintContext::PaintContext(QPainter& surface, QPainter& window, QSize clientSize, const DrawingState& view,
                           const SharedSettings& settings)
    : Surface(surface), Window(window), ClientSize(clientSize), View(view), Settings(settings),
      Active(ActiveLayerOfScene(view.Layers(), settings.ActiveLayer(), view.ViewMode))
{
}

void SettleSceneActiveLayer(PaintContext& ctx, SharedSettings& settings)
{
    ctx.Active = SettleActiveLayerOfScene(ctx.View.Layers(), settings, ctx.View.ViewMode);
    ctx.ActiveSettled = true;
}

void SettleQuickPrintActiveLayer(PaintContext& ctx, SharedSettings& settings)
{
    // Worked out before the store below, which replaces the very value these steps start from.
    ctx.Active = ActiveLayerOfQuickPrint(settings.ActiveLayer());
    ctx.ActiveSettled = true;
    settings.SetActiveLayer(ctx.Active.After);
}
