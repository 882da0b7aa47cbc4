#pragma once
// The elevations and the plan: a drawing painted orthographically, each
// brick's face towards the viewer a rectangle of its true size at its true
// place, the nearer hiding the farther, in a fill per style (OrthoPalette.h),
// outlined 1 px darker, on the light grey that stands for the mortar.

#include "render/OrthoFace.h"
#include "render/OrthoFrame.h"
#include "render/OrthoKind.h"

#include <QRect>
#include <QRgb>
#include <QSize>
#include <vector>

class QImage;
class QPainter;
class Layer;
class BrickStyleList;

struct OrthoScene {
    const Layer& Layers;
    const BrickStyleList& Styles;
    SlotRange Slots; // the layers shown (OrthoSlots)
    OrthoKind Kind = OrthoKind::Front;
    OrthoFrame Frame;
    // The outline's width in device pixels: more than 1 on a device finer
    // than the screen, so a page shows the edge a window does.
    int OutlineWidth = 1;
};

// The window pixels a face covers: its edges rounded to the nearest pixel
// boundary, at least one pixel each way.
QRect OrthoFaceRect(const OrthoFrame& frame, const OrthoFace& face);

// One face as it is painted: its pixels, fill and outline colours.
struct OrthoPaintFace {
    QRect Pixels;
    QRgb Fill = 0;
    QRgb Outline = 0;
};

// The faces that reach into a window of `window` pixels, farthest first:
// painted in this order, each over the ones before it, the nearer hide the farther.
std::vector<OrthoPaintFace> OrthoFacesFarToNear(QSize window, const OrthoScene& scene);

// Paints the window of `window` pixels onto `painter`, background first.
void PaintOrthoView(QPainter& painter, QSize window, const OrthoScene& scene);
// The same pixels straight into `image`, in row bands on `threads` threads
// (see RunOnRowBands); images of another format or pixel ratio than a
// 32-bit window's go through PaintOrthoView.
void PaintOrthoImage(QImage& image, const OrthoScene& scene, int threads);
