#pragma once
// Where a point of the Measure tool lies: on a layer's plane under the
// pointer, on the grid when snapping is on, or on the nearest corner of a
// brick as the window draws it, with where the window shows it.

#include "render/ViewZoom.h"

#include <QPointF>
#include <QSize>
#include <optional>

class BrickIndex;
class DrawingState;
class SharedSettings;

struct MeasurePoint {
    // In mm from the drawing's origin along X and Y.
    double X = 0;
    double Y = 0;
    // In mm above the plane of layer `Slot`: a brick's box is drawn centred
    // on its layer's plane, so its corners lie half its height either way.
    double Lift = 0;
    int Slot = 0;
    // Whether it is a brick's corner.
    bool OnCorner = false;

    friend bool operator==(const MeasurePoint&, const MeasurePoint&) = default;
};

// What a Measure point is worked out from: the drawing as a window of
// `ClientSize` shows it through `Zoom`.
struct MeasureScene {
    const DrawingState& Drawing;
    const SharedSettings& Settings;
    QSize ClientSize;
    ViewZoom Zoom;
    // The window's index of where bricks are drawn; may be null.
    const BrickIndex* Index = nullptr;
};

// A corner no further than this from the pointer, in window pixels, takes the point.
inline constexpr double CornerReach = 8.0;

// The point under window point `window` on the plane of layer `slot`: the
// drawn corner of one of its bricks nearest the pointer within CornerReach,
// else the grid point a click there snaps to when Snap to Grid is on, else
// the pointer itself.
MeasurePoint MeasurePointUnder(const MeasureScene& scene, int slot, QPointF window);
// The nearest drawn corner of a brick of layer `slot` within `reach` window pixels of `window`.
std::optional<MeasurePoint> NearestBrickCorner(const MeasureScene& scene, int slot, QPointF window,
                                               double reach = CornerReach);
// Where the window shows `point`.
QPointF WindowPointOf(const MeasureScene& scene, const MeasurePoint& point);
// How high `point` is above the ground, in mm.
double HeightOf(const DrawingState& drawing, const MeasurePoint& point);
