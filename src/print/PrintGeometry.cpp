// Anchors and face points of the printed page and the preview.

#include "print/PrintGeometry.h"

#include "print/PrintPainters.h"

#include "model/Layer.h"
#include "model/Orientation.h"
#include "model/PlacedBrick.h"
#include "render/Projection.h"

double PrintHalfExtent(std::int32_t millimetres, float pageScale, float sizeFactor)
{
    // The product stays in double and is rounded to float once; rounding after each factor could
    // differ in the last bit and tip a later truncation onto another pixel. 100 at scale 0.25 and
    // factor 1 gives 25, so 12.5.
    const float scaled = float(double(millimetres) * double(pageScale) * double(sizeFactor));
    return double(scaled) * 0.5;
}

BoxExtents PrintBrickExtents(const BrickStyle& style, std::int32_t rotation, float pageScale,
                             float sizeFactor)
{
    // The rotation decides which style dimension lies along x, y and up; all three are then scaled
    // alike.
    const AxisDimensions dims = DimensionsOfFaces(FacesFromRotation(rotation));
    auto half = [&](StyleDimension d) {
        return PrintHalfExtent(PickDimension(d, style.Height, style.Width, style.Length), pageScale,
                               sizeFactor);
    };
    return {half(dims.AlongX), half(dims.AlongY), half(dims.Up)};
}

QPoint PrintBrickAnchor(const PrintPage& page, const PlacedBrick& brick, std::int64_t levelOffset)
{
    // Equal sX and sY cancel across and add up downward: 10 and 10 leave xa to the page offsets
    // but move ya by 20.
    const double sX = ProjectAxis(brick.X);
    const double sY = ProjectAxis(brick.Y);
    // Summed term by term in this order; another order may round differently
    // just below a whole pixel and move the brick by one.
    const double xa = sX - sY + double(page.Layers.OriginX) - double(page.PreviewFrameLeft) -
                      double(page.PixelMinX) + double(page.LeftMarginQuarter);
    const double ya = sX + sY + double(levelOffset) - double(page.PixelMinY) + double(page.TopMarginQuarter);
    return {TruncateToInt(xa), TruncateToInt(ya)};
}

namespace {

QPoint Scaled(QPoint p, float pageScale)
{
    // Each coordinate is cut separately: 103 at scale 0.25 is 25.75 and becomes 25.
    return {TruncateToInt(p.x() * double(pageScale)), TruncateToInt(p.y() * double(pageScale))};
}

} // namespace

FaceGeometry ScaledToPage(const FaceGeometry& face, float pageScale)
{
    FaceGeometry scaled = face;
    for (QPoint& corner : scaled.Corners)
        corner = Scaled(corner, pageScale);
    // Only the first SegmentCount entries are scaled; those beyond keep their copied values.
    for (int i = 0; i < scaled.SegmentCount; ++i) {
        QLine& line = scaled.Segments[size_t(i)];
        line = QLine(Scaled(line.p1(), pageScale), Scaled(line.p2(), pageScale));
    }
    return scaled;
}
