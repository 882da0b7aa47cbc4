// The whole picture of a drawing window, piece by piece in painting order.

#include "render/ScenePainter.h"

#include "render/AxesPainter.h"
#include "render/Labels.h"
#include "render/PaintTools.h"
#include "render/SamplePainter.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

namespace {

// Draws what follows on the surface at the context's zoom, until it goes out
// of scope; at Actual Size it leaves the painter alone.
class ZoomedSurface {
public:
    explicit ZoomedSurface(PaintContext& ctx) : Painter(ctx.Surface), Zoomed(!ctx.Zoom.IsActualSize())
    {
        if (!Zoomed)
            return;
        Before = Painter.worldTransform();
        Painter.setWorldTransform(ctx.Zoom.Transform(), true);
    }
    ~ZoomedSurface()
    {
        if (Zoomed)
            Painter.setWorldTransform(Before);
    }
    ZoomedSurface(const ZoomedSurface&) = delete;
    ZoomedSurface& operator=(const ZoomedSurface&) = delete;

private:
    QPainter& Painter;
    bool Zoomed;
    QTransform Before;
};

} // namespace

int PaintScene(PaintContext& ctx)
{
    // Worked out before anything is drawn: the steps below only read it.
    if (!ctx.ActiveSettled)
        ctx.Active = ActiveLayerOfScene(ctx.View.Layers(), ctx.Settings.ActiveLayer(), ctx.View.ViewMode);
    ctx.EmptyCatalogueReported = false;
    PaintResources resources(ctx);
    PainterToolsGuard surfaceGuard(ctx.Surface);
    PaintSceneBody(ctx);
    PaintSceneFurniture(ctx);
    return 0;
}

void PaintSceneBody(PaintContext& ctx)
{
    PaintSceneBase(ctx);
    const SlotRange layers = SceneLayers(ctx);
    PaintLayers(ctx, layers.First, layers.Last);
}

SlotRange SceneLayers(const PaintContext& ctx)
{
    return ViewModeSlots(ctx.View.ViewMode, ctx.Active.Layers);
}

void PaintLayers(PaintContext& ctx, int first, int last)
{
    PaintResources resources(ctx);
    PainterToolsGuard surfaceGuard(ctx.Surface);
    const ZoomedSurface zoomed(ctx);
    // Lower layers first, so that higher ones cover them.
    for (int slot = first; slot <= last; ++slot)
        PaintLayer(ctx, slot);
}

void PaintSceneBase(PaintContext& ctx)
{
    PaintResources resources(ctx);
    PainterToolsGuard surfaceGuard(ctx.Surface);
    PaintBackground(ctx);
    // The layers, axes and grids scale with the zoom; the panel and labels do not.
    const ZoomedSurface zoomed(ctx);
    const ScenePoint ground = GroundMarker(ctx);
    PaintGroundAxesAt(ctx, double(ground.x), double(ground.y));
    const ScenePoint display = DisplayOrigin(ctx);
    PaintDisplayAxesAt(ctx, double(display.x), double(display.y));
    // A negative ActiveLayer names no slot either: the marker's walk resets it.
    if (ctx.Active.Axes != 0)
        PaintActiveLayerAxesAt(ctx, double(display.x), double(display.y));
}

void ReportSceneBody(PaintContext& ctx)
{
    // What PaintSceneBody would say, in its order: the marker's reset, then
    // each missing style of the layers.
    if (ctx.Active.Axes != 0 && ctx.Active.Reset)
        ctx.Report.Say(ActiveLayerResetText, PromptIcon::Information);
    const SlotRange layers = SceneLayers(ctx);
    for (int slot = layers.First; slot <= layers.Last; ++slot)
        ReportLayer(ctx, slot);
}

void PaintSceneFurniture(PaintContext& ctx)
{
    PaintResources resources(ctx);
    PainterToolsGuard surfaceGuard(ctx.Surface);
    PaintSampleFrame(ctx.Surface, ctx.Colours.SampleFrame);
    PaintSampleFaceY(ctx);
    PaintSampleFaceUp(ctx);
    PaintSampleFaceX(ctx);

    DrawLabel(ctx, FrontLabelText(ctx.View.SampleFaceY), FrontLabelAt.x(), FrontLabelAt.y());
    PaintStyleLabel(ctx);
}

void PaintBackground(PaintContext& ctx)
{
    if (!ctx.View.ClearBackground)
        return;
    const QSize size = ctx.ClientSize;
    if (size.isEmpty())
        return;
    PainterToolsGuard guard(ctx.Surface);
    ctx.Surface.fillRect(QRect(QPoint(0, 0), size), QColor::fromRgb(ctx.Colours.Background));
    // A one-pixel light grey border just inside the client area.
    ctx.Surface.setPen(HairlinePen(QColor::fromRgb(ctx.Colours.Border)));
    ctx.Surface.setBrush(Qt::NoBrush);
    ctx.Surface.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

void PaintViewBackground(PaintContext& ctx)
{
    PaintBackground(ctx);
    PaintSampleFrame(ctx.Surface, ctx.Colours.SampleFrame);
}
