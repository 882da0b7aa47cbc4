// The bare painting loop the scene is measured against, with its geometry
// taken from the render module's own face functions so the quads are the same.

#include "PaintFloor.h"

#include "render/FaceGeometry.h"
#include "render/Projection.h"

#include <QPainter>
#include <QPen>

namespace {

// Turns a drawing into a flat list of ready quads and replays that list through a painter.
// BuildFloorScene does the style lookup, culling and projection, and copies each face through
// ToFloorFace. PaintFloorScene then needs neither the layers nor the styles, so its cost is
// painter calls alone.
FloorFace ToFloorFace(const FaceGeometry& face)
{
    FloorFace out;
    out.Corners = face.Corners;
    out.Fill = QColor::fromRgba(face.Fill);
    out.Segments = face.Segments;
    out.SegmentCount = face.SegmentCount;
    return out;
}

} // namespace

FloorScene BuildFloorScene(const Layer& layers, const BrickStyleList& styles, QSize client)
{
    FloorScene scene;
    for (int slot = 0; slot < Layer::SlotCount && layers.Slot(slot); ++slot) {
        const DrawingLayer& layer = *layers.Slot(slot);
        const ScenePoint origin = LayerOrigin(layers, 0, 0, slot);
        const double x0 = double(origin.x);
        const double y0 = double(origin.y);
        for (const PlacedBrick& brick : layer.Bricks) {
            // Counted ahead of the skip below, so a brick with an unknown style or an anchor
            // outside the client lowers BricksDrawn / BricksTotal.
            ++scene.BricksTotal;
            const QPointF real = BrickAnchor(x0, y0, brick.X, brick.Y);
            const BrickStyle* style = styles.Find(brick.StyleId);
            if (!style || !AnchorInClient(real, client.width(), client.height()))
                continue;
            ++scene.BricksDrawn;
            const QPoint anchor(TruncateToInt(real.x()), TruncateToInt(real.y()));
            const BoxExtents box = BrickExtents(*style, brick.Rotation);
            // Push order is painting order: where faces overlap, the later one covers the earlier.
            // 10,000 drawn bricks give 30,000 faces.
            scene.Faces.push_back(ToFloorFace(FaceYGeometry(box, brick.Rotation, anchor, 0)));
            scene.Faces.push_back(ToFloorFace(FaceUpGeometry(box, brick.Rotation, anchor, 0)));
            scene.Faces.push_back(ToFloorFace(FaceXGeometry(box, brick.Rotation, anchor, 0)));
        }
    }
    return scene;
}

void PaintFloorScene(QPainter& painter, const FloorScene& scene)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen outline(Qt::black);
    outline.setWidth(0);
    outline.setCosmetic(true);
    for (const FloorFace& face : scene.Faces) {
        // Without this, drawPolygon would stroke all four edges with the pen left by the previous
        // face; only the listed segments may be outlined.
        painter.setPen(Qt::NoPen);
        painter.setBrush(face.Fill);
        painter.drawPolygon(face.Corners.data(), 4, Qt::OddEvenFill);
        painter.setPen(outline);
        painter.drawLines(face.Segments.data(), face.SegmentCount);
    }
}
