// The placed-brick painter and its three face painters.

#include "render/BrickPainter.h"

#include "render/FaceGeometry.h"
#include "render/PaintTools.h"
#include "render/Projection.h"
#include "render/StyleIndex.h"

#include "model/DrawingState.h"

#include <algorithm>
#include <cmath>

const QString EmptyCatalogueText = QStringLiteral("Unable to find brick style\nTheBrickTypes->pBase==NULL");
const QString MissingStyleText = QStringLiteral("Unable to find brick style\nFinished searching the brick styles.");

namespace {

enum class Side { Y, Up, X };

using GeometryOf = FaceGeometry (*)(const BoxExtents&, std::int32_t, QPoint, std::int32_t);

GeometryOf GeometryFor(Side side)
{
    switch (side) {
    case Side::Y: return FaceYGeometry;
    case Side::Up: return FaceUpGeometry;
    case Side::X: return FaceXGeometry;
    }
    return FaceYGeometry;
}

void ReportMissingStyle(PaintContext& ctx, Side side)
{
    if (!ctx.Reporting)
        return;
    if (!ctx.View.TheBrickTypes.IsEmpty()) {
        ctx.Report.Log(MissingStyleText);
        return;
    }
    if (side != Side::Up) {
        ctx.Report.Log(EmptyCatalogueText);
        return;
    }
    // The top face asks with a box instead; once per paint is enough for the
    // user, where once per brick would be a box for every brick.
    if (!ctx.EmptyCatalogueReported) {
        ctx.EmptyCatalogueReported = true;
        ctx.Report.Say(EmptyCatalogueText);
    }
}

// `style` is the brick's style as already found, or null when there is none.
int PaintSide(PaintContext& ctx, Side side, const BrickStyle* style, QPoint anchor,
              std::int32_t rotation, std::int32_t selected)
{
    if (!style) {
        ReportMissingStyle(ctx, side);
        return -1;
    }
    const FaceGeometry face = GeometryFor(side)(BrickExtents(*style, rotation), rotation, anchor, selected);
    if (ctx.Faces)
        ctx.Faces->Face(ctx.Surface, *ctx.Tools, face);
    else
        DrawFace(ctx.Surface, *ctx.Tools, face);
    return 0;
}

// Whether the brick anchored at `anchor` is drawn: where the zoom draws its
// anchor lies in the client area.
bool AnchorShown(const PaintContext& ctx, QPointF anchor)
{
    const QPointF shown = ctx.Zoom.IsActualSize() ? anchor : ctx.Zoom.ToScreen(anchor);
    return AnchorInClient(shown, ctx.ClientSize.width(), ctx.ClientSize.height());
}

int PaintOneFace(PaintContext& ctx, Side side, QPoint anchor, std::int32_t rotation,
                 std::int32_t styleId, std::int32_t selected)
{
    PaintResources resources(ctx);
    PainterToolsGuard guard(ctx.Surface);
    return PaintSide(ctx, side, ctx.Styles->Find(styleId), anchor, rotation, selected);
}

} // namespace

QRect BrickBoxBounds(QPoint anchor, const BrickStyle* style, std::int32_t rotation)
{
    if (!style)
        return QRect(anchor, anchor).adjusted(-1, -1, 1, 1);
    const BoxExtents box = BrickExtents(*style, rotation);
    // Corners truncate toward the anchor, so these bounds hold them all; the
    // pixel more covers the outline drawn on the edges.
    const double across = ProjectionC * (std::fabs(box.hx) + std::fabs(box.hy));
    const double upright = across + std::fabs(box.hz);
    // Far larger than any window, and far from overflowing round the anchor.
    constexpr int Limit = 1 << 24;
    const int dx = std::min(TruncateToInt(across), Limit) + 2;
    const int dy = std::min(TruncateToInt(upright), Limit) + 2;
    return QRect(QPoint(anchor.x() - dx, anchor.y() - dy), QPoint(anchor.x() + dx, anchor.y() + dy));
}

int PaintBrickGuarded(PaintContext& ctx, std::int64_t x0, std::int64_t y0, const PlacedBrick& brick,
                      bool selectionMayShow)
{
    const QPointF anchor = BrickAnchor(double(x0), double(y0), brick.X, brick.Y);
    if (!AnchorShown(ctx, anchor))
        return -1;
    const QPoint at(int(anchor.x()), int(anchor.y()));
    const std::int32_t selected = selectionMayShow ? brick.Selected : 0;
    // One search serves all three faces; each face still reports on its own.
    const BrickStyle* style = ctx.Styles->Find(brick.StyleId);
    if (!ctx.Area.empty()) {
        const QRect bounds = ctx.Zoom.ScreenBounds(BrickBoxBounds(at, style, brick.Rotation));
        if (std::none_of(ctx.Area.begin(), ctx.Area.end(), [&](const QRect& r) { return r.intersects(bounds); }))
            return -1;
    }
    PaintSide(ctx, Side::Y, style, at, brick.Rotation, selected);
    PaintSide(ctx, Side::Up, style, at, brick.Rotation, selected);
    PaintSide(ctx, Side::X, style, at, brick.Rotation, selected);
    return 0;
}

void ReportBrickStyle(PaintContext& ctx, std::int64_t x0, std::int64_t y0, const PlacedBrick& brick)
{
    const QPointF anchor = BrickAnchor(double(x0), double(y0), brick.X, brick.Y);
    if (!AnchorShown(ctx, anchor))
        return;
    if (ctx.Styles->Find(brick.StyleId))
        return;
    for (Side side : {Side::Y, Side::Up, Side::X})
        ReportMissingStyle(ctx, side);
}

int PaintBrick(PaintContext& ctx, std::int64_t x0, std::int64_t y0, const PlacedBrick& brick,
               bool selectionMayShow)
{
    PaintResources resources(ctx);
    PainterToolsGuard guard(ctx.Surface);
    return PaintBrickGuarded(ctx, x0, y0, brick, selectionMayShow);
}

int PaintFaceY(PaintContext& ctx, QPoint anchor, std::int32_t rotation, std::int32_t styleId,
               std::int32_t selected)
{
    return PaintOneFace(ctx, Side::Y, anchor, rotation, styleId, selected);
}

int PaintFaceUp(PaintContext& ctx, QPoint anchor, std::int32_t rotation, std::int32_t styleId,
                std::int32_t selected)
{
    return PaintOneFace(ctx, Side::Up, anchor, rotation, styleId, selected);
}

int PaintFaceX(PaintContext& ctx, QPoint anchor, std::int32_t rotation, std::int32_t styleId,
               std::int32_t selected)
{
    return PaintOneFace(ctx, Side::X, anchor, rotation, styleId, selected);
}
