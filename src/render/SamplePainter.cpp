// The sample brick's three faces and the frame of its panel.

#include "render/SamplePainter.h"

#include "render/FaceGeometry.h"
#include "render/Labels.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

namespace {

// Shared by the three faces, which differ only in the `geometry` that turns the sample's box and
// face pair into corners and outline.
int PaintSampleFace(PaintContext& ctx, FaceGeometry (*geometry)(const BoxExtents&, FacePair))
{
    // Must come before DrawFace: ctx.Tools may be null until this fills it in, when a face is
    // painted on its own.
    PaintResources resources(ctx);
    PainterToolsGuard guard(ctx.Surface);
    DrawFace(ctx.Surface, *ctx.Tools, geometry(SampleExtents(ctx), ctx.View.SampleFaces()));
    return 0;
}

} // namespace

const BrickStyle* SampleStyle(const BrickStyleList& styles, std::int32_t currentStyle)
{
    if (const BrickStyle* style = styles.Find(currentStyle))
        return style;
    return styles.First();
}

BoxExtents SampleExtents(const PaintContext& ctx)
{
    return ExtentsOf(SampleStyle(ctx.View.TheBrickTypes, ctx.Settings.CurrentStyle()), ctx.View.SampleFaces());
}

int PaintSampleFaceY(PaintContext& ctx)
{
    return PaintSampleFace(ctx, SampleFaceYGeometry);
}

int PaintSampleFaceUp(PaintContext& ctx)
{
    PaintSampleFace(ctx, SampleFaceUpGeometry);
    // Drawn between two faces, so where Window and Surface are the same painter, the X face
    // painted next can cover it.
    PaintDebugOverlay(ctx);
    return 0;
}

int PaintSampleFaceX(PaintContext& ctx)
{
    return PaintSampleFace(ctx, SampleFaceXGeometry);
}

void PaintSampleFrame(QPainter& surface)
{
    PaintSampleFrame(surface, WindowPalette.SampleFrame);
}

void PaintSampleFrame(QPainter& surface, QRgb colour)
{
    PainterToolsGuard guard(surface);
    surface.setPen(HairlinePen(QColor::fromRgb(colour)));
    static constexpr int Lines[][4] = {
        // the frame
        {16, 16, 204, 16}, {16, 214, 204, 214}, {16, 16, 16, 214}, {204, 16, 204, 214},
        // the cross-hair, leaving 30 pixels free around the centre
        {110, 40, 110, 80}, {110, 140, 110, 180}, {40, 110, 80, 110}, {140, 110, 180, 110},
    };
    for (const auto& l : Lines)
        surface.drawLine(l[0], l[1], l[2], l[3]);
}

QRect SamplePanelBounds(const PaintContext& ctx)
{
    // Both corners belong to a QRect built from two points, so this is 189 x 199 pixels, the
    // frame's lines included.
    QRect bounds(QPoint(16, 16), QPoint(204, 214));
    const BoxExtents box = SampleExtents(ctx);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            for (int sz : {-1, 1}) {
                // Each corner joins as a one-pixel rectangle, since a null one would add nothing.
                // Without a style all eight fall on (110, 110), inside the frame, and the result
                // is the frame grown by 2: (14, 14) to (206, 216).
                const QPoint corner = BoxCorner(SampleCentre, box, sx, sy, sz);
                bounds |= QRect(corner, corner);
            }
    // The outline's pixels round every edge.
    return bounds.adjusted(-2, -2, 2, 2);
}
