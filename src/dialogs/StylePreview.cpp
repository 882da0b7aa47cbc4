// Geometry and painting of the choosers' style preview.

#include "dialogs/StylePreview.h"

#include "render/PaintTools.h"
#include "render/SamplePainter.h"

#include <QPainter>

namespace {

// Length along X, width along Y, height up: the pair of code 15.
constexpr FacePair PreviewPair{3, 5};

FaceGeometry Moved(FaceGeometry face, QPoint offset)
{
    for (QPoint& corner : face.Corners)
        corner += offset;
    for (int i = 0; i < face.SegmentCount; ++i)
        face.Segments[size_t(i)].translate(offset);
    return face;
}

} // namespace

QRect PreviewBackground(const QRect& client, const PreviewLook& look)
{
    const QPoint topLeft(client.left() + look.Left, client.top() + 10);
    // right() and bottom() are the last pixels; the platform's edges lie one past them.
    const QPoint end(client.right() + 1 - 30, client.bottom() + 1 - 80);
    return QRect(topLeft, end - QPoint(1, 1));
}

std::array<FaceGeometry, 3> PreviewFaces(const BrickStyleList& styles, std::int32_t shownStyleId,
                                         QPoint offset)
{
    const BoxExtents box = ExtentsOf(SampleStyle(styles, shownStyleId), PreviewPair);
    return {Moved(SampleFaceYGeometry(box, PreviewPair), offset),
            Moved(SampleFaceUpGeometry(box, PreviewPair), offset),
            Moved(SampleFaceXGeometry(box, PreviewPair), offset)};
}

void PaintStylePreview(QPainter& painter, const QRect& client, const BrickStyleList& styles,
                       std::int32_t shownStyleId, const PreviewLook& look)
{
    PainterToolsGuard guard(painter);
    const QRect background = PreviewBackground(client, look);
    if (!background.isEmpty()) {
        painter.fillRect(background, QColor::fromRgb(look.Fill));
        painter.setPen(HairlinePen(QColor::fromRgb(PreviewFrameColour)));
        painter.setBrush(Qt::NoBrush);
        // A stroked rectangle reaches one pixel past its size.
        painter.drawRect(background.adjusted(0, 0, -1, -1));
    }
    PaintTools tools;
    for (const FaceGeometry& face : PreviewFaces(styles, shownStyleId, look.FaceOffset))
        DrawFace(painter, tools, face);
}
