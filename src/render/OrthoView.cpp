// The elevations and the plan painted to scale.

#include "render/OrthoView.h"

#include "render/OrthoPalette.h"
#include "render/SceneBands.h"
#include "render/StyleIndex.h"

#include <QColor>
#include <QImage>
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

std::vector<OrthoPaintFace> OrthoFacesFarToNear(QSize window, const OrthoScene& scene)
{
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
    std::vector<OrthoPaintFace> faces;
    faces.reserve(queue.size());
    for (const QueuedFace& face : queue) {
        const QRgb fill = OrthoFillOf(face.StyleId);
        faces.push_back({face.Pixels, fill, OrthoOutlineOf(fill)});
    }
    return faces;
}

void PaintOrthoView(QPainter& painter, QSize window, const OrthoScene& scene)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), window), QColor::fromRgb(OrthoMortar));
    const int w = scene.OutlineWidth;
    for (const OrthoPaintFace& face : OrthoFacesFarToNear(window, scene)) {
        // The outline is the face's own edge pixels, so a face keeps its size
        // and the mortar between two faces stays as wide as it is.
        painter.fillRect(face.Pixels, QColor::fromRgb(face.Outline));
        if (face.Pixels.width() > 2 * w && face.Pixels.height() > 2 * w)
            painter.fillRect(face.Pixels.adjusted(w, w, -w, -w), QColor::fromRgb(face.Fill));
    }
    painter.restore();
}

void PaintOrthoImage(QImage& image, const OrthoScene& scene, int threads)
{
    const bool direct = image.devicePixelRatio() == 1.0 &&
                        (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                         image.format() == QImage::Format_ARGB32_Premultiplied);
    if (!direct) {
        QPainter painter(&image);
        PaintOrthoView(painter, image.size(), scene);
        return;
    }
    const std::vector<OrthoPaintFace> faces = OrthoFacesFarToNear(image.size(), scene);
    const int width = image.width();
    const int w = scene.OutlineWidth;
    // The bits are taken once, here: taking them detaches the image, which
    // the bands must not do at once.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto rowAt = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + stride * y); };
    // Every band writes its own rows only; each row of a face is written
    // once, outline and fill together, as PaintOrthoView leaves it.
    RunOnRowBands(image.height(), threads, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            std::fill_n(rowAt(y), width, OrthoMortar);
        for (const OrthoPaintFace& face : faces) {
            const QRect& r = face.Pixels;
            const int y0 = std::max(r.top(), top);
            const int y1 = std::min(r.bottom() + 1, bottom);
            const int x0 = std::max(r.left(), 0);
            const int x1 = std::min(r.right() + 1, width);
            if (y0 >= y1 || x0 >= x1)
                continue;
            const bool hollow = r.width() > 2 * w && r.height() > 2 * w;
            const int innerLeft = std::clamp(r.left() + w, x0, x1);
            const int innerRight = std::clamp(r.right() + 1 - w, innerLeft, x1);
            for (int y = y0; y < y1; ++y) {
                QRgb* row = rowAt(y);
                if (!hollow || y < r.top() + w || y > r.bottom() - w) {
                    std::fill(row + x0, row + x1, face.Outline);
                    continue;
                }
                std::fill(row + x0, row + innerLeft, face.Outline);
                std::fill(row + innerLeft, row + innerRight, face.Fill);
                std::fill(row + innerRight, row + x1, face.Outline);
            }
        }
    });
}
