// The elevations and the plan painted to scale.

#include "render/OrthoView.h"

#include "render/OrthoPalette.h"
#include "render/StyleIndex.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct QueuedFace {
    double Nearness;
    std::uint32_t Order; // list order breaks ties: later over earlier
    QRect Pixels;
    std::int32_t StyleId;
};

int PixelEdge(double v) { return int(std::floor(v + 0.5)); }

} // namespace

QRect OrthoFaceRect(const OrthoFrame& frame, const OrthoFace& face)
{
    const QPointF topLeft = FaceToWindow(frame, QPointF(face.MinAlong, face.MaxUp));
    const QPointF bottomRight = FaceToWindow(frame, QPointF(face.MaxAlong, face.MinUp));
    const int left = PixelEdge(topLeft.x());
    const int top = PixelEdge(topLeft.y());
    const int right = std::max(PixelEdge(bottomRight.x()), left + 1);
    const int bottom = std::max(PixelEdge(bottomRight.y()), top + 1);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void PaintOrthoView(QPainter& painter, QSize window, const OrthoScene& scene)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), window), QColor::fromRgb(OrthoMortar));

    // Only faces that reach into the window are queued; the rest would be
    // clipped anyway, and the sort is the cost that grows with the drawing.
    const double scale = scene.Frame.Scale;
    const QPointF offset = scene.Frame.Offset;
    const double minAlong = (-1 - offset.x()) / scale;
    const double maxAlong = (window.width() + 1 - offset.x()) / scale;
    const double minUp = (offset.y() - window.height() - 1) / scale;
    const double maxUp = (offset.y() + 1) / scale;

    std::vector<QueuedFace> queue;
    const StyleIndex styles(scene.Styles);
    std::uint32_t order = 0;
    ForEachOrthoFace(scene.Layers, styles, scene.Slots, scene.Kind,
                     [&](const OrthoFace& face, const PlacedBrick& brick) {
                         ++order;
                         if (face.MaxAlong < minAlong || face.MinAlong > maxAlong || face.MaxUp < minUp ||
                             face.MinUp > maxUp)
                             return;
                         queue.push_back({face.Nearness, order, OrthoFaceRect(scene.Frame, face), brick.StyleId});
                     });
    std::sort(queue.begin(), queue.end(), [](const QueuedFace& a, const QueuedFace& b) {
        return a.Nearness != b.Nearness ? a.Nearness < b.Nearness : a.Order < b.Order;
    });

    for (const QueuedFace& face : queue) {
        const QRgb fill = OrthoFillOf(face.StyleId);
        // The outline is the face's own edge pixels, so a face keeps its size
        // and the mortar between two faces stays as wide as it is.
        painter.fillRect(face.Pixels, QColor::fromRgb(OrthoOutlineOf(fill)));
        const int w = scene.OutlineWidth;
        if (face.Pixels.width() > 2 * w && face.Pixels.height() > 2 * w)
            painter.fillRect(face.Pixels.adjusted(w, w, -w, -w), QColor::fromRgb(fill));
    }
    painter.restore();
}
