// Which brick faces show: every face painted in a colour of its own.

#include "render/VisibleFaces.h"

#include "render/FaceGeometry.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"

#include <QImage>
#include <algorithm>
#include <cstdint>

namespace {

// Colour 0 is the bare ground; faces get 1, 2, 3 ... up to what 24 bits hold.
constexpr std::size_t MostFaces = 0xFFFFFF - 1;
constexpr std::size_t BytesPerPixel = 4;

class FacePainterById final : public FaceSink {
public:
    explicit FacePainterById(QRect band) : Band(band.adjusted(-2, -2, 2, 2)) {}

    void Face(QPainter& surface, PaintTools&, const FaceGeometry& face) override
    {
        ++Count;
        if (Count > MostFaces || !Reaches(surface, face))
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

private:
    // A face wholly above or below the band's rows leaves none of its pixels
    // there; every band still counts it, so that ids agree from band to band.
    bool Reaches(const QPainter& surface, const FaceGeometry& face) const
    {
        QRect box = QRect(face.Corners[0], face.Corners[0]);
        for (const QPoint& corner : face.Corners)
            box = box.united(QRect(corner, corner));
        for (int i = 0; i < face.SegmentCount; ++i)
            box = box.united(QRect(face.Segments[size_t(i)].p1(), face.Segments[size_t(i)].p2()).normalized());
        return surface.worldTransform().mapRect(QRectF(box)).adjusted(-1, -1, 1, 1).intersects(QRectF(Band));
    }
    QRectF Band;
};

} // namespace

VisibleFaces VisibleFaces::Of(const PaintContext& scene) { return Of(scene, MostTileBytes); }

VisibleFaces VisibleFaces::Of(const PaintContext& scene, std::size_t tileBytes)
{
    VisibleFaces visible;
    const QSize size = scene.ClientSize.expandedTo(QSize(1, 1));
    // Bands of whole rows, each within the bound: a picture far larger than
    // the screen needs no bitmap of its own size.
    const std::size_t rowBytes = std::size_t(size.width()) * BytesPerPixel;
    const int bandHeight = int(std::clamp<std::size_t>(tileBytes / rowBytes, 1, std::size_t(size.height())));
    // One image serves every band in turn.
    QImage ids(size.width(), bandHeight, QImage::Format_RGB32);
    if (ids.isNull()) {
        visible.All = true;
        return visible;
    }
    std::vector<bool> shown;
    std::size_t painted = 0;
    for (int top = 0; top < size.height(); top += bandHeight) {
        const int rows = std::min(bandHeight, size.height() - top);
        ids.fill(QColor::fromRgb(0xFF000000u));
        const QRect band(0, top, size.width(), rows);
        FacePainterById faces(band);
        {
            // The painter sees the whole picture, so that it cuts and steps
            // every shape exactly as on one image of it; the clip keeps it to
            // the band's rows, the only ones this image holds.
            const auto rowsAbove = std::uintptr_t(top) * std::uintptr_t(ids.bytesPerLine());
            auto* origin = reinterpret_cast<uchar*>(reinterpret_cast<std::uintptr_t>(ids.bits()) - rowsAbove);
            QImage whole(origin, size.width(), size.height(), ids.bytesPerLine(), ids.format());
            QPainter painter(&whole);
            painter.setClipRect(band);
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
        if (faces.Count > MostFaces || (top > 0 && faces.Count != painted)) {
            visible.All = true;
            return visible;
        }
        painted = faces.Count;
        shown.resize(painted, false);
        for (int y = 0; y < rows; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(ids.constScanLine(y));
            for (int x = 0; x < ids.width(); ++x)
                if (const std::uint32_t id = line[x] & 0xFFFFFFu)
                    shown[id - 1] = true;
        }
    }
    visible.Shown = std::move(shown);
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
