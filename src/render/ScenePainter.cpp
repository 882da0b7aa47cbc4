// The whole picture of a drawing window, piece by piece in painting order.

#include "render/ScenePainter.h"

#include "render/AxesPainter.h"
#include "render/Labels.h"
#include "render/PaintTools.h"
#include "render/SamplePainter.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <algorithm>

namespace {

void PaintLayersOfViewMode(PaintContext& ctx)
{
    SharedSettings& settings = ctx.Settings;
    const std::int32_t viewMode = ctx.View.ViewMode;
    if (viewMode == 0) {
        for (int slot = 0; slot < Layer::SlotCount; ++slot)
            PaintLayer(ctx, slot);
        return;
    }
    // The active layer and the ViewMode - 1 below it; 64 bits, since neither
    // value is bounded.
    const std::int64_t first = std::max<std::int64_t>(0, std::int64_t(settings.ActiveLayer()) - viewMode + 1);
    if (settings.ActiveLayer() >= Layer::SlotCount)
        settings.SetActiveLayer(Layer::SlotCount - 1);
    for (std::int64_t slot = first; slot <= settings.ActiveLayer(); ++slot)
        PaintLayer(ctx, int(slot));
}

} // namespace

int PaintScene(PaintContext& ctx)
{
    ctx.EmptyCatalogueReported = false;
    PaintResources resources(ctx);
    PainterToolsGuard surfaceGuard(ctx.Surface);

    PaintBackground(ctx);
    const ScenePoint ground = GroundMarker(ctx);
    PaintGroundAxesAt(ctx, double(ground.x), double(ground.y));
    const ScenePoint display = DisplayOrigin(ctx);
    PaintDisplayAxesAt(ctx, double(display.x), double(display.y));
    // A negative ActiveLayer names no slot either: the marker's walk resets it.
    if (ctx.Settings.ActiveLayer() != 0)
        PaintActiveLayerAxesAt(ctx, double(display.x), double(display.y));
    PaintLayersOfViewMode(ctx);

    PaintSampleFrame(ctx.Surface);
    PaintSampleFaceY(ctx);
    PaintSampleFaceUp(ctx);
    PaintSampleFaceX(ctx);

    DrawLabel(ctx, FrontLabelText(ctx.View.SampleFaceY), 15, 15);
    PaintStyleLabel(ctx);
    return 0;
}

void PaintBackground(PaintContext& ctx)
{
    if (!ctx.View.ClearBackground)
        return;
    const QSize size = ctx.ClientSize;
    if (size.isEmpty())
        return;
    PainterToolsGuard guard(ctx.Surface);
    ctx.Surface.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    // A one-pixel light grey border just inside the client area.
    ctx.Surface.setPen(HairlinePen(QColor(190, 190, 190)));
    ctx.Surface.setBrush(Qt::NoBrush);
    ctx.Surface.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

void PaintViewBackground(PaintContext& ctx)
{
    PaintBackground(ctx);
    PaintSampleFrame(ctx.Surface);
}
