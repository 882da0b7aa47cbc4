#pragma once
// Fit Drawing: the largest zoom step at which a window shows every brick.

#include <QSize>

class DrawingState;
class SharedSettings;

// The largest zoom step at which every brick of the layers the view mode
// shows lies whole inside a client area of `client`: its drawn box (the box
// of its three faces) and its anchor, zoomed about the display origin, which
// stays where the offsets put it. Bricks whose style is missing are not drawn
// and do not count. Actual Size when there is no brick to show; the smallest
// step when no step shows them all.
double FitZoomStep(const DrawingState& view, const SharedSettings& settings, QSize client);
