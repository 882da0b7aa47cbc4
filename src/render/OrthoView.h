#pragma once
// The elevations and the plan: a drawing painted orthographically, each
// brick's face towards the viewer a rectangle of its true size at its true
// place, the nearer hiding the farther, in a fill per style (OrthoPalette.h),
// outlined 1 px darker, on the light grey that stands for the mortar.

#include "render/OrthoFace.h"
#include "render/OrthoFrame.h"
#include "render/OrthoKind.h"

#include <QRect>
#include <QSize>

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

// Paints the window of `window` pixels onto `painter`, background first.
void PaintOrthoView(QPainter& painter, QSize window, const OrthoScene& scene);
