// Where a view drawn to scale puts its face plane in a window, and fitting.

#include "render/OrthoFrame.h"

#include "render/OrthoFace.h"
#include "render/StyleIndex.h"

#include <algorithm>

QPointF FaceToWindow(const OrthoFrame& frame, QPointF place)
{
    // Window y grows downwards, hence the minus. With scale 2 and offset (100, 200), place (10,
    // 30) lands on (120, 140).
    return {frame.Offset.x() + frame.Scale * place.x(), frame.Offset.y() - frame.Scale * place.y()};
}

QPointF WindowToFace(const OrthoFrame& frame, QPointF pixel)
{
    // The exact inverse of FaceToWindow; it divides by Scale, which therefore must not be 0.
    return {(pixel.x() - frame.Offset.x()) / frame.Scale, (frame.Offset.y() - pixel.y()) / frame.Scale};
}

OrthoExtent OrthoDrawingExtent(const Layer& layers, const BrickStyleList& styles, SlotRange shown,
                               OrthoKind kind)
{
    OrthoExtent extent;
    const StyleIndex index(styles);
    ForEachOrthoFace(layers, index, shown, kind, [&](const OrthoFace& face, const PlacedBrick&) {
        // The first face replaces the zeros outright. Merging it with them would stretch a drawing
        // spanning 500 to 740 to 0 to 740.
        if (extent.Empty) {
            extent = {face.MinAlong, face.MaxAlong, face.MinUp, face.MaxUp, false};
            return;
        }
        extent.MinAlong = std::min(extent.MinAlong, face.MinAlong);
        extent.MaxAlong = std::max(extent.MaxAlong, face.MaxAlong);
        extent.MinUp = std::min(extent.MinUp, face.MinUp);
        extent.MaxUp = std::max(extent.MaxUp, face.MaxUp);
    });
    return extent;
}

OrthoFrame CentredOrthoFrame(const OrthoExtent& extent, QSize window, double scale)
{
    const double midAlong = extent.Empty ? 0 : (extent.MinAlong + extent.MaxAlong) / 2;
    const double midUp = extent.Empty ? 0 : (extent.MinUp + extent.MaxUp) / 2;
    // FaceToWindow solved for the offset that puts the extent's middle at the window's centre. For
    // width 800, scale 2 and middle 50 the x offset is 300, and 300 + 2 * 50 = 400.
    return {scale, QPointF(window.width() / 2.0 - scale * midAlong, window.height() / 2.0 + scale * midUp)};
}

OrthoFrame FitOrthoFrame(const OrthoExtent& extent, QSize window, int margin)
{
    double scale = 1.0;
    if (!extent.Empty) {
        // At least one pixel of room keeps the scale above 0 when the margins use up the window.
        const double roomX = std::max(1, window.width() - 2 * margin);
        const double roomY = std::max(1, window.height() - 2 * margin);
        // A floor of 1 mm avoids dividing by zero for a flat extent.
        const double width = std::max(extent.MaxAlong - extent.MinAlong, 1.0);
        const double height = std::max(extent.MaxUp - extent.MinUp, 1.0);
        // The tighter direction decides: ratios of 0.5 across and 1 up give 0.5, so both fit.
        scale = std::min(roomX / width, roomY / height);
    }
    return CentredOrthoFrame(extent, window, scale);
}
