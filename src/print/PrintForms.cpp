// The print forms of the axes and layers.

#include "print/PrintForms.h"

#include "render/AxesPainter.h"
#include "render/GridPainter.h"
#include "render/LayerPainter.h"
#include "render/LineDrawing.h"
#include "render/PaintTools.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

// Held in 64 bits so that sums such as cx + cy cannot overflow a 32-bit int.
struct PageFrame {
    std::int64_t right, bottom, cx, cy;
};

// The centre is half the right and bottom edges, counted from the surface's origin: a 2000 x 3000
// page at (0, 0) gives (1000, 1500).
PageFrame FrameOf(const QRect& page)
{
    const std::int64_t right = std::int64_t(page.x()) + page.width();
    const std::int64_t bottom = std::int64_t(page.y()) + page.height();
    return {right, bottom, right / 2, bottom / 2};
}

// The vertical dpi, or 96 when the painter has no device.
int DpiOf(const QPainter& surface)
{
    const QPaintDevice* device = surface.device();
    return device ? device->logicalDpiY() : 96;
}

// `cy` comes apart from `frame` because the active layer's grid sits above the page's centre; cx
// is the same for both grids.
void PrintGrid(PaintContext& ctx, const QRect& page, const PageFrame& frame, std::int64_t cy, const QPen& pen)
{
    if (!ctx.Settings.ShowGrid())
        return;
    const std::int32_t width = ctx.Settings.GridWidth();
    PaintGrid(ctx.Surface, pen, double(frame.cx), double(cy), width, PrintedGridStep(width, DpiOf(ctx.Surface)),
              page);
}

} // namespace

QRect SurfacePage(const QPainter& surface)
{
    // The clip box may have fractional edges; toAlignedRect rounds outward, so no partly covered
    // pixel is lost.
    if (surface.hasClipping())
        return surface.clipBoundingRect().toAlignedRect();
    const QPaintDevice* device = surface.device();
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

void PrintAxes(PaintContext& ctx, const QRect& page)
{
    const PageFrame f = FrameOf(page);
    // PaintQuickPrintPage draws the active layer's axes on this same condition, so these turn
    // light grey beneath them.
    const bool higher = ctx.Active.Axes > 0;
    PainterToolsGuard guard(ctx.Surface);
    QPainter& s = ctx.Surface;
    s.setPen(HairlinePen(higher ? QColor(240, 240, 240) : QColor(50, 50, 50)));
    s.setBrush(QColor(160, 160, 160));
    // The axes and the upright run to the page edges.
    DrawLineF(s, double(f.cx), double(f.cy), 0, double(f.cx + f.cy));
    // Falls as far as it runs, 45 degrees: from (1000, 1500) it meets the right edge, 2000, at y
    // 2500.
    DrawLineF(s, double(f.cx), double(f.cy), double(f.right), double(f.cx + f.cy));
    DrawLineF(s, double(f.cx), double(f.cy), double(f.cx), 0);
    PrintGrid(ctx, page, f, f.cy, HairlinePen(higher ? QColor(240, 240, 240) : QColor(0, 234, 244)));
}

void PrintAxes(PaintContext& ctx)
{
    PrintAxes(ctx, SurfacePage(ctx.Surface));
}

void PrintActiveLayerAxes(PaintContext& ctx, const QRect& page)
{
    const PageFrame f = FrameOf(page);
    // y grows downward, so raising subtracts: a level sum of 6 moves a centre at 1500 to 1470.
    const std::int64_t cy = f.cy - 5 * ctx.View.Layers().LevelSum(0, LoweredActiveLayer(ctx.Active.Axes));
    PainterToolsGuard guard(ctx.Surface);
    QPainter& s = ctx.Surface;
    s.setPen(DottedPen(QColor(190, 190, 190)));
    DrawLineF(s, double(f.cx), double(cy), 0, double(f.cx + cy));
    // Ends cx below the raised centre, which keeps it parallel to the display axis.
    DrawLineF(s, double(f.cx), double(cy), double(f.right), double(f.cx + cy));
    PrintGrid(ctx, page, f, cy, HairlinePen(QColor(223, 232, 87)));
}

void PrintActiveLayerAxes(PaintContext& ctx)
{
    PrintActiveLayerAxes(ctx, SurfacePage(ctx.Surface));
}

int PrintLayer(PaintContext& ctx, int slot)
{
    // The final false keeps selection colours off the page.
    return PaintBricksOfLayer(ctx, slot, PageLayerOrigin(ctx, slot), false);
}
