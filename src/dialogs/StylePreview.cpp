// Geometry and painting of the choosers' style preview.

#include "dialogs/StylePreview.h"

#include "render/BrickPainter.h"
#include "render/PaintTools.h"
#include "render/SamplePainter.h"

#include <QPainter>

#include <algorithm>

namespace {

// Length along X, width along Y, height up: the pair of code 15.
constexpr FacePair PreviewPair{3, 5};

// Works on its own copy of the face. Segments past SegmentCount are not in use and stay unmoved.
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
    // This QRect constructor takes the last pixel inside, hence the step back by one. With a 640
    // by 480 client at the origin and Left 270, the corner is (270, 10), end is (610, 400) and the
    // size 340 by 390.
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
    // A client area too small for the margins gives an empty rectangle; the frame is then left
    // out, but the faces are still drawn.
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

// Works in two passes, because the shift that centres the work is known only once every brick's
// bounds are joined. The first pass collects anchors in painting order, the second draws them.
void PaintCoursesPreview(QPainter& painter, const QRect& area, const BrickStyleList& styles,
                         const std::vector<std::vector<PlacedBrick>>& courses, std::int32_t levelStep, bool fit)
{
    PainterToolsGuard guard(painter);
    painter.save();
    painter.fillRect(area, QColor::fromRgb(StyleChooserPreview.Fill));
    painter.setPen(HairlinePen(QColor::fromRgb(PreviewFrameColour)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    struct Shown {
        const BrickStyle* Style;
        const PlacedBrick* Brick;
        QPoint Anchor;
    };
    std::vector<Shown> shown;
    QRect bounds;
    for (std::size_t k = 0; k < courses.size(); ++k) {
        // Screen Y grows downwards, so higher courses get smaller values: with a step of 20,
        // course 2 starts at -40.
        const double y0 = -double(levelStep) * double(k);
        std::vector<const PlacedBrick*> course;
        for (const PlacedBrick& brick : courses[k])
            course.push_back(&brick);
        // The +X and +Y sides face the viewer: the far bricks first.
        std::stable_sort(course.begin(), course.end(), [](const PlacedBrick* a, const PlacedBrick* b) {
            // A brick at (100, 50) sums to 150 and goes before one at (80, 90) with 170. The sum
            // is taken in 64 bits so that it cannot overflow, and equal sums keep their given
            // order.
            return std::int64_t(a->X) + a->Y < std::int64_t(b->X) + b->Y;
        });
        for (const PlacedBrick* brick : course) {
            const BrickStyle* style = styles.Find(brick->StyleId);
            if (!style)
                continue;
            const QPointF real = BrickAnchor(0.0, y0, brick->X, brick->Y);
            const QPoint anchor(TruncateToInt(real.x()), TruncateToInt(real.y()));
            shown.push_back({style, brick, anchor});
            // The bounds start as a null rectangle, which a union ignores, so the origin is not
            // drawn into them.
            bounds |= BrickBoxBounds(anchor, style, brick->Rotation);
        }
    }
    if (shown.empty()) {
        painter.restore();
        return;
    }
    QPoint move = area.center() - bounds.center();
    // Keeps bricks off the frame line. It is set before any scaling, so it is in the area's own
    // pixels.
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    const QRect inside = area.adjusted(6, 6, -6, -6);
    // Only ever shrinks: bounds of 400 by 100 in an inside of 200 by 100 give the smaller ratio,
    // 0.5. The emptiness test keeps a zero or negative scale out.
    if (fit && (bounds.width() > inside.width() || bounds.height() > inside.height()) && !inside.isEmpty()) {
        const double scale = std::min(double(inside.width()) / bounds.width(), double(inside.height()) / bounds.height());
        // The painter applies the last of these to a point first: the bounds' centre goes to the
        // origin, is scaled there, then goes to the area's centre.
        painter.translate(QPointF(area.center()));
        painter.scale(scale, scale);
        painter.translate(-QPointF(bounds.center()));
        // The transform already centres the work; keeping the shift as well would move it twice.
        move = QPoint();
    }
    PaintTools tools;
    for (const Shown& one : shown) {
        const BoxExtents box = BrickExtents(*one.Style, one.Brick->Rotation);
        const QPoint at = one.Anchor + move;
        DrawFace(painter, tools, FaceYGeometry(box, one.Brick->Rotation, at, 0));
        DrawFace(painter, tools, FaceUpGeometry(box, one.Brick->Rotation, at, 0));
        DrawFace(painter, tools, FaceXGeometry(box, one.Brick->Rotation, at, 0));
    }
    painter.restore();
}
