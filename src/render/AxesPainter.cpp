// The ground, display and active-layer axis markers and their grids.

#include "render/AxesPainter.h"

#include "render/GridPainter.h"
#include "render/LineDrawing.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

const QString ActiveLayerResetText = QStringLiteral(
    "The ActiveLayer refers to a\nlayer that does not exist.\nThe ActiveLayer has been\nreset to zero.");

namespace {

constexpr double MarkerLength = 400;

// The grid's lines always end at the client area's bottom edge, even when
// only part of it is painted: a line ending elsewhere would truncate to
// other pixels.
QRect ClientRect(const PaintContext& ctx) { return QRect(QPoint(0, 0), ctx.ClientSize); }

void PaintMarker(PaintContext& ctx, double x, double y, const QPen& axes, const QPen& grid)
{
    PainterToolsGuard guard(ctx.Surface);
    ctx.Surface.setPen(axes);
    PaintAxesLines(ctx.Surface, x, y, MarkerLength, true);
    if (ctx.Settings.ShowGrid()) {
        const std::int32_t width = ctx.Settings.GridWidth();
        // A zoomed window's grid still runs to its bottom and left edges.
        const QRect bounds = ctx.Zoom.SceneBounds(ClientRect(ctx));
        const double left = ctx.Zoom.ToScene(QPointF(0, 0)).x();
        PaintGrid(ctx.Surface, grid, x, y, width, GridStep(width), bounds, left);
    }
}

} // namespace

void PaintAxesLines(QPainter& painter, double x, double y, double length, bool vertical)
{
    DrawLineF(painter, x, y, x - length, y + length);
    DrawLineF(painter, x, y, x + length, y + length);
    if (vertical)
        DrawLineF(painter, x, y, x, y - length);
}

QPen DottedPen(QColor colour)
{
    QPen pen = HairlinePen(colour);
    pen.setDashPattern({3, 3});
    return pen;
}

void PaintGroundAxesAt(PaintContext& ctx, double x, double y)
{
    PaintMarker(ctx, x, y, HairlinePen(QColor::fromRgb(ctx.Colours.GroundAxes)),
                HairlinePen(QColor::fromRgb(ctx.Colours.GroundGrid)));
}

void PaintDisplayAxesAt(PaintContext& ctx, double x, double y)
{
    // Grey while a higher layer is active, so the active layer's marker stands out.
    const QPen pen =
        HairlinePen(QColor::fromRgb(ctx.Active.Axes > 0 ? ctx.Colours.DisplayAxesAbove : ctx.Colours.DisplayAxes));
    PaintMarker(ctx, x, y, pen, pen);
}

int PaintActiveLayerAxesAt(PaintContext& ctx, double x, double y)
{
    if (ctx.Active.Reset) {
        if (ctx.Reporting)
            ctx.Report.Say(ActiveLayerResetText, PromptIcon::Information);
        return -1;
    }
    const std::optional<std::int64_t> height = ActiveLayerHeight(ctx.View.Layers(), ctx.Active.Axes);
    if (!height)
        return -1;
    PaintMarker(ctx, x, y - double(*height), DottedPen(QColor::fromRgb(ctx.Colours.ActiveLayerAxes)),
                HairlinePen(QColor::fromRgb(ctx.Colours.ActiveLayerGrid)));
    return 0;
}

void PaintGroundAxes(PaintContext& ctx, QPoint marker)
{
    PaintGroundAxesAt(ctx, marker.x(), marker.y());
}

void PaintDisplayAxes(PaintContext& ctx, QPoint marker)
{
    PaintDisplayAxesAt(ctx, marker.x(), marker.y());
}

int PaintActiveLayerAxes(PaintContext& ctx, QPoint displayOrigin)
{
    return PaintActiveLayerAxesAt(ctx, displayOrigin.x(), displayOrigin.y());
}
