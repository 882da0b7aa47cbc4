#pragma once
// Where a view drawn to scale puts its face plane in a window: the scale in
// pixels per millimetre and the window pixel of the plane's place (0, 0), with
// the plane's "up" towards the top of the window. Also the drawing's extent
// on the plane, and the frames that fit it to a window.

#include "render/OrthoKind.h"

#include "model/ActiveLayer.h"

#include <QPointF>
#include <QSize>

class Layer;
class BrickStyleList;

// The pixels per millimetre of a picture at 1:N on a screen of 96 dots an inch.
inline constexpr double PixelsPerMmAtScale(int n) { return 96.0 / 25.4 / double(n); }

struct OrthoFrame {
    double Scale = 1.0; // pixels per mm, above 0
    QPointF Offset;     // the window pixel (its top left corner) of place (0, 0)
};

// A place on the face plane in mm: (along, up) for an elevation, (X, Y) for the plan.
QPointF FaceToWindow(const OrthoFrame& frame, QPointF place);
QPointF WindowToFace(const OrthoFrame& frame, QPointF pixel);

// The bounds of every face a view shows, in face-plane millimetres.
struct OrthoExtent {
    double MinAlong = 0, MaxAlong = 0, MinUp = 0, MaxUp = 0;
    bool Empty = true;
};

OrthoExtent OrthoDrawingExtent(const Layer& layers, const BrickStyleList& styles, SlotRange shown,
                               OrthoKind kind);

// The largest scale at which `extent` fits `window` inside a margin of
// `margin` pixels, centred; an empty extent gets scale 1 about the centre.
OrthoFrame FitOrthoFrame(const OrthoExtent& extent, QSize window, int margin);
// `extent` centred in `window` at `scale`.
OrthoFrame CentredOrthoFrame(const OrthoExtent& extent, QSize window, double scale);
