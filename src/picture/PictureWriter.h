#pragma once
// Writes the picture of a drawing as PNG, SVG or PDF. The PNG is the raster
// picture the window shows; SVG and PDF hold the same faces, outlines, axes,
// grids and labels as vectors, one unit for each of the window's pixels.

#include "picture/PictureFormat.h"
#include "render/PaintReport.h"
#include "render/ScenePicture.h"
#include "render/ViewZoom.h"

#include <QImage>
#include <QSize>

class DrawingState;
class SharedSettings;
class QIODevice;

// What to paint: a drawing window's data at the size of its client area,
// which the painters' anchor test uses as the window's does, and its zoom.
struct PictureScene {
    const DrawingState& View;
    const SharedSettings& Settings;
    QSize ClientSize;
    PictureOptions Options;
    ViewZoom Zoom = {};
};

// The picture in the pixels of a screen of `pixelRatio` device pixels per
// logical pixel; a null image when there is no memory for it. `report`
// receives what the paint would say.
QImage PaintPictureImage(const PictureScene& scene, qreal pixelRatio, PaintReport& report);

// The image as PNG bytes on `out`.
bool WritePng(const QImage& image, QIODevice& out);

// The picture as an SVG document (96 pixels to the inch, so that it shows at
// the window's size) or a one-page PDF whose page is the picture, one point a
// pixel. `format` is Svg or Pdf. Brick faces of which the raster picture
// shows no pixel are left out (see VisibleFaces).
bool WriteVectorPicture(PictureFormat format, const PictureScene& scene, QIODevice& out, PaintReport& report);
