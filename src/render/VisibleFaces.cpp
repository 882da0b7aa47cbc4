// Which brick faces show: every face painted in a colour of its own.

#include "render/VisibleFaces.h"

#include "render/FaceGeometry.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"

#include <QImage>

namespace {

// Colour 0 is the bare ground; faces get 1, 2, 3 ... up to what 24 bits hold.
constexpr std::size_t MostFaces = 0xFFFFFF - 1;

class FacePainterById final : public FaceSink {
public:
    void Face(QPainter& surface, PaintTools&, const FaceGeometry& face) override
    {
        // Counting goes on past the limit although painting stops, so that Of can tell that there
        // were too many faces.
        ++Count;
        if (Count > MostFaces)
            return;
        // The same shapes with the same pens as DrawFace, so that each covers
        // exactly the pixels it covers in the picture.
        const QColor id = QColor::fromRgb(QRgb(0xFF000000u | std::uint32_t(Count)));
        surface.setPen(Qt::NoPen);
        surface.setBrush(QBrush(id, Qt::SolidPattern));
        surface.drawPolygon(face.Corners.data(), 4, Qt::OddEvenFill);
        if (face.SegmentCount > 0) {
            surface.setPen(HairlinePen(id));
            surface.drawLines(face.Segments.data(), face.SegmentCount);
        }
    }
    std::size_t Count = 0;
};

} // namespace

VisibleFaces VisibleFaces::Of(const PaintContext& scene)
{
    VisibleFaces visible;
    const QSize size = scene.ClientSize.expandedTo(QSize(1, 1));
    QImage ids(size, QImage::Format_RGB32);
    if (ids.isNull()) {
        // Without an image nothing can be told apart, so every face passes as showing.
        visible.All = true;
        return visible;
    }
    ids.fill(QColor::fromRgb(0xFF000000u));
    FacePainterById faces;
    {
        // The block ends the painter before the pixels are read; the guard and the resources, made
        // after it, go before it.
        QPainter painter(&ids);
        // One painter serves as both surfaces, so whatever is drawn lands on the image of ids.
        PaintContext ctx{painter, painter, scene.ClientSize, scene.View, scene.Settings};
        ctx.Active = scene.Active;
        ctx.Zoom = scene.Zoom;
        ctx.Index = scene.Index;
        ctx.Reporting = false;
        ctx.Faces = &faces;
        PaintResources resources(ctx);
        PainterToolsGuard guard(painter);
        const SlotRange layers = SceneLayers(ctx);
        PaintLayers(ctx, layers.First, layers.Last);
    }
    if (faces.Count > MostFaces) {
        visible.All = true;
        return visible;
    }
    visible.Shown.assign(faces.Count, false);
    for (int y = 0; y < ids.height(); ++y) {
        // A pixel keeps the colour of the last face painted there. Id 3 marks Shown[2], as ids
        // start at 1; 0 is ground and marks nothing. The mask drops the top byte, which is no part
        // of the id.
        const auto* line = reinterpret_cast<const QRgb*>(ids.constScanLine(y));
        for (int x = 0; x < ids.width(); ++x)
            if (const std::uint32_t id = line[x] & 0xFFFFFFu)
                visible.Shown[id - 1] = true;
    }
    return visible;
}

std::size_t VisibleFaces::Showing() const
{
    if (All)
        return Shown.size();
    std::size_t n = 0;
    for (bool shown : Shown)
        n += shown ? 1 : 0;
    return n;
}

void ShownFacesOnly::Face(QPainter& surface, PaintTools& tools, const FaceGeometry& face)
{
    // Next moves on for skipped faces too, which keeps it in step with the numbering in Of. The
    // faces must come in the same order, and one object serves one paint, as Next is not set back.
    if (Faces.Shows(Next++))
        DrawFace(surface, tools, face);
}
